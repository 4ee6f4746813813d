#pragma once

#include "bridgeweight.h"
#include "buildsheet.h"
#include "checked.h"
#include "strandstock.h"
#include "trussfile.h"
#include "trusspoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trelicas {

// The shape optimiser's one way into the analysis: everything it asks of a truss goes
// through the functions below, so that a new analysis changes this file's implementation
// and nothing else. A truss keeps its members, supports, load node and strand; only its
// nodes move, as the positions of positionsOf.

// One trial shape on continuous strand counts, cheap enough for every step of a search.
struct ShapeEvaluation
{
    bool solvable = false;          // stable and determinate, as the analysis requires
    std::vector<double> lengths;    // cm
    std::vector<double> unitForces; // kg per kg of load downwards, tension positive
    double spaghetti = 0;           // Σ strands × length (cm), strands by the published rule
                                    // before rounding up, at least 1 each
    double wholeSpaghetti = 0;      // the same with the whole counts the rule gives
    long long wholeStrands = 0;     // their total
};

// A solved trial's strands sized for another design load (kg): spaghetti on continuous
// and on whole counts as in ShapeEvaluation; not solvable where the rule gives no count.
ShapeEvaluation sizedFor(const ShapeEvaluation &trial, double designLoad, const StrandProperties &strand);

// The largest design load (kg) for which the trial's strands by the published rule
// total at most `spaghetti` cm: on whole counts the load at which the heaviest counts
// that fit fail, on continuous counts (at least 1 each) where they reach it. None when
// even one strand a member is more.
std::optional<double> wholeDesignLoadWithin(const ShapeEvaluation &trial, double spaghetti,
                                            const StrandProperties &strand);
std::optional<double> continuousDesignLoadWithin(const ShapeEvaluation &trial, double spaghetti,
                                                 const StrandProperties &strand);

// Solves the trial shapes of one truss with the strands sized for `designLoad` kg (the
// load × safety). A search tries thousands, so the symbolic work of the statics is kept
// between trials.
class ShapeEvaluator
{
public:
    ShapeEvaluator(const TeamTruss &start, double designLoad);
    ~ShapeEvaluator();
    ShapeEvaluator(const ShapeEvaluator &) = delete;
    ShapeEvaluator &operator=(const ShapeEvaluator &) = delete;

    ShapeEvaluation evaluate(const std::vector<TrussPoint> &nodes);
    const StrandProperties &strand() const { return m_truss.truss.strand; }

private:
    struct Solver;
    TeamTruss m_truss;
    double m_designLoad;
    std::unique_ptr<Solver> m_solver;
};

// The truss with `nodes`, or the analysis's refusal of it (unstable, say).
Checked<TeamTruss> movedTruss(const TeamTruss &start, const std::vector<TrussPoint> &nodes);

// A member sized with a whole strand count.
struct SizedMember
{
    std::string name;  // "A–D"
    double length = 0; // cm
    double force = 0;  // kg, tension positive
    long long strands = 0;
};

// A truss under `load` kg with whole strand counts by the published rule sized for
// load × safety, as `--truss FILE --force LOAD --safety SAFETY` gives it.
struct WholeShape
{
    std::vector<SizedMember> members;
    long long strandTotal = 0;
    double spaghetti = 0; // Σ strands × length, cm
    // The load (kg, a magnitude) at which it fails and the member that fails first; none
    // when no member carries a force.
    std::optional<double> failureLoad;
    std::size_t failingMember = 0;
};

Checked<WholeShape> wholeShape(const TeamTruss &truss, double load, double safety);

// The weight by `stock` of that truss, with `joints` glued nodes and `fixedWeights` g, and
// its efficiencies, its strands sized to hold `load`.
BridgeFigures strengthOf(const WholeShape &shape, double load, std::size_t joints, const StrandStock &stock,
                         double fixedWeights);

// The build sheet of that truss; `fixedWeights` the bar and the PVC (g).
Checked<BuildSheet> shapeSheet(const TeamTruss &truss, double load, double safety, std::int64_t fixedWeights,
                               const std::string &decimalSeparator, SheetTranslator translate = nullptr,
                               const StrandStock &stock = defaultStrandStock);

} // namespace trelicas
