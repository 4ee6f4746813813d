#pragma once

#include "truss/shapeoptimizer.h"
#include "truss/trussanalysis.h"

#include <cstdint>
#include <optional>
#include <string>

namespace trelicas {

// A finished shape search as the tool prints it: the start and the result, each sized
// for the design load.
struct OptimizeReport
{
    const PlaneTruss &start;
    const PlaneTruss &result; // as its written file reads back
    const WholeShape &before;
    const WholeShape &after;
    double force = 0;  // kg, as typed
    double safety = 1; // the strands hold force × safety
    std::int64_t fixedWeights = 0;
    double moveLimit = 0;
    bool symmetric = false;
    bool stopped = false;
    long evaluations = 0;
    // How the search went, and what the strongest shape within a weight holds.
    ShapeStop stop = ShapeStop::localMinimum;
    int effort = 1;
    int localSearches = 0;
    int localSearchesAtLimit = 0;
    std::optional<double> maxWeight = std::nullopt; // g, for the strongest shape within it
    double load = 0;                                // kg the result's strands are sized for (with safety)
    BridgeFigures strengthBefore{};
    BridgeFigures strengthAfter{};
    ShapeSaving saving{};
    // No force was given: `force` is the most the start holds within maxWeight.
    bool forceFromStart = false;
};

// Before and after side by side: strands, spaghetti, weight, failure load and its
// member (and for the strongest shape the load held, the total weight and the
// efficiency), every member's length and strands, how far each node moved, and how
// the search ended.
std::string optimizeTable(const OptimizeReport &report, const std::string &decimalSeparator);

std::string optimizeJson(const OptimizeReport &report);

} // namespace trelicas
