// Texts moved clear of one another at the surface's edges: a moved text never leaves the
// surface, on the right (where a wide text near the edge must go left instead) or on the
// left, and may end exactly at the right edge; across every model and many loads, every
// text that was moved stays on the surface and clear of the texts before it.
#include "tests/support/modelcalculation.h"
#include "truss/calculation.h"
#include "truss/diagram.h"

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

constexpr std::int32_t surfaceWidth = 700;
constexpr std::int32_t gap = 4;

TEST(DiagramEdges, aMovedTextStaysOnTheSurface)
{
    struct EdgeCase
    {
        const char *name;
        std::vector<DrawOp> ops;
        std::vector<SurfacePoint> placed;
    };
    const EdgeCase cases[] = {
        // e=100 ends at 670; b=1234567 (54 wide) would fit 674 to 728, past the edge,
        // though that is nearer than 640 - 4 - 54 = 582.
        {"two wide texts near the right edge",
         {DrawText{{640, 0}, "e=100"}, DrawText{{650, 0}, "b=1234567"}},
         {{640, 0}, {582, 0}}},
        // 612 + 30 + 4 = 646, and 646 + 54 is the edge itself: it fits.
        {"ending exactly at the right edge",
         {DrawText{{612, 0}, "e=100"}, DrawText{{620, 0}, "b=1234567"}},
         {{612, 0}, {646, 0}}},
        // One pixel more and it is off: the left it is, 613 - 4 - 54.
        {"a pixel past the right edge",
         {DrawText{{613, 0}, "e=100"}, DrawText{{620, 0}, "b=1234567"}},
         {{613, 0}, {555, 0}}},
        // Left of e=1000 would start at 10 - 4 - 24 = -18: right of it, at 50, instead.
        {"near the left edge", {DrawText{{10, 0}, "e=1000"}, DrawText{{5, 0}, "b=12"}}, {{10, 0}, {50, 0}}},
        // 34 - 4 - 30 = 0 is on the surface, and nearer than 34 + 36 + 4.
        {"starting exactly at the left edge",
         {DrawText{{34, 0}, "e=1000"}, DrawText{{30, 0}, "b=123"}},
         {{34, 0}, {0, 0}}},
    };
    for (const EdgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DrawOp> laid = withTextsClear(c.ops, sixPixelsACharacter, surfaceWidth, gap);
        std::vector<SurfacePoint> placed;
        for (const DrawOp &op : laid) {
            placed.push_back(std::get<DrawText>(op).at);
        }
        EXPECT_EQ(placed, c.placed);
    }
}

TEST(DiagramEdges, everyMovedTextOfEveryModelStaysOnTheSurfaceAndClear)
{
    for (int model : {1, 2, 3}) {
        for (const char *force : {"10", "-10", "29990.68211123179", "-1234567.891", "4E8", "0.000001234"}) {
            SCOPED_TRACE("model " + std::to_string(model) + " at " + force);
            const std::vector<DrawOp> drawn = diagramOf(testing::calculateModel(model, force));
            const std::vector<DrawOp> laid = withTextsClear(drawn, sixPixelsACharacter, surfaceWidth, gap);
            ASSERT_EQ(laid.size(), drawn.size());
            std::vector<DrawText> before;
            for (std::size_t i = 0; i < laid.size(); ++i) {
                const auto *text = std::get_if<DrawText>(&laid[i]);
                if (!text) {
                    EXPECT_EQ(laid[i], drawn[i]);
                    continue;
                }
                const auto &anchor = std::get<DrawText>(drawn[i]);
                EXPECT_EQ(text->at.y, anchor.at.y) << text->text;
                const std::int32_t width = sixPixelsACharacter(text->text).width;
                if (text->at.x != anchor.at.x) {
                    EXPECT_GE(text->at.x, 0) << text->text;
                    EXPECT_LE(text->at.x + width, surfaceWidth) << text->text;
                }
                for (const DrawText &earlier : before) {
                    const std::int32_t earlierWidth = sixPixelsACharacter(earlier.text).width;
                    const bool rowsMeet = text->at.y < earlier.at.y + 14 && earlier.at.y < text->at.y + 14;
                    const bool apart =
                        text->at.x >= earlier.at.x + earlierWidth + gap || earlier.at.x >= text->at.x + width + gap;
                    // Clear of each earlier text, unless no place on the surface was.
                    if (rowsMeet && !apart) {
                        EXPECT_EQ(text->at.x, anchor.at.x) << text->text << " runs into " << earlier.text;
                    }
                }
                before.push_back(*text);
            }
        }
    }
}

} // namespace
} // namespace trelicas
