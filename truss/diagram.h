#pragma once

#include "calculation.h"

#include <string>
#include <variant>
#include <vector>

namespace trelicas {

// Drawing operations on the surface, in the order they are carried out. The pen is red
// throughout; texts stand on opaque white boxes with their top-left corner at `at`.
struct DrawText
{
    SurfacePoint at;
    std::string text;
    friend bool operator==(const DrawText &, const DrawText &) = default;
};

struct SetPenWidth
{
    std::int32_t width;
    friend bool operator==(const SetPenWidth &, const SetPenWidth &) = default;
};

struct DrawLine
{
    SurfaceSegment segment;
    friend bool operator==(const DrawLine &, const DrawLine &) = default;
};

using DrawOp = std::variant<DrawText, SetPenWidth, DrawLine>;

// The diagram of a calculation: for each member in table order its "e=" text, its "b="
// text, its pen width and its line; after each model the pen goes back to width 1. The
// table order is therefore the layering order.
std::vector<DrawOp> diagramOf(const Calculation &calculation);

} // namespace trelicas
