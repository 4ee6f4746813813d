#include "diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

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

bool overlaps(const Box &a, const Box &b, std::int32_t gap)
{
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom && b.top < a.bottom;
}

// Nearer than `gap` across and `lineGap` down: one column, or one row, to the eye.
bool tooClose(const Box &a, const Box &b, std::int32_t gap, std::int32_t lineGap)
{
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + lineGap && b.top < a.bottom + lineGap;
}

bool segmentMeetsBox(const SurfaceSegment &s, const Box &box)
{
    // Liang-Barsky: the part of the segment inside the box is empty or not.
    const double x0 = s.from.x;
    const double y0 = s.from.y;
    const double dx = s.to.x - x0;
    const double dy = s.to.y - y0;
    double enter = 0;
    double leave = 1;
    const std::pair<double, double> sides[] = {
        {-dx, x0 - box.left}, {dx, box.right - x0}, {-dy, y0 - box.top}, {dy, box.bottom - y0}};
    for (const auto &[p, q] : sides) {
        if (p == 0) {
            if (q < 0) {
                return false;
            }
        } else if (p < 0) {
            enter = std::max(enter, q / p);
        } else {
            leave = std::min(leave, q / p);
        }
    }
    return enter <= leave;
}

double distanceToSegment(double x, double y, const SurfaceSegment &s)
{
    const double dx = s.to.x - s.from.x;
    const double dy = s.to.y - s.from.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((x - s.from.x) * dx + (y - s.from.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(x - (s.from.x + t * dx), y - (s.from.y + t * dy));
}

double distanceToBox(double x, double y, const Box &box)
{
    const double dx = std::max({box.left - x, 0.0, x - box.right});
    const double dy = std::max({box.top - y, 0.0, y - box.bottom});
    return std::hypot(dx, dy);
}

// Whether a line of `width` pixels, round-ended, paints under the box.
bool lineUnder(const SurfaceSegment &s, std::int32_t width, const Box &box)
{
    if (segmentMeetsBox(s, box)) {
        return true;
    }
    double least = std::min(distanceToBox(s.from.x, s.from.y, box), distanceToBox(s.to.x, s.to.y, box));
    for (const double x : {double(box.left), double(box.right)}) {
        for (const double y : {double(box.top), double(box.bottom)}) {
            least = std::min(least, distanceToSegment(x, y, s));
        }
    }
    return least < width / 2.0;
}

struct MemberLine
{
    SurfaceSegment segment;
    std::int32_t width;
};

} // namespace

std::vector<DrawOp> withTextsClear(std::vector<DrawOp> diagram, const MeasureText &measure, std::int32_t surfaceWidth,
                                   std::int32_t gap)
{
    std::vector<Box> placed;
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
                for (const std::int32_t left : {p.right + gap, p.left - gap - extent.width}) {
                    const bool inside = left >= 0 && left + extent.width <= surfaceWidth;
                    const std::int64_t distance = std::abs(std::int64_t{left} - text->at.x);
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

std::vector<DrawOp> withMembersApart(std::vector<DrawOp> diagram, const MeasureText &measure,
                                     std::int32_t surfaceHeight, std::int32_t gap, std::int32_t lineGap)
{
    std::vector<MemberLine> lines;
    std::vector<DrawText *> texts;
    std::int32_t width = 1;
    for (DrawOp &op : diagram) {
        if (const auto *pen = std::get_if<SetPenWidth>(&op)) {
            width = pen->width;
        } else if (const auto *line = std::get_if<DrawLine>(&op)) {
            lines.push_back({line->segment, width});
        } else {
            texts.push_back(&std::get<DrawText>(op));
        }
    }
    if (texts.size() != 2 * lines.size()) {
        return diagram; // not a diagram of members, two texts each
    }
    const auto boxOf = [&](std::size_t text, std::int32_t shift) {
        const TextExtent extent = measure(texts[text]->text);
        const SurfacePoint at = texts[text]->at;
        return Box{at.x, at.y + shift, at.x + extent.width, at.y + shift + extent.height};
    };
    // Whether member `member`'s texts, moved down by `shift`, keep apart from the texts of
    // the other members up to `last` and, once moved, off every line.
    const auto apartAt = [&](std::size_t member, std::int32_t shift, std::size_t last) {
        for (const std::size_t own : {2 * member, 2 * member + 1}) {
            const Box box = boxOf(own, shift);
            if (shift != 0 && (box.top < 0 || box.bottom > surfaceHeight)) {
                return false;
            }
            for (std::size_t other = 0; other < 2 * (last + 1); ++other) {
                if (other / 2 != member && tooClose(box, boxOf(other, 0), gap, lineGap)) {
                    return false;
                }
            }
            if (shift != 0 && std::any_of(lines.begin(), lines.end(), [&](const MemberLine &line) {
                    return lineUnder(line.segment, line.width, box);
                })) {
                return false;
            }
        }
        return true;
    };
    for (std::size_t member = 0; member < lines.size(); ++member) {
        if (apartAt(member, 0, member)) {
            continue;
        }
        // This member's texts, or those of an earlier one they come too close to, just a
        // line above or below the other's; the least move, upwards first on a tie.
        struct Move
        {
            std::size_t member;
            std::int32_t shift;
        };
        std::vector<Move> moves;
        for (std::size_t other = 0; other < 2 * member; ++other) {
            const Box theirs = boxOf(other, 0);
            for (const std::size_t own : {2 * member, 2 * member + 1}) {
                const Box mine = boxOf(own, 0);
                moves.push_back({member, theirs.bottom + lineGap - mine.top});
                moves.push_back({member, theirs.top - lineGap - mine.bottom});
                if (tooClose(mine, theirs, gap, lineGap)) {
                    moves.push_back({other / 2, mine.bottom + lineGap - theirs.top});
                    moves.push_back({other / 2, mine.top - lineGap - theirs.bottom});
                }
            }
        }
        std::stable_sort(moves.begin(), moves.end(), [](const Move &a, const Move &b) {
            return std::abs(a.shift) < std::abs(b.shift) ||
                   (std::abs(a.shift) == std::abs(b.shift) && a.shift < b.shift);
        });
        for (const Move &move : moves) {
            if (!apartAt(move.member, move.shift, member)) {
                continue;
            }
            texts[2 * move.member]->at.y += move.shift;
            texts[2 * move.member + 1]->at.y += move.shift;
            if (apartAt(member, 0, member)) {
                break;
            }
            texts[2 * move.member]->at.y -= move.shift;
            texts[2 * move.member + 1]->at.y -= move.shift;
        }
    }
    return diagram;
}

} // namespace trelicas
