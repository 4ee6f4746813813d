#include "bridgeweight.h"

#include "rejections.h"

#include <cmath>

namespace trelicas {

BridgeWeight bridgeWeightOf(const TrussAnalysis &analysis, std::size_t joints, std::int64_t fixedWeights,
                            const StrandStock &stock, BuiltWith strands)
{
    BridgeWeight weight;
    for (const MemberAnalysis &member : analysis.members) {
        const long long count = strands == BuiltWith::tableStrands ? member.tableStrands : member.strands;
        weight.spaghettiLength += static_cast<double>(count) * member.length;
    }
    weight.spaghettiWeight = spaghettiWeight(weight.spaghettiLength, stock);
    weight.glueWeight = glueWeight(joints, stock);
    weight.fixedWeights = static_cast<double>(fixedWeights);
    weight.totalWeight = weight.spaghettiWeight + weight.glueWeight + weight.fixedWeights;
    return weight;
}

std::optional<double> efficiencyOf(const std::optional<FailureLoad> &failure, const BridgeWeight &weight)
{
    if (!failure || !(weight.totalWeight > 0)) {
        return std::nullopt;
    }
    // A weight so small that the quotient passes what a double holds weighs as good as nothing.
    const double efficiency = failure->load / (weight.totalWeight / 1000);
    if (!std::isfinite(efficiency)) {
        return std::nullopt;
    }
    return efficiency;
}

BridgeFigures bridgeFiguresOf(const PlaneTruss &truss, const TrussAnalysis &analysis, std::int64_t fixedWeights,
                              const StrandStock &stock)
{
    BridgeFigures figures;
    figures.weight = bridgeWeightOf(analysis, truss.nodes.size(), fixedWeights, stock);
    figures.efficiency = efficiencyOf(analysis.failure, figures.weight);
    return figures;
}

ModelBridgeWeights modelBridgeWeightsOf(const TrussAnalysis &analysis, std::size_t joints, std::int64_t fixedWeights,
                                        const StrandStock &stock)
{
    ModelBridgeWeights weights;
    weights.table = bridgeWeightOf(analysis, joints, fixedWeights, stock, BuiltWith::tableStrands);
    weights.published = bridgeWeightOf(analysis, joints, fixedWeights, stock);
    weights.efficiency = efficiencyOf(analysis.failure, weights.published);
    return weights;
}

std::optional<Rejection> strandStockRefusal(const StrandStock &stock)
{
    if (!std::isfinite(stock.stickLength) || !(stock.stickLength > 0)) {
        return refusal(translatable("BridgeWeight", "the strand length must be a finite number of cm above zero"));
    }
    if (!std::isfinite(stock.stickMass) || !(stock.stickMass > 0)) {
        return refusal(translatable("BridgeWeight", "the strand mass must be a finite number of g above zero"));
    }
    if (!std::isfinite(stock.gluePerJoint) || stock.gluePerJoint < 0) {
        return refusal(translatable("BridgeWeight", "the glue per joint must be a finite number of g, zero or more"));
    }
    if (stock.stickLength < shortestStick || stock.stickLength > longestStick) {
        return refusal(translatable("BridgeWeight", "the strand length must be from 0.1 to 1000 cm"));
    }
    if (stock.stickMass < lightestStick || stock.stickMass > heaviestStick) {
        return refusal(translatable("BridgeWeight", "the strand mass must be from 0.01 to 1000 g"));
    }
    if (stock.gluePerJoint > mostGluePerJoint) {
        return refusal(translatable("BridgeWeight", "the glue per joint must be at most 1000 g"));
    }
    return std::nullopt;
}

} // namespace trelicas
