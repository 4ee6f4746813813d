/*
 * Turns the search's variables or grid steps into node positions, and those into a score. Both
 * scoring paths go through trial, which counts the attempt, applies the rules and solves the
 * truss; scoreOn then ranks by whole counts and smoothAt by a continuous value with penalties. The
 * evaluation count and the stop flag are shared by all phases, so every trial draws on the same
 * round budget.
 */
#include "shapesearch.h"

#include "strandrule.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trelicas::shapesearch {

namespace {

// The trials of a round of the search, over the member count, and at most so many a
// free coordinate: a few coordinates need few.
constexpr long trialMemberBudget = 500000;
// With 10 members and 2 free coordinates the budget is the smaller of 50000 and 40000 trials, so
// the coordinates set it; with 50 members it is 10000.
constexpr long trialCoordinateBudget = 20000;

} // namespace

// Members are initialised in the order the header declares them: m_goal reads m_start, and
// m_budget reads m_freedoms because the parameter has been moved from. The options are held by
// reference and must outlive the search.
ShapeSearch::ShapeSearch(const TeamTruss &start, const ShapeOptions &options, std::vector<Freedom> freedoms,
                         double limit)
    : m_start(positionsOf(start.truss)), m_options(options), m_freedoms(std::move(freedoms)), m_limit(limit),
      m_rules(start.truss), m_evaluator(start, options.load * options.safety),
      m_goal(options.maxWeight, options.fixedWeights, m_start.size(), options.stock, start.truss.strand),
      m_budget(std::min(trialMemberBudget / static_cast<long>(std::max<std::size_t>(1, start.truss.members.size())),
                        trialCoordinateBudget * static_cast<long>(m_freedoms.size()))),
      m_designLoad(options.load * options.safety), m_strand(start.truss.strand)
{
    for (const Freedom &f : m_freedoms) {
        const double from = coordinateOf(m_start[f.node], f.alongX);
        // The bounds round inwards, so no grid point leaves the box: from 12.345 with a limit of
        // 10, the steps run from 235 to 2234. The 1e-9 keeps a bound that lies on the grid from
        // losing a step to rounding.
        m_low.push_back(static_cast<long long>(std::ceil((from - limit) * stepsPerCentimetre - 1e-9)));
        m_high.push_back(static_cast<long long>(std::floor((from + limit) * stepsPerCentimetre + 1e-9)));
    }
    const ShapeEvaluation first = m_evaluator.evaluate(m_start);
    const std::optional<double> value = m_goal.smooth(first);
    // Scaled to the start's own value so that penalties outweigh it: 500 gives 5010. The added 1
    // keeps the penalty above 0 when the value is 0 or there is none.
    m_penalty = 10 * (std::fabs(value.value_or(0)) + 1);
}

// Shifts are taken from the start, so all zeros give the start back. A mirror node moves the
// opposite way in x and the same way in y.
Nodes ShapeSearch::nodesAt(const std::vector<double> &u) const
{
    Nodes nodes = m_start;
    for (std::size_t k = 0; k < m_freedoms.size(); ++k) {
        const Freedom &f = m_freedoms[k];
        const double shift = u[k] * m_limit;
        coordinate(nodes[f.node], f.alongX) += shift;
        if (f.mirror) {
            coordinate(nodes[*f.mirror], f.alongX) += f.alongX ? -shift : shift;
        }
    }
    return nodes;
}

Nodes ShapeSearch::nodesOn(const Grid &grid) const
{
    Nodes nodes = m_start;
    for (std::size_t k = 0; k < m_freedoms.size(); ++k) {
        const Freedom &f = m_freedoms[k];
        // Divided last, so the double is the nearest to the decimal and prints as it.
        const double value = static_cast<double>(grid[k]) / stepsPerCentimetre;
        coordinate(nodes[f.node], f.alongX) = value;
        if (f.mirror) {
            const double sign = f.alongX ? -1 : 1;
            // Along x this is the sum of both start coordinates, twice the mirror axis: nodes at
            // 100 and 300 give 40000 steps, so grid step 10050 puts the image at 29950, or 299.5
            // cm. If the offset is no whole number of steps, the image leaves the grid to stay
            // symmetric.
            const double offset =
                (coordinateOf(m_start[*f.mirror], f.alongX) - sign * coordinateOf(m_start[f.node], f.alongX)) *
                stepsPerCentimetre;
            const double steps = std::round(offset);
            coordinate(nodes[*f.mirror], f.alongX) =
                std::fabs(offset - steps) <= 1e-6 ? (sign * static_cast<double>(grid[k]) + steps) / stepsPerCentimetre
                                                  : offset / stepsPerCentimetre + sign * value;
        }
    }
    return nodes;
}

