#pragma once

#include "truss/shapeoptimizer.h"

#include <cstdint>
#include <string>

namespace trelicas {

// A finished shape search as the tool prints it: the start and the result, each sized
// for the design load.
struct OptimizeReport
{
    const ShapeFrame &start;
    const ShapeFrame &result; // as its written file reads back
    const WholeShape &before;
    const WholeShape &after;
    double force = 0;  // kg, as typed
    double safety = 1; // the strands hold force × safety
    std::int64_t fixedWeights = 0;
    double moveLimit = 0;
    bool symmetric = false;
    bool stopped = false;
    long evaluations = 0;
};

// Before and after side by side: strands, spaghetti, weight, failure load and its
// member, every member's length and strands, and how far each node moved.
std::string optimizeTable(const OptimizeReport &report, const std::string &decimalSeparator);

std::string optimizeJson(const OptimizeReport &report);

} // namespace trelicas
