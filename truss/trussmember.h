#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace trelicas {

// Surface coordinates: whole pixels of the drawing surface, origin at its top-left
// corner, x to the right, y downwards.
struct SurfacePoint
{
    std::int32_t x;
    std::int32_t y;
    friend constexpr bool operator==(SurfacePoint, SurfacePoint) = default;
};

struct SurfaceSegment
{
    SurfacePoint from;
    SurfacePoint to;
    friend constexpr bool operator==(SurfaceSegment, SurfaceSegment) = default;
};

// A member force as a rule of the applied force F, in its order of computation.
enum class ForceRule {
    zero,                        // 0: a zero member, strand count fixed at 1
    halfF,                       // F ÷ 2
    minusF,                      // −F
    f,                           // F
    minusFOver1_41,              // −F ÷ 1.41
    fOver1_41,                   // F ÷ 1.41
    fTimes0_688,                 // F × 0.688
    minusFOver1_176,             // −F ÷ 1.176
    minusHalfFTimes1_7006802721, // −(F ÷ 2) × 1.7006802721088434
    fTimesMinus1_376,            // F × −1.376
};

// How a member force is written in its "e=" text.
enum class forceFormat { general, fixed2 };

// One row of a model's member table.
struct TrussMember
{
    char from; // node letter at the start of `segment`
    char to;   // node letter at its end
    ForceRule rule;
    forceFormat format;
    SurfacePoint forceLabelAt;
    SurfacePoint countLabelAt;
    SurfaceSegment segment;
};

struct TrussNode
{
    char name;
    SurfacePoint at;
};

struct TrussModel
{
    std::span<const TrussNode> nodes;
    std::span<const TrussMember> members;
};

// Pen width in pixels for a strand count: 1 below 5 (zero and negatives too), then
// 5, 10, 15 from 5, 10, 15 strands, and 20 from 20 strands up.
constexpr std::int32_t penWidthClass(std::int32_t barras)
{
    if (barras < 5) {
        return 1;
    }
    if (barras < 10) {
        return 5;
    }
    if (barras < 15) {
        return 10;
    }
    if (barras < 20) {
        return 15;
    }
    return 20;
}

} // namespace trelicas
