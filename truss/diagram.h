#pragma once

#include "calculation.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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

// The diagram of a calculation: first every member's line, in table order, each with its
// pen width, and the pen back to width 1 after each model; then every member's "e=" and
// "b=" texts at their designed anchors, in table order. The texts come last so that no
// line covers a digit.
std::vector<DrawOp> diagramOf(const Calculation &calculation);

// The size of a text's box in the font that paints it, in pixels.
struct TextExtent
{
    std::int32_t width;
    std::int32_t height;
};
using MeasureText = std::function<TextExtent(std::string_view text)>;

// The diagram with every text kept at its anchor where its box clears the boxes of the
// texts before it; a text that would run into one is moved along its own line, left or
// right, by the least distance that leaves `gap` pixels to every earlier box and keeps it
// within `surfaceWidth`. Lines and pen widths are untouched.
std::vector<DrawOp> withTextsClear(std::vector<DrawOp> diagram, const MeasureText &measure, std::int32_t surfaceWidth,
                                   std::int32_t gap);

} // namespace trelicas
