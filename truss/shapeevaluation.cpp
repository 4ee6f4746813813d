/*
 * Evaluates trial shapes of one truss and recomputes a shape with whole strand counts.
 * ShapeEvaluator::evaluate moves the nodes of its own copy, solves the statics for a unit load and
 * hands lengths and unit forces to sizedFor, which scales them by the design load into spaghetti
 * totals. The two DesignLoadWithin functions go the other way, bisecting from a spaghetti budget
 * to the largest load. movedTruss, wholeShape and shapeSheet start from a TeamTruss and pass on a
 * refusal of the statics or the analysis.
 */
#include "shapeevaluation.h"

#include "numberformat.h"
#include "strandrule.h"
#include "trussanalysis.h"

#include <algorithm>
#include <cmath>

namespace trelicas {

namespace {

void moveNodes(PlaneTruss &truss, const std::vector<TrussPoint> &nodes)
{
    // Stops at the end of the shorter list: surplus positions are ignored, and a node without a
    // new position keeps its present one, which in the evaluator is that of the previous trial.
    for (std::size_t i = 0; i < nodes.size() && i < truss.nodes.size(); ++i) {
        truss.nodes[i].at = nodes[i];
    }
}

} // namespace

struct ShapeEvaluator::Solver
{
    // Kept for the evaluator's whole life, so its work carries over from trial to trial. evaluate
    // changes both this and m_truss, so one evaluator must not be used from two threads at once.
    StaticsSolver statics;
};

ShapeEvaluator::ShapeEvaluator(const TeamTruss &start, double designLoad)
    : m_truss(start), m_designLoad(designLoad), m_solver(std::make_unique<Solver>())
{
}

// Defaulted here, where Solver is complete: unique_ptr needs the full type to delete it, and the
// header only declares it.
ShapeEvaluator::~ShapeEvaluator() = default;

ShapeEvaluation ShapeEvaluator::evaluate(const std::vector<TrussPoint> &nodes)
{
    moveNodes(m_truss.truss, nodes);
    ShapeEvaluation evaluation;
    const Checked<UnitStatics> unit = m_solver->statics.solve(m_truss.truss);
    if (!unit.accepted()) {
        return evaluation;
    }
    evaluation.lengths = unit.value().lengths;
    evaluation.unitForces = unit.value().unitForces;
    // Must be set before the call below, since sizedFor leaves the totals at 0 for a trial that
    // isn't solvable.
    evaluation.solvable = true;
    return sizedFor(evaluation, m_designLoad, m_truss.truss.strand);
}

ShapeEvaluation sizedFor(const ShapeEvaluation &trial, double designLoad, const StrandProperties &strand)
{
    ShapeEvaluation sized;
    sized.lengths = trial.lengths;
    sized.unitForces = trial.unitForces;
    if (!trial.solvable) {
        return sized;
    }
    for (std::size_t i = 0; i < sized.lengths.size(); ++i) {
        const double length = sized.lengths[i];
        const double force = sized.unitForces[i] * designLoad;
        const std::optional<long long> whole = strandsByRule(force, length, strand);
        if (!whole) {
            // solvable is still false here and the totals cover only the members before this one,
            // so a caller must check solvable before using them.
            return sized;
        }
        // A member 10 cm long that needs 0.3 strands adds 10 cm, because one strand is the least;
        // one that needs 2.4 adds 24 cm here, and 30 cm to the whole total if its whole count is
        // 3.
        sized.spaghetti += std::max(1.0, continuousStrands(force, length, strand)) * length;
        sized.wholeSpaghetti += static_cast<double>(*whole) * length;
        sized.wholeStrands += *whole;
    }
    sized.solvable = true;
    return sized;
}

std::optional<double> wholeDesignLoadWithin(const ShapeEvaluation &trial, double spaghetti,
                                            const StrandProperties &strand)
{
    // Whole counts never need less than continuous ones: the load lies below theirs.
    const std::optional<double> above = continuousDesignLoadWithin(trial, spaghetti, strand);
    if (!above) {
        return std::nullopt;
    }
    const auto fits = [&](double load) {
        double total = 0;
        for (std::size_t i = 0; i < trial.lengths.size(); ++i) {
            const std::optional<long long> count = strandsByRule(trial.unitForces[i] * load, trial.lengths[i], strand);
            if (!count) {
                return false;
            }
            total += static_cast<double>(*count) * trial.lengths[i];
        }
        return total <= spaghetti;
    };
    // If the counts for no load already exceed the budget, no load fits. Passing this check also
    // makes 0 a valid start for low, which from here on only takes loads that fit.
    if (!fits(0)) {
        return std::nullopt;
    }
    double low = 0;
    // Raised slightly so that rounding in the continuous result can't cut off a load that still
    // fits, and so that high is above 0 even when that result is 0.
    double high = *above * (1 + 1e-9) + 1e-9;
    // Close enough to tell the plateaus of the counts apart; the load is then exact.
    for (int halving = 0; halving < 80 && high - low > 1e-10 * high; ++halving) {
        const double middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    // The counts that fit hold up to the load at which the first of them fails.
    std::optional<double> governing;
    // Takes the counts at low and finds the smallest load at which one of those members fails;
    // members without a failure load are skipped.
    for (std::size_t i = 0; i < trial.lengths.size(); ++i) {
        const double length = trial.lengths[i];
        const std::optional<long long> count = strandsByRule(trial.unitForces[i] * low, length, strand);
        const std::optional<double> load =
            count ? memberFailureLoad(trial.unitForces[i], *count, length, strand) : std::nullopt;
        if (load && (!governing || *load < *governing)) {
            governing = load;
        }
    }
    // Rounding can put the failure load just past the step to a higher count, so it is used only
    // if its own counts still fit; otherwise low, which is known to fit, is the answer.
    if (!governing || !fits(*governing)) {
        return low;
    }
    return std::max(low, *governing);
}

std::optional<double> continuousDesignLoadWithin(const ShapeEvaluation &trial, double spaghetti,
                                                 const StrandProperties &strand)
{
    if (!trial.solvable) {
        return std::nullopt;
    }
    const auto needed = [&](double load) {
        double total = 0;
        for (std::size_t i = 0; i < trial.lengths.size(); ++i) {
            const double length = trial.lengths[i];
            total += std::max(1.0, continuousStrands(trial.unitForces[i] * load, length, strand)) * length;
        }
        return total;
    };
    // Written as a negated <= so that a NaN total or budget gives no load either.
    if (!(needed(0) <= spaghetti)) {
        return std::nullopt;
    }
    double low = 0;
    double high = 1;
    // Doubles high until the budget is passed. For a limit of 5.3 kg, high goes 1, 2, 4, 8 and the
    // bisection starts between 4 and 8.
    while (needed(high) <= spaghetti) {
        low = high;
        high *= 2;
        // If the total never passes the budget, as when no member carries a force, high grows to
        // infinity and there is no largest load to give.
        if (!std::isfinite(high)) {
            return std::nullopt;
        }
    }
    for (int halving = 0; halving < 60 && high - low > 1e-12 * high; ++halving) {
        const double middle = (low + high) / 2;
        (needed(middle) <= spaghetti ? low : high) = middle;
    }
    // The lower end is returned because its total was found to be within the budget; high is the
    // end that exceeded it.
    return low;
}

Checked<TeamTruss> movedTruss(const TeamTruss &start, const std::vector<TrussPoint> &nodes)
{
    TeamTruss moved = start;
    moveNodes(moved.truss, nodes);
    // Solved only to learn whether the moved shape is accepted; the lengths and forces are
    // dropped.
    const Checked<UnitStatics> unit = solveUnitStatics(moved.truss);
    if (!unit.accepted()) {
        return unit.rejection();
    }
    return moved;
}

Checked<WholeShape> wholeShape(const TeamTruss &truss, double load, double safety)
{
    // The load goes in without the safety factor, which is passed beside it; ShapeEvaluator takes
    // their product instead.
    const Checked<TrussAnalysis> analysis = analyseTruss(truss.truss, load, truss.truss.strand, {safety, {}});
    if (!analysis.accepted()) {
        return analysis.rejection();
    }
    WholeShape shape;
    for (std::size_t i = 0; i < analysis.value().members.size(); ++i) {
        const MemberAnalysis &member = analysis.value().members[i];
        shape.members.push_back({memberNameOf(truss.truss, i), member.length, member.force, member.strands});
        shape.spaghetti += static_cast<double>(member.strands) * member.length;
    }
    shape.strandTotal = analysis.value().strandTotal;
    // Without a failure, failingMember stays 0, which is also the index of a real member, so
    // failureLoad has to be checked first.
    if (analysis.value().failure) {
        shape.failureLoad = analysis.value().failure->load;
        shape.failingMember = analysis.value().failure->member;
    }
    return shape;
}

BridgeFigures strengthOf(const WholeShape &shape, double load, std::size_t joints, const StrandStock &stock,
                         double fixedWeights)
{
    return bridgeFiguresOf(bridgeWeightOf(shape.spaghetti, joints, fixedWeights, stock), shape.failureLoad, load);
}

Checked<BuildSheet> shapeSheet(const TeamTruss &truss, double load, double safety, std::int64_t fixedWeights,
                               const std::string &decimalSeparator, SheetTranslator translate, const StrandStock &stock)
{
    const Checked<TrussAnalysis> analysis = analyseTruss(truss.truss, load, truss.truss.strand, {safety, {}});
    if (!analysis.accepted()) {
        return analysis.rejection();
    }
    const SheetInputs inputs =
        sheetInputsOf(load, fixedWeights, decimalSeparator, translate, truss.truss.strand, stock);
    return buildSheetOf(truss.truss, analysis.value(), inputs);
}

} // namespace trelicas
