#include "membersapart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace trelicas {

namespace {

struct Box
{
    std::int32_t left;
    std::int32_t top;
    std::int32_t right; // one past
    std::int32_t bottom;
};

struct MemberLine
{
    SurfaceSegment segment;
    std::int32_t width;
};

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
        if (p == 0 && q < 0) {
            return false;
        }
        if (p < 0) {
            enter = std::max(enter, q / p);
        } else if (p > 0) {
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
bool lineUnder(const MemberLine &line, const Box &box)
{
    const SurfaceSegment &s = line.segment;
    if (segmentMeetsBox(s, box)) {
        return true;
    }
    double least = std::min(distanceToBox(s.from.x, s.from.y, box), distanceToBox(s.to.x, s.to.y, box));
    for (const double x : {double(box.left), double(box.right)}) {
        for (const double y : {double(box.top), double(box.bottom)}) {
            least = std::min(least, distanceToSegment(x, y, s));
        }
    }
    return least < line.width / 2.0;
}

struct Move
{
    std::size_t member;
    std::int32_t shift; // down, in pixels
};

// The members of a diagram: their lines in table order, and their texts two by two.
class MemberTexts
{
public:
    MemberTexts(std::vector<DrawOp> &diagram, const MeasureText &measure, std::int32_t surfaceHeight, std::int32_t gap,
                std::int32_t lineGap)
        : m_measure(measure), m_surfaceHeight(surfaceHeight), m_gap(gap), m_lineGap(lineGap)
    {
        std::int32_t width = 1;
        for (DrawOp &op : diagram) {
            if (const auto *pen = std::get_if<SetPenWidth>(&op)) {
                width = pen->width;
            } else if (const auto *line = std::get_if<DrawLine>(&op)) {
                m_lines.push_back({line->segment, width});
            } else {
                m_texts.push_back(&std::get<DrawText>(op));
            }
        }
    }

    // Not a diagram of members, two texts each, where the two counts differ.
    bool twoTextsAMember() const { return m_texts.size() == 2 * m_lines.size(); }
    std::size_t members() const { return m_lines.size(); }

    // Whether `member`'s texts, moved down by `shift`, keep apart from the texts of the
    // other members up to `last` and, once moved, stay on the surface and off every line.
    bool apartAt(std::size_t member, std::int32_t shift, std::size_t last) const
    {
        for (const std::size_t own : {2 * member, 2 * member + 1}) {
            const Box box = boxOf(own, shift);
            if (shift != 0 && !freeSpot(box)) {
                return false;
            }
            for (std::size_t other = 0; other < 2 * (last + 1); ++other) {
                if (other / 2 != member && tooClose(box, boxOf(other, 0), m_gap, m_lineGap)) {
                    return false;
                }
            }
        }
        return true;
    }

    // This member's texts, or an earlier member's they come too close to, just a line
    // above or below the other's; the least move first, upwards first on a tie.
    std::vector<Move> movesFor(std::size_t member) const
    {
        std::vector<Move> moves;
        for (std::size_t other = 0; other < 2 * member; ++other) {
            const Box theirs = boxOf(other, 0);
            for (const std::size_t own : {2 * member, 2 * member + 1}) {
                const Box mine = boxOf(own, 0);
                moves.push_back({member, theirs.bottom + m_lineGap - mine.top});
                moves.push_back({member, theirs.top - m_lineGap - mine.bottom});
                if (tooClose(mine, theirs, m_gap, m_lineGap)) {
                    moves.push_back({other / 2, mine.bottom + m_lineGap - theirs.top});
                    moves.push_back({other / 2, mine.top - m_lineGap - theirs.bottom});
                }
            }
        }
        std::stable_sort(moves.begin(), moves.end(), [](const Move &a, const Move &b) {
            const std::int32_t da = std::abs(a.shift);
            const std::int32_t db = std::abs(b.shift);
            return da < db || (da == db && a.shift < b.shift);
        });
        return moves;
    }

    void shift(std::size_t member, std::int32_t by)
    {
        m_texts[2 * member]->at.y += by;
        m_texts[2 * member + 1]->at.y += by;
    }

private:
    Box boxOf(std::size_t text, std::int32_t shift) const
    {
        const TextExtent extent = m_measure(m_texts[text]->text);
        const SurfacePoint at = m_texts[text]->at;
        return Box{at.x, at.y + shift, at.x + extent.width, at.y + shift + extent.height};
    }

    bool freeSpot(const Box &box) const
    {
        return box.top >= 0 && box.bottom <= m_surfaceHeight &&
               std::none_of(m_lines.begin(), m_lines.end(),
                            [&](const MemberLine &line) { return lineUnder(line, box); });
    }

    const MeasureText &m_measure;
    std::int32_t m_surfaceHeight;
    std::int32_t m_gap;
    std::int32_t m_lineGap;
    std::vector<MemberLine> m_lines;
    std::vector<DrawText *> m_texts;
};

} // namespace

std::vector<DrawOp> withMembersApart(std::vector<DrawOp> diagram, const MeasureText &measure,
                                     std::int32_t surfaceHeight, std::int32_t gap, std::int32_t lineGap)
{
    MemberTexts members(diagram, measure, surfaceHeight, gap, lineGap);
    if (!members.twoTextsAMember()) {
        return diagram;
    }
    for (std::size_t member = 0; member < members.members(); ++member) {
        if (members.apartAt(member, 0, member)) {
            continue;
        }
        for (const Move &move : members.movesFor(member)) {
            if (!members.apartAt(move.member, move.shift, member)) {
                continue;
            }
            members.shift(move.member, move.shift);
            if (members.apartAt(member, 0, member)) {
                break;
            }
            members.shift(move.member, -move.shift);
        }
    }
    return diagram;
}

} // namespace trelicas
