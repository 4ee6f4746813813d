/*
 * Flattens a calculation into a list of drawing operations and, as a separate step, shifts texts
 * sideways where their boxes would collide. The second step takes the list by value and changes
 * nothing but the x of texts, so the number and order of operations stay the same. It needs the
 * caller's measuring function, since box sizes depend on the font.
 */
#include "diagram.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace trelicas {

std::vector<DrawOp> diagramOf(const Calculation &calculation)
{
    std::vector<DrawOp> ops;
    for (const ModelRun &run : calculation.models) {
        for (const MemberResult &member : run.members) {
            ops.emplace_back(SetPenWidth{member.barrasi});
            ops.emplace_back(DrawLine{member.row->segment});
        }
        ops.emplace_back(SetPenWidth{1});
    }
    for (const ModelRun &run : calculation.models) {
        for (const MemberResult &member : run.members) {
            ops.emplace_back(DrawText{member.row->forceLabelAt, member.forceText});
            ops.emplace_back(DrawText{member.row->countLabelAt, member.countText});
        }
    }
    return ops;
}

namespace {

struct Box
{
    std::int32_t left;
    std::int32_t top;
    std::int32_t right; // one past
    std::int32_t bottom;
};

// The gap counts only sideways; boxes may touch vertically. With a gap of 4, a box ending at 50 is
// cleared by one starting at 54 but not at 53.
bool overlaps(const Box &a, const Box &b, std::int32_t gap)
{
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

std::vector<DrawOp> withTextsClear(std::vector<DrawOp> diagram, const MeasureText &measure, std::int32_t surfaceWidth,
                                   std::int32_t gap)
{
    std::vector<Box> placed;
    // Texts are settled in list order and a placed one is not moved again, so earlier texts have
    // priority.
    for (DrawOp &op : diagram) {
        auto *text = std::get_if<DrawText>(&op);
        if (!text) {
            continue;
        }
        const TextExtent extent = measure(text->text);
        const auto boxAt = [&](std::int32_t left) {
            return Box{left, text->at.y, left + extent.width, text->at.y + extent.height};
        };
        const auto clear = [&](std::int32_t left) {
            const Box box = boxAt(left);
            return std::none_of(placed.begin(), placed.end(), [&](const Box &p) { return overlaps(box, p, gap); });
        };
        // The anchor, or else the nearest place just past an earlier box on either side.
        std::int32_t best = text->at.x;
        if (!clear(best)) {
            std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
            for (const Box &p : placed) {
                // For a placed box from 100 to 140, a gap of 4 and a text 30 wide, the candidates
                // are 144 and 66.
                for (const std::int32_t left : {p.right + gap, p.left - gap - extent.width}) {
                    const bool inside = left >= 0 && left + extent.width <= surfaceWidth;
                    const std::int64_t distance = std::abs(std::int64_t{left} - text->at.x);
                    // The strict comparison keeps the first of two equally near places. If no
                    // candidate passes, `best` is still the anchor.
                    if (inside && distance < bestDistance && clear(left)) {
                        best = left;
                        bestDistance = distance;
                    }
                }
            }
        }
        text->at.x = best;
        placed.push_back(boxAt(best));
    }
    return diagram;
}

} // namespace trelicas
