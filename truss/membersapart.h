#pragma once

#include "diagram.h"

#include <cstdint>
#include <vector>

namespace trelicas {

// The diagram of `diagramOf` with each member's two texts kept together at their anchors
// unless one of them stands within `gap` pixels across and `lineGap` down of a text of an
// earlier member, where the two would read as one column; then the pair moves up or
// down, together, by the least distance that clears every earlier member's texts so,
// stays within `surfaceHeight` and covers no other member's line. Where no such place
// is, the pair stays. Lines and pen widths are untouched.
std::vector<DrawOp> withMembersApart(std::vector<DrawOp> diagram, const MeasureText &measure,
                                     std::int32_t surfaceHeight, std::int32_t gap, std::int32_t lineGap);

} // namespace trelicas
