#pragma once

#include "diagram.h"

#include <cstdint>
#include <vector>

namespace trelicas {

// The diagram of `diagramOf` (its texts perhaps moved along their rows) with each
// member's two texts kept together at their anchors unless one of them stands within
// `gap` pixels across and `lineGap` down of a text of an earlier member, where the two
// would read as one member's column. Then that member's pair, or the earlier one's,
// moves up or down, the two texts together, by the least distance (upwards first on a
// tie) that leaves every other member's texts so far, stays within `surfaceHeight` and
// puts no text on any line, its own included. Where no such move is, the texts stay.
// Lines and pen widths are untouched.
std::vector<DrawOp> withMembersApart(std::vector<DrawOp> diagram, const MeasureText &measure,
                                     std::int32_t surfaceHeight, std::int32_t gap, std::int32_t lineGap);

} // namespace trelicas
