#pragma once

#include "checked.h"
#include "shapeoptimizer.h"
#include "trussfile.h"

namespace trelicas {

// The strongest bridge within a weight when no load is given: the load is what the search
// finds, and the start is sized for what it holds itself.

// The greatest load (kg, to 0.01 kg, downwards) whose strands by the published rule,
// sized for it × options.safety, keep the start itself within options.maxWeight. Where
// the start keeps to it at no load the search takes, the smallest such load
// (smallestDesignLoad / safety, to 0.01 kg above), so that the search may still find a
// shape that does, or refuses. Refuses a start the analysis refuses.
Checked<double> loadHeldWithin(const TeamTruss &start, const ShapeOptions &options);

// optimizeShape for the strongest shape within options.maxWeight, with the start sized
// for loadHeldWithin instead of options.load; the result holds at least that load.
Checked<ShapeResult> optimizeStrongest(const TeamTruss &start, ShapeOptions options);

} // namespace trelicas
