#pragma once

#include "checked.h"
#include "shapeevaluation.h"
#include "shaperules.h"
#include "strandstock.h"
#include "trussfile.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace trelicas {

// Moving a team truss's free nodes to save spaghetti, or to hold more within a weight,
// keeping its members.

// The smallest design load (load × safety) searched for, in kg: the failure loads are
// given to 0.01 kg, so a lighter design load tells shapes apart by nothing shown.
inline constexpr double smallestDesignLoad = 0.01;
// The largest move limit, in the truss's own size (the larger of its width and height):
// farther, the trial shapes are not the truss any more and the search finds nothing.
inline constexpr double largestMoveLimitInTrussSizes = 10;

struct ShapeOptions
{
    double load = 0;                 // kg at the load node, downwards when positive
    double safety = 1;               // the strands are sized for load × safety
    std::vector<std::size_t> fixed;  // nodes kept in place besides the pin, roller and load
    std::optional<double> moveLimit; // cm each way, in x and in y; half the truss's height if none
    bool keepSymmetry = true;        // keep the start's left-right symmetry, where it has one
    // The strongest bridge within a weight: the shape, and the load, that hold the most
    // with a total weight of at most this (g). None: the lightest shape for `load`.
    std::optional<double> maxWeight;
    double fixedWeights = 0; // g, the bar and the PVC, part of the total weight
    StrandStock stock;       // what the spaghetti and glue weigh
    int effort = 1;          // 1 and up: that many times the starts and trials
    // Polled between trial shapes; true ends the search with the best shape so far.
    std::function<bool()> stopRequested;
};

// Why the search ended.
enum class ShapeStop {
    localMinimum, // no single coordinate move on the 0.01 cm grid improves the shape found
    trialLimit,   // the trials ran out before that was made sure of
    requested,    // stopRequested
};

struct ShapeResult
{
    TeamTruss truss; // the truss found, solved; the start itself when none is better
    // The best shape on continuous strand counts the search found, before rounding;
    // `truss` is the best by whole counts, which may lie elsewhere.
    std::vector<TrussPoint> continuousOptimum;
    WholeShape before; // the start sized for options.load
    WholeShape after;  // the result sized for `load`
    double load = 0;   // kg: options.load, or the load the strongest shape holds, to 0.01 kg
    // Their weights by length and efficiencies, `before` holding options.load and `after` `load`.
    BridgeFigures strengthBefore;
    BridgeFigures strengthAfter;
    double moveLimit = 0;   // cm
    bool symmetric = false; // the start was symmetric and the search kept it so
    bool stopped = false;   // ended by stopRequested
    ShapeStop stop = ShapeStop::localMinimum;
    long evaluations = 0;         // trial shapes
    int localSearches = 0;        // local searches on continuous counts, one a start
    int localSearchesAtLimit = 0; // of them ended by their trial limit rather than converging
};

// Finds a shape by whole strand counts sized for load × safety by the published rule:
// the lightest (Σ strands × length) for `options.load`, or, with a maximum weight, the
// one that holds the most within it. Starts spread over the boxes are ranked, the best
// searched locally on continuous counts (NLopt's BOBYQA), and each result polished on
// the 0.01 cm grid by single coordinate moves until none improves it, then kicked and
// polished again while trials remain; the best of every start is kept, the start
// winning any tie. A local minimum on the grid from many starts: not a proof of the
// global one. Every node but the pin, the roller, the load node and `options.fixed`
// moves within a box of ±moveLimit around its start, by `ShapeRules`, and the truss
// stays solvable. Deterministic. Refuses a start the analysis refuses, a truss with no
// node free to move or with more than 400 free coordinates, a move limit that is not
// above 0 or is over largestMoveLimitInTrussSizes times the truss's size, a design load
// below smallestDesignLoad in size, an effort below 1, and a maximum weight no shape in
// the boxes keeps to.
Checked<ShapeResult> optimizeShape(const TeamTruss &start, const ShapeOptions &options);

// The start's mirror image of each node about the vertical through the middle of its
// span, where the truss is left-right symmetric: the members map onto members, the load
// node onto itself and the supports onto the supports. None otherwise.
std::optional<std::vector<std::size_t>> mirrorNodes(const TeamTruss &truss);

// What the shape saves: spaghetti (cm), the same as a percentage of the start's, strands.
struct ShapeSaving
{
    double spaghetti = 0;
    double percent = 0;
    long long strands = 0;
};

ShapeSaving savingOf(const WholeShape &before, const WholeShape &after);

} // namespace trelicas