// The inverse of nodesAt for the free nodes; mirror nodes are not read, and values are not clamped
// to [−1, 1].
std::vector<double> ShapeSearch::unitsOf(const Nodes &nodes) const
{
    std::vector<double> u;
    for (const Freedom &f : m_freedoms) {
        u.push_back((coordinateOf(nodes[f.node], f.alongX) - coordinateOf(m_start[f.node], f.alongX)) / m_limit);
    }
    return u;
}

Grid ShapeSearch::gridOf(const std::vector<double> &u) const
{
    const Nodes nodes = nodesAt(u);
    Grid grid;
    for (std::size_t k = 0; k < m_freedoms.size(); ++k) {
        const double value = coordinateOf(nodes[m_freedoms[k].node], m_freedoms[k].alongX);
        // Rounding to the nearest step can pass a bound that was rounded inwards, so the result is
        // clamped.
        grid.push_back(
            std::clamp(static_cast<long long>(std::llround(value * stepsPerCentimetre)), m_low[k], m_high[k]));
    }
    return grid;
}

std::optional<ShapeEvaluation> ShapeSearch::trial(const Nodes &nodes, double *shortfall)
{
    if (m_stopped) {
        return std::nullopt;
    }
    // Counted before the rules are checked, so refused shapes use up the budget too.
    ++m_evaluations;
    if (m_options.stopRequested && m_options.stopRequested()) {
        // The trial that notices the stop still finishes; the next one returns nothing.
        m_stopped = true;
    }
    const double shortBy = m_rules.shortfall(nodes);
    if (shortfall) {
        *shortfall = shortBy;
    } else if (shortBy > 0) {
        return std::nullopt;
    }
    if (m_rules.newCrossings(nodes) > 0) {
        return std::nullopt;
    }
    ShapeEvaluation evaluation = m_evaluator.evaluate(nodes);
    if (!evaluation.solvable) {
        return std::nullopt;
    }
    return evaluation;
}

Score ShapeSearch::scoreOn(const Grid &grid)
{
    const std::optional<ShapeEvaluation> evaluation = trial(nodesOn(grid));
    return evaluation ? m_goal.whole(*evaluation) : Score{};
}

// A shape without a value costs at least twice the penalty. One that is solved but 0.1 short adds
// (0.1 + 10 · 0.01) = 0.2 of it, so the cost grows from 0 as a member passes its limit.
double ShapeSearch::smoothAt(const std::vector<double> &u)
{
    double shortfall = 0;
    const std::optional<ShapeEvaluation> evaluation = trial(nodesAt(u), &shortfall);
    const std::optional<double> value = evaluation ? m_goal.smooth(*evaluation) : std::nullopt;
    if (!value) {
        return m_penalty * (2 + shortfall);
    }
    // Members too short cost smoothly, so the local search sees the wall coming.
    return *value + m_penalty * (shortfall + 10 * shortfall * shortfall);
}

std::vector<long long> ShapeSearch::wholeCountsOf(const ShapeEvaluation &trial) const
{
    std::vector<long long> counts;
    for (std::size_t i = 0; i < trial.lengths.size(); ++i) {
        // A member the rule gives no count for is entered as 1, which countsToTry leaves alone
        // since it lowers only counts of 2 or more.
        counts.push_back(strandsByRule(trial.unitForces[i] * m_designLoad, trial.lengths[i], m_strand).value_or(1));
    }
    return counts;
}

double ShapeSearch::continuousCountOf(const ShapeEvaluation &trial, std::size_t member) const
{
    // Uses the same design load as wholeCountsOf, so the slide can compare this count with the
    // whole one it holds.
    return continuousStrands(trial.unitForces[member] * m_designLoad, trial.lengths[member], m_strand);
}

} // namespace trelicas::shapesearch
