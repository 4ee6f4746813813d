#pragma once

#include "checked.h"
#include "shapeevaluation.h"
#include "trussfile.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace trelicas {

// Moving a team truss's free nodes to save spaghetti, keeping its members.

inline constexpr double minimumMemberLength = 5.0; // cm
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
    // Polled between trial shapes; true ends the search with the best shape so far.
    std::function<bool()> stopRequested;
};

struct ShapeResult
{
    TeamTruss truss; // the lighter truss, solved; the start itself when none is lighter
    // The lightest shape on continuous strand counts the search found, before rounding;
    // `truss` is the lightest by whole counts, which may lie elsewhere.
    std::vector<ShapePoint> continuousOptimum;
    WholeShape before;
    WholeShape after;
    double moveLimit = 0;   // cm
    bool symmetric = false; // the start was symmetric and the search kept it so
    bool stopped = false;   // ended by stopRequested
    long evaluations = 0;   // trial shapes
};

// Minimises Σ strands × length sized for load × safety by the published rule: a
// derivative-free local search (NLopt's BOBYQA) on continuous strand counts from the
// start and from a few deterministic restarts; the best shape of each search and the
// lightest trial by whole counts are then rounded to 0.01 cm and compared by whole
// counts, ties going to the smaller strand total, the start winning any tie.
// Every node but the pin, the roller, the load node and `options.fixed` moves within a
// box of ±moveLimit around its start; every member stays at least 5 cm long (no shorter
// than at the start, where it was shorter), no two members cross that did not cross at
// the start, and the truss stays stable. Deterministic. Refuses a start the analysis
// refuses, a truss with no node free to move or with more than 400 free coordinates, a
// design load below smallestDesignLoad in size, and a move limit that is not above 0 or
// is over largestMoveLimitInTrussSizes times the truss's size.
Checked<ShapeResult> optimizeShape(const TeamTruss &start, const ShapeOptions &options);

// The start's mirror image of each node about the vertical through the middle of its
// span, where the truss is left-right symmetric: the members map onto members, the load
// node onto itself and the supports onto the supports. None otherwise.
std::optional<std::vector<std::size_t>> mirrorNodes(const TeamTruss &truss);

} // namespace trelicas
