#pragma once

#include "checked.h"
#include "statics.h"
#include "trussfile.h"

#include <memory>
#include <vector>

namespace trelicas {

// The shape optimiser's one way into the analysis: a team truss with its nodes moved.
// Members, supports, load node and strand properties stay those of `start`; `nodes` are
// in cm, in the order of `start`'s nodes.

// One trial shape on continuous strand counts, cheap enough for every step of a search.
struct ShapeEvaluation
{
    bool solvable = false;       // stable and determinate, as the truss file requires
    std::vector<double> lengths; // cm
    double spaghetti = 0;        // Σ strands × length (cm), strands by the published rule
                                 // before rounding up, at least 1 each
    double wholeSpaghetti = 0;   // the same with the whole counts the rule gives
    long long wholeStrands = 0;  // their total
};

// Solves the trial shapes of one truss under `designLoad` kg. A search tries thousands, so
// this solves the joint equations by a sparse LU whose pattern is analysed once, and takes
// a failed factorisation as an unstable shape; a shape it accepts is only a candidate until
// movedTruss has solved it the way reading its file would.
class ShapeEvaluator
{
public:
    ShapeEvaluator(const TeamTruss &start, double designLoad);
    ~ShapeEvaluator();
    ShapeEvaluator(const ShapeEvaluator &) = delete;
    ShapeEvaluator &operator=(const ShapeEvaluator &) = delete;

    ShapeEvaluation evaluate(const std::vector<PlaneTruss::Node> &nodes);

private:
    struct Solver;
    const TeamTruss &m_start;
    double m_designLoad;
    std::unique_ptr<Solver> m_solver;
};

// The truss with `nodes`, solved as reading its file would solve it.
Checked<TeamTruss> movedTruss(const TeamTruss &start, const std::vector<PlaneTruss::Node> &nodes);

// A truss sized with whole strand counts under `designLoad` kg, and the spaghetti those
// counts take: Σ strands × length, in cm.
struct WholeShape
{
    TeamAnalysis analysis;
    double spaghetti = 0;
};

Checked<WholeShape> wholeShape(const TeamTruss &truss, double designLoad);

} // namespace trelicas
