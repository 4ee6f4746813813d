#pragma once

#include "shapefreedoms.h"
#include "shapegoal.h"
#include "shapeoptimizer.h"
#include "shaperules.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace trelicas::shapesearch {

// The shape search's space and its trials: the free coordinates as variables in [−1, 1]
// and on the 0.01 cm grid, every trial shape checked by the rules and solved, counted,
// and scored by the goal. The phases (the starts, the polish, the slide) work through it.

using Nodes = std::vector<TrussPoint>;
using Grid = std::vector<long long>; // free coordinates in steps of 0.01 cm

// Coordinates are written to 0.01 cm: finer than a team can build, coarse enough to read.
inline constexpr double stepsPerCentimetre = 100;

// A trial shape's place on the grid and its score by whole counts.
struct GridShape
{
    Grid grid;
    Score score;
};

// A shape in the search's variables and its smooth value.
struct Found
{
    std::vector<double> u;
    double value = 0;
};

class ShapeSearch
{
public:
    ShapeSearch(const TeamTruss &start, const ShapeOptions &options, std::vector<Freedom> freedoms, double limit);

    std::size_t dimension() const { return m_freedoms.size(); }
    long evaluations() const { return m_evaluations; }
    long budget() const { return m_budget; }
    bool stopped() const { return m_stopped; }
    bool spent() const { return m_stopped || m_evaluations >= m_roundStart + m_budget; }
    // A round of the search: the trials it has begin now.
    void beginRound() { m_roundStart = m_evaluations; }
    long roundStart() const { return m_roundStart; }
    const Goal &goal() const { return m_goal; }
    long long stepsAcross() const { return static_cast<long long>(m_limit * stepsPerCentimetre); }
    const Grid &low() const { return m_low; }
    const Grid &high() const { return m_high; }

    // The local searches run, and of them those their trial limit ended.
    void countLocalSearch(bool atLimit)
    {
        ++m_localSearches;
        m_localSearchesAtLimit += atLimit ? 1 : 0;
    }
    int localSearches() const { return m_localSearches; }
    int localSearchesAtLimit() const { return m_localSearchesAtLimit; }

    Nodes nodesAt(const std::vector<double> &u) const;
    // The free coordinates on the grid, the mirror images mirrored on it where the axis
    // lies on the grid; the held nodes as they were.
    Nodes nodesOn(const Grid &grid) const;
    // The search's variables where `nodes` has its free nodes.
    std::vector<double> unitsOf(const Nodes &nodes) const;
    Grid gridOf(const std::vector<double> &u) const;

    // One trial: solved where it keeps the rules; none once stopped. With `shortfall`, a
    // member too short is told there rather than refused.
    std::optional<ShapeEvaluation> trial(const Nodes &nodes, double *shortfall = nullptr);
    Score scoreOn(const Grid &grid);
    // The smooth value of a shape: outside the rules it climbs with how far they are broken.
    double smoothAt(const std::vector<double> &u);

    // A solved trial's strand counts by the rule, whole and before rounding (the lightest goal's).
    std::vector<long long> wholeCountsOf(const ShapeEvaluation &trial) const;
    double continuousCountOf(const ShapeEvaluation &trial, std::size_t member) const;
    // How far member `member` falls short of its shortest, over it; below 0 when longer.
    double shortfallOf(const Nodes &nodes, std::size_t member) const { return m_rules.shortfallOf(nodes, member); }

private:
    Nodes m_start;
    const ShapeOptions &m_options;
    std::vector<Freedom> m_freedoms;
    double m_limit;
    ShapeRules m_rules;
    ShapeEvaluator m_evaluator;
    Goal m_goal;
    long m_budget; // a round's
    long m_roundStart = 0;
    Grid m_low;
    Grid m_high;
    double m_penalty = 0;
    double m_designLoad = 0;
    StrandProperties m_strand;
    long m_evaluations = 0;
    bool m_stopped = false;
    int m_localSearches = 0;
    int m_localSearchesAtLimit = 0;
};

} // namespace trelicas::shapesearch
