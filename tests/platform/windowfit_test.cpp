#include "platform/windowfit.h"

#include <gtest/gtest.h>

#include <optional>

namespace trelicas {
namespace {

TEST(WindowFit, theFormIsDrawnSmallerOnlyWhereItWouldNotFit)
{
    // The form's client area, 1262 × 690, in a frame of 16 × 39 device pixels at 100 %.
    const QSizeF form(1262, 690);
    struct Case
    {
        const char *name;
        QSizeF frame;
        QSizeF workArea;
        double scale;
        std::optional<double> factor;
    };
    const Case cases[] = {
        {"100 % on 1920 × 1080 with the taskbar", {16, 39}, {1920, 1040}, 1.0, std::nullopt},
        {"125 % on 1920 × 1080: 1577 × 862 fits", {20, 48}, {1920, 1032}, 1.25, std::nullopt},
        // 1893 × 1035 in 1032 - 58 rows: the height decides, 1.41 in all, a quarter below.
        {"150 % on 1920 × 1080", {24, 58}, {1920, 1032}, 1.5, 1.25 / 1.5},
        // 1600 - 24 columns for 1893: the width decides, 1.2488 in all, so 1.
        {"150 % on 1600 × 1000", {24, 58}, {1600, 1000}, 1.5, 1 / 1.5},
        {"150 % on 1600 × 1000, a thin frame", {10, 38}, {1600, 1000}, 1.5, 1.25 / 1.5},
        // Below 1 in all, exactly what fits.
        {"100 % on 1280 × 720", {16, 39}, {1280, 690}, 1.0, (690.0 - 39) / 690},
        {"a work area smaller than its frame", {24, 58}, {20, 50}, 1.5, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> factor = shrinkToFit(form, c.frame, c.workArea, c.scale);
        ASSERT_EQ(factor.has_value(), c.factor.has_value());
        if (factor) {
            EXPECT_NEAR(*factor, *c.factor, 1e-12);
            // Drawn with it, the window fits exactly or less.
            EXPECT_LE(form.width() * c.scale * *factor + c.frame.width(), c.workArea.width() + 1e-9);
            EXPECT_LE(form.height() * c.scale * *factor + c.frame.height(), c.workArea.height() + 1e-9);
        }
    }
}

} // namespace
} // namespace trelicas
