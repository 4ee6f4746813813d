#include "report/sweepplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace trelicas::report {
namespace {

TEST(SweepPlot, axisTicksAreFewAndRoundForAnyRange)
{
    struct TickCase
    {
        const char *name;
        double low;
        double high;
    };
    const double big = std::numeric_limits<double>::max();
    const TickCase cases[] = {
        {"0 to 100 kg", 0, 100},
        {"a billion kg by 0.00000035", 1e9, 1e9 + 3.5e-7},
        {"1e16 by a hair", 1e16, 1e16 + 2},
        {"the whole double range", -big, big},
        {"tiny", 1e-300, 2e-300},
        {"one point", 5, 5},
    };
    for (const TickCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> ticks = axisTicks(c.low, c.high, 10);
        ASSERT_FALSE(ticks.empty());
        EXPECT_LE(ticks.size(), 10U);
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_GT(ticks[i], ticks[i - 1]);
        }
    }
    EXPECT_EQ(axisTicks(0, 100, 10), (std::vector<double>{0, 20, 40, 60, 80, 100}));
}

} // namespace
} // namespace trelicas::report
