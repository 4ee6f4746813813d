#pragma once

#include "options.h"
#include "truss/checked.h"

namespace trelicas {

// A factor outside these sizes no bridge is built for: far below 1 it sizes the strands
// for next to no load, far above it for a load no bridge of spaghetti holds.
inline constexpr double smallestSafetyFactor = 0.1;
inline constexpr double largestSafetyFactor = 100;

// The --safety factor as typed, read like the force: from 0.1 to 100; 1 when not given.
Checked<double> readSafety(const CalcOptions &options);

} // namespace trelicas
