/*
 * Adds up what a bridge weighs and sets loads against that weight. A length of spaghetti, either
 * given or summed over an analysis's members, joins the joint count and the fixed grams in one
 * BridgeWeight, and the efficiency figures divide by its total. The functions share no state.
 * strandStockRefusal tests a stock on its own; the weighing functions take the stock as it is
 * given.
 */
#include "bridgeweight.h"

#include "rejections.h"

#include <cmath>

namespace trelicas {

BridgeWeight bridgeWeightOf(const TrussAnalysis &analysis, std::size_t joints, std::int64_t fixedWeights,
                            const StrandStock &stock, BuiltWith strands)
{
    double spaghettiLength = 0;
    for (const MemberAnalysis &member : analysis.members) {
        const long long count = strands == BuiltWith::tableStrands ? member.tableStrands : member.strands;
        // Each strand counts for the member's whole length: 3 strands in a 20 cm member add 60 cm.
        spaghettiLength += static_cast<double>(count) * member.length;
    }
    // A double as first argument picks the overload that takes a length, so both ways of weighing
    // end in the same sum.
    return bridgeWeightOf(spaghettiLength, joints, static_cast<double>(fixedWeights), stock);
}

BridgeWeight bridgeWeightOf(double spaghettiLength, std::size_t joints, double fixedWeights, const StrandStock &stock)
{
    BridgeWeight weight;
    weight.spaghettiLength = spaghettiLength;
    weight.spaghettiWeight = spaghettiWeight(weight.spaghettiLength, stock);
    weight.glueWeight = glueWeight(joints, stock);
    weight.fixedWeights = fixedWeights;
    weight.totalWeight = weight.spaghettiWeight + weight.glueWeight + weight.fixedWeights;
    return weight;
}

bool withinWeight(const BridgeWeight &weight, double maxWeight)
{
    // The margin is relative: a limit of 1000 g lets through about 0.000000001 g more, room for
    // rounding but not for a real excess.
    return weight.totalWeight <= maxWeight * (1 + 1e-12);
}

namespace {

std::optional<double> failureOverWeight(std::optional<double> failureLoad, const BridgeWeight &weight)
{
    // Written as "not above zero", the test also turns away a total that is NaN.
    if (!failureLoad || !(weight.totalWeight > 0)) {
        return std::nullopt;
    }
    // A weight so small that the quotient passes what a double holds weighs as good as nothing.
    const double efficiency = *failureLoad / (weight.totalWeight / 1000);
    if (!std::isfinite(efficiency)) {
        return std::nullopt;
    }
    return efficiency;
}

} // namespace

std::optional<double> efficiencyOf(const std::optional<FailureLoad> &failure, const BridgeWeight &weight)
{
    return failureOverWeight(failure ? std::optional<double>(failure->load) : std::nullopt, weight);
}

BridgeFigures bridgeFiguresOf(const PlaneTruss &truss, const TrussAnalysis &analysis, std::int64_t fixedWeights,
                              const StrandStock &stock)
{
    return bridgeFiguresOf(bridgeWeightOf(analysis, truss.nodes.size(), fixedWeights, stock),
                           analysis.failure ? std::optional<double>(analysis.failure->load) : std::nullopt,
                           analysis.load);
}

BridgeFigures bridgeFiguresOf(const BridgeWeight &weight, std::optional<double> failureLoad, double load)
{
    BridgeFigures figures;
    figures.weight = weight;
    figures.efficiency = failureOverWeight(failureLoad, weight);
    figures.load = load;
    constexpr double gramsPerKilogram = 1000;
    // Here the load goes to grams instead: 10 kg over 200 g is 10000 / 200 = 50. A negative load
    // gives a negative figure.
    figures.loadEfficiency = weight.totalWeight > 0 ? load * gramsPerKilogram / weight.totalWeight : 0.0;
    return figures;
}

ModelBridgeWeights modelBridgeWeightsOf(const TrussAnalysis &analysis, std::size_t joints, std::int64_t fixedWeights,
                                        const StrandStock &stock)
{
    ModelBridgeWeights weights;
    weights.table = bridgeWeightOf(analysis, joints, fixedWeights, stock, BuiltWith::tableStrands);
    weights.published = bridgeWeightOf(analysis, joints, fixedWeights, stock);
    // The failure load must be that of the bridge whose weight divides it, and analysis.failure
    // goes with the published strands.
    weights.efficiency = efficiencyOf(analysis.failure, weights.published);
    return weights;
}

// Returns the first reason found. Finiteness and sign are tested for all three values before the
// bounds, so a stick that is both too long and without mass is refused for its mass.
std::optional<Rejection> strandStockRefusal(const StrandStock &stock)
{
    if (!std::isfinite(stock.stickLength) || !(stock.stickLength > 0)) {
        return refusal(translatable("BridgeWeight", "the strand length must be a finite number of cm above zero"));
    }
    if (!std::isfinite(stock.stickMass) || !(stock.stickMass > 0)) {
        return refusal(translatable("BridgeWeight", "the strand mass must be a finite number of g above zero"));
    }
    // Both comparisons made on the glue, below zero here and above the maximum further down, are
    // false for NaN, so isfinite is what stops one.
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
