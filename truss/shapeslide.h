#pragma once

#include "shapepolish.h"

#include <cstddef>

namespace trelicas::shapesearch {

// The shape search's moves that keep strand counts whole: a polished shape slid on
// continuous coordinates with every member's count held (NLopt's COBYLA, the counts as
// constraints), so that Σ counts × length falls where the counts leave room, then with
// one member's count lowered at a time. Single moves on the grid cannot follow a count's
// edge, which runs across several coordinates. For the lightest shape.

// `best` slid with its counts held, then with each of the `tried` counts nearest to
// dropping by one lowered, each result polished again, while that makes it lighter;
// whether it did. Each slide takes at most `trialsEach` trials, and no new round of slides
// begins once the search has tried `until` shapes; with `boundEachSlide`, no new slide.
bool descendCounts(ShapeSearch &search, Polished &best, long trialsEach, std::size_t tried, long until,
                   bool boundEachSlide = false);

} // namespace trelicas::shapesearch
