// The weight and efficiency of a bridge made from the fuzz bytes (a strip of triangles of
// any size and strand, under any load and safety, with a model's table of strands or not,
// cut from any stock, with any fixed weights), against answers found another way: the
// spaghetti is Σ strands × length, its weight that over the stick's length times the stick's
// mass, plus the glue at every joint and the fixed weights; the efficiency is the failure
// load over the total in kg, finite, and none without a failure load or a weight above
// zero; the failure load is the least of the members' own, and every member within 1e-9 of
// it is listed as failing, and no other. A stock is refused exactly when no bridge is cut
// from it, by the kind of its first fault.
#include "designrecipe.h"
#include "truss/bridgeweight.h"

#include <cmath>
#include <cstring>
#include <vector>

using trelicas::fuzzing::check;

namespace {

// Refused exactly where a stick length or mass is not a finite number above zero, or the
// glue not a finite number of zero or more, or any of them is past its bounds, naming the
// first unusable value, else the first out of bounds.
void checkStockRefusal(const trelicas::StrandStock &stock)
{
    using namespace trelicas;
    const std::optional<Rejection> refused = strandStockRefusal(stock);
    const bool badLength = !(std::isfinite(stock.stickLength) && stock.stickLength > 0);
    const bool badMass = !(std::isfinite(stock.stickMass) && stock.stickMass > 0);
    const bool badGlue = !(std::isfinite(stock.gluePerJoint) && stock.gluePerJoint >= 0);
    const bool lengthOut = stock.stickLength < shortestStick || stock.stickLength > longestStick;
    const bool massOut = stock.stickMass < lightestStick || stock.stickMass > heaviestStick;
    const bool glueOut = stock.gluePerJoint > mostGluePerJoint;
    const bool unusable = badLength || badMass || badGlue;
    check(refused.has_value() == (unusable || lengthOut || massOut || glueOut));
    if (refused) {
        const char *expected = unusable ? (badLength ? "the strand length"
                                           : badMass ? "the strand mass"
                                                     : "the glue per joint")
                                        : (lengthOut ? "the strand length"
                                           : massOut ? "the strand mass"
                                                     : "the glue per joint");
        check(refused->source != nullptr && std::strncmp(refused->source, expected, std::strlen(expected)) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    trelicas::fuzzing::Bytes bytes(data, size);
    const trelicas::TeamTruss team = trelicas::fuzzing::trussFrom(bytes);
    const trelicas::PlaneTruss &truss = team.truss;
    const double load = trelicas::fuzzing::loadFrom(bytes);
    const double safety = bytes.next() < 192 ? 1.0 : (1 + bytes.next()) * 0.05 * bytes.nextScale();
    const trelicas::StrandStock stock = trelicas::fuzzing::stockFrom(bytes);
    const std::int64_t fixedWeights = trelicas::fuzzing::fixedWeightsFrom(bytes);
    std::vector<std::int32_t> table;
    if (bytes.next() >= 160) {
        for (std::size_t i = 0; i < truss.members.size(); ++i) {
            table.push_back(bytes.next() >= 250 ? 2147483647 : 1 + bytes.next());
        }
    }
    checkStockRefusal(stock);

    const trelicas::Checked<trelicas::UnitStatics> unit = trelicas::solveUnitStatics(truss);
    if (!unit.accepted()) {
        return 0;
    }
    const trelicas::Checked<trelicas::TrussAnalysis> analysis =
        trelicas::analyseTruss(truss, unit.value(), load, team.truss.strand, {safety, table});
    if (!analysis.accepted()) {
        return 0;
    }
    const trelicas::TrussAnalysis &a = analysis.value();
    std::vector<long long> published, tabled;
    for (const trelicas::MemberAnalysis &member : a.members) {
        published.push_back(member.strands);
        tabled.push_back(member.tableStrands);
    }
    trelicas::fuzzing::checkFailure(a.failure, load, published, truss, unit.value(), team.truss.strand);
    if (!table.empty()) {
        trelicas::fuzzing::checkFailure(a.tableStrandsFailure, load, tabled, truss, unit.value(), team.truss.strand);
    }
    if (trelicas::strandStockRefusal(stock)) {
        return 0; // no bridge is weighed with it
    }
    // A team's bridge: every node a glued joint.
    const trelicas::BridgeFigures figures = trelicas::bridgeFiguresOf(truss, a, fixedWeights, stock);
    trelicas::fuzzing::checkWeight(figures.weight, truss, published, truss.nodes.size(), fixedWeights, stock);
    trelicas::fuzzing::checkEfficiency(figures.efficiency, a.failure, figures.weight);
    // A model's two bridges, with any count of joints.
    const std::size_t joints = bytes.next();
    const trelicas::ModelBridgeWeights model = trelicas::modelBridgeWeightsOf(a, joints, fixedWeights, stock);
    trelicas::fuzzing::checkWeight(model.published, truss, published, joints, fixedWeights, stock);
    if (!table.empty()) {
        trelicas::fuzzing::checkWeight(model.table, truss, tabled, joints, fixedWeights, stock);
    }
    trelicas::fuzzing::checkEfficiency(model.efficiency, a.failure, model.published);
    return 0;
}
