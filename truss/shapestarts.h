#pragma once

#include "shapesearch.h"

#include <vector>

namespace trelicas::shapesearch {

// The shape search's global phase on continuous counts: a global search over the boxes
// (NLopt's CRS2), points spread over them (a Halton sequence) and ranked, and local
// searches (BOBYQA) from the best of them.

// A round's starts of its local searches: the best point of a global search of a share of
// the round's trials (seeded by `first`, so that every round searches anew), the start
// itself in the first round, then the best of the spread's points from `first` on.
std::vector<std::vector<double>> startsOf(ShapeSearch &search, long first);

// The local searches from `starts`, within a share of the round's trials (the first
// always), best first.
std::vector<Found> localSearches(ShapeSearch &search, const std::vector<std::vector<double>> &starts);

// The points of the spread a round ranks.
long samplesOf(const ShapeSearch &search);

} // namespace trelicas::shapesearch
