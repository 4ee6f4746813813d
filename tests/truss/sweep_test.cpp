#include "truss/sweep.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace trelicas {
namespace {

struct Swept
{
    std::vector<SweepLoad> loads;
    std::optional<SweepStop> stop;
};

// Sweeps FROM:TO:STEP, refusing from the load `refuseAt` (its index) on.
Swept swept(double from, double to, double step, long refuseAt = -1)
{
    const Checked<SweepRange> range = sweepRangeOf(from, to, step, "");
    EXPECT_TRUE(range.accepted()) << range.message();
    Swept result;
    result.stop = sweepEachLoad(range.value(), {}, [&](const SweepLoad &load) -> std::optional<Rejection> {
        result.loads.push_back(load);
        if (refuseAt >= 0 && load.index >= refuseAt) {
            return Rejection("refused at " + load.text);
        }
        return std::nullopt;
    });
    return result;
}

TEST(SweepEachLoad, takesEachWrittenLoadOnceFromTheStart)
{
    const Swept tenths = swept(0, 0.3, 0.1);
    EXPECT_FALSE(tenths.stop);
    ASSERT_EQ(tenths.loads.size(), 4U);
    const char *texts[] = {"0", "0.1", "0.2", "0.3"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tenths.loads[i].index, static_cast<long>(i));
        EXPECT_EQ(tenths.loads[i].text, texts[i]);
    }
    // 3 × 0.1 is 0.30000000000000004: drawn where it lies, sized as it reads.
    EXPECT_EQ(tenths.loads[3].load, 3 * 0.1);
    EXPECT_EQ(tenths.loads[3].force, 0.3);

    // Steps below the 15 digits a load is written with all read as 1: sized once.
    const Swept same = swept(1, 1 + 4e-15, 1e-15);
    ASSERT_EQ(same.loads.size(), 1U);
    EXPECT_EQ(same.loads[0].text, "1");
}

TEST(SweepEachLoad, stopsAtTheFirstRefusalAndSaysWhose)
{
    const Swept sizing = swept(1, 10, 1, 2);
    ASSERT_TRUE(sizing.stop);
    EXPECT_EQ(sizing.stop->kind, SweepStop::Kind::sizing);
    EXPECT_EQ(sizing.stop->rejection.message, "refused at 3");
    EXPECT_EQ(sizing.loads.size(), 3U);

    // The largest double's neighbourhood, written with 15 digits, rounds past it: the
    // text does not read back as a force, and nothing is sized for it.
    const double big = std::numeric_limits<double>::max();
    const Swept unread = swept(1.7976931348623141e308, big, 7.98336123813888e292);
    ASSERT_TRUE(unread.stop);
    EXPECT_EQ(unread.stop->kind, SweepStop::Kind::unreadLoad);
    for (const SweepLoad &load : unread.loads) {
        EXPECT_LE(load.force, big);
    }
}

} // namespace
} // namespace trelicas
