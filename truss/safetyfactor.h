#pragma once

namespace trelicas {

// A factor outside these sizes no bridge is built for: far below 1 it sizes the strands
// for next to no load, far above it for a load no bridge of spaghetti holds. The one
// bound of a factor typed, kept in a truss file or in the editor's field.
inline constexpr double smallestSafetyFactor = 0.1;
inline constexpr double largestSafetyFactor = 100;

constexpr bool safetyFactorFits(double factor)
{
    return factor >= smallestSafetyFactor && factor <= largestSafetyFactor;
}

} // namespace trelicas
