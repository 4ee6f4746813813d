#pragma once

#include "buildsheet.h"
#include "checked.h"
#include "trussfile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trelicas {

// The shape optimiser's one way into the analysis: everything it knows of a truss goes
// through the types below, so that a new analysis changes this file's implementation and
// nothing else. A truss keeps its members, supports, load node and strand; only its
// nodes move.

struct ShapePoint
{
    double x = 0; // cm, to the right
    double y = 0; // cm, upwards
};

struct ShapeBar
{
    int from = 0; // node indices
    int to = 0;
};

// A truss as the search sees it.
struct ShapeFrame
{
    std::string name;
    std::vector<std::string> nodeNames;
    std::vector<ShapePoint> nodes;
    std::vector<ShapeBar> members;
    int pin = 0;
    int roller = 0;
    int load = 0; // the load acts downwards here
};

ShapeFrame frameOf(const TeamTruss &truss);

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

    ShapeEvaluation evaluate(const std::vector<ShapePoint> &nodes);

private:
    struct Solver;
    ShapeFrame m_frame;
    StrandProperties m_strand;
    double m_designLoad;
    std::unique_ptr<Solver> m_solver;
};

// The truss with `nodes`, solved as reading its file would solve it.
Checked<TeamTruss> movedTruss(const TeamTruss &start, const std::vector<ShapePoint> &nodes);

// A member sized with a whole strand count.
struct SizedMember
{
    std::string name;  // "A–D"
    double length = 0; // cm
    double force = 0;  // kg, tension positive
    long long strands = 0;
};

// A truss sized with whole strand counts by the published rule under a design load.
struct WholeShape
{
    std::vector<SizedMember> members;
    long long strandTotal = 0;
    double spaghetti = 0; // Σ strands × length, cm
    // The load at which it fails and the member that fails first; none when no member
    // carries a force.
    std::optional<double> failureLoad;
    std::size_t failingMember = 0;
};

Checked<WholeShape> wholeShape(const TeamTruss &truss, double designLoad);

// The build sheet of a truss sized for `designLoad` kg.
Checked<BuildSheet> shapeSheet(const TeamTruss &truss, double designLoad, const std::string &decimalSeparator);

} // namespace trelicas
