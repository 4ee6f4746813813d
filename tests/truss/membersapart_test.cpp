// Two members' texts one above the other, kept a line apart: the later member's pair, or
// the earlier one's, moves up or down together by the least distance, upwards first on a
// tie, never off the surface nor onto a line; texts already apart stay at their anchors.
#include "tests/support/modelcalculation.h"
#include "truss/membersapart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelicas {
namespace {

// Every character 6 pixels wide and the line 14 high, as a stand-in for a font.
TextExtent sixPixelsACharacter(std::string_view text)
{
    return {static_cast<std::int32_t>(6 * text.size()), 14};
}

constexpr std::int32_t surfaceHeight = 300;
constexpr std::int32_t gap = 4;
constexpr std::int32_t lineGap = 21;

// Two members, the second's line far to the right, then their texts, as `diagramOf` has
// them.
std::vector<DrawOp> twoMembers(std::vector<SurfacePoint> at, SurfaceSegment firstLine = {{600, 0}, {600, 300}},
                               std::int32_t firstWidth = 1)
{
    std::vector<DrawOp> ops{SetPenWidth{firstWidth}, DrawLine{firstLine}, SetPenWidth{1},
                            DrawLine{{{650, 0}, {650, 300}}}, SetPenWidth{1}};
    const char *texts[] = {"e=0", "b=1", "e=1", "b=2"};
    for (std::size_t i = 0; i < at.size(); ++i) {
        ops.emplace_back(DrawText{at[i], texts[i]});
    }
    return ops;
}

std::vector<SurfacePoint> placedTexts(const std::vector<DrawOp> &ops)
{
    std::vector<SurfacePoint> placed;
    for (const DrawOp &op : ops) {
        if (const auto *text = std::get_if<DrawText>(&op)) {
            placed.push_back(text->at);
        }
    }
    return placed;
}

TEST(MembersApart, aPairTooCloseToAnotherMovesTheLeastDistance)
{
    struct ApartCase
    {
        const char *name;
        std::vector<DrawOp> ops;
        std::vector<SurfacePoint> placed;
    };
    // A text is 14 high: the first pair at 20 ends at 49, so the second, from 60, is 11
    // below it where 21 are wanted.
    const std::vector<SurfacePoint> stacked{{0, 20}, {0, 35}, {0, 60}, {0, 75}};
    const ApartCase cases[] = {
        {"a line apart already",
         twoMembers({{0, 20}, {0, 35}, {0, 70}, {0, 85}}),
         {{0, 20}, {0, 35}, {0, 70}, {0, 85}}},
        // "b=1" ends at 18: 4 to its right is apart, in whatever row.
        {"a space aside", twoMembers({{0, 20}, {0, 35}, {22, 40}, {22, 55}}), {{0, 20}, {0, 35}, {22, 40}, {22, 55}}},
        // Up 10 for the first or down 10 for the second: upwards first.
        {"the earlier pair goes up", twoMembers(stacked), {{0, 10}, {0, 25}, {0, 60}, {0, 75}}},
        // Up 10 would take the first pair to 10, onto its own 5-pixel line at 8 (to 10.5).
        {"not onto a line", twoMembers(stacked, {{0, 8}, {100, 8}}, 5), {{0, 20}, {0, 35}, {0, 70}, {0, 85}}},
        // Up 10 would take the first pair off the surface's top.
        {"not off the surface", twoMembers({{0, 0}, {0, 15}, {0, 40}, {0, 55}}), {{0, 0}, {0, 15}, {0, 50}, {0, 65}}},
    };
    for (const ApartCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DrawOp> laid = withMembersApart(c.ops, sixPixelsACharacter, surfaceHeight, gap, lineGap);
        EXPECT_EQ(placedTexts(laid), c.placed);
        ASSERT_EQ(laid.size(), c.ops.size());
        for (std::size_t i = 0; i < laid.size(); ++i) {
            if (!std::holds_alternative<DrawText>(laid[i])) {
                EXPECT_EQ(laid[i], c.ops[i]);
            }
        }
    }
}

TEST(MembersApart, textsThatAreNotTwoAMemberStay)
{
    const std::vector<DrawOp> ops = twoMembers({{0, 20}, {0, 35}, {0, 60}});
    EXPECT_EQ(withMembersApart(ops, sixPixelsACharacter, surfaceHeight, gap, lineGap), ops);
}

TEST(MembersApart, aMembersTextsMoveTogetherAndOnlyUpOrDown)
{
    for (int model : {1, 2, 3}) {
        for (const char *force : {"0.5", "10", "50", "100", "-10"}) {
            SCOPED_TRACE("model " + std::to_string(model) + " at " + force);
            const std::vector<DrawOp> drawn = diagramOf(testing::calculateModel(model, force));
            const std::vector<SurfacePoint> anchors = placedTexts(drawn);
            const std::vector<SurfacePoint> placed =
                placedTexts(withMembersApart(drawn, sixPixelsACharacter, 296, gap, lineGap));
            ASSERT_EQ(placed.size(), anchors.size());
            for (std::size_t i = 0; i < placed.size(); i += 2) {
                // A member's two texts move together, up or down only.
                EXPECT_EQ(placed[i].x, anchors[i].x);
                EXPECT_EQ(placed[i + 1].x, anchors[i + 1].x);
                EXPECT_EQ(placed[i].y - anchors[i].y, placed[i + 1].y - anchors[i + 1].y);
            }
        }
    }
}

} // namespace
} // namespace trelicas
