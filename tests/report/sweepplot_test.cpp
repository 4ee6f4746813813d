/*
 * Checks the sweep plot's axis numbers in two stages. First axisTicks and tickText are called
 * directly with ordinary and extreme ranges, to see that ticks stay few, rising and
 * distinguishable as text. Then whole plots are exported to PDF and read back, and the expected
 * numbers and words are looked up on the page. The lookups match whole words, so a wrong separator
 * or language makes them fail.
 */
#include "platform/translations.h"
#include "report/sweepplot.h"
#include "tests/report/pdfreader.h"
#include "tests/support/qtprinters.h"

#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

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
    // Ranges at the limits of a double. Near 1e16 neighbouring doubles are 2 apart, so that range
    // holds just its two ends; from -big to big the width overflows to infinity; a single point
    // has no width, yet must get a tick.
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
        // Strictly rising also rules out duplicates, which appear when a step is smaller than the
        // spacing of doubles.
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_GT(ticks[i], ticks[i - 1]);
        }
    }
    // Steps of 10 would make 11 ticks, one over the limit, so the step is 20 and six ticks remain.
    EXPECT_EQ(axisTicks(0, 100, 10), (std::vector<double>{0, 20, 40, 60, 80, 100}));
}

// Every tick of a range the plot draws has a text of its own, which reads back as that
// tick (nearer to it than to its neighbours), in either separator.
TEST(SweepPlot, tickTextsTellEveryTickApart)
{
    struct RangeCase
    {
        const char *name;
        double low;
        double high;
    };
    // Each range strains the text differently: with six significant digits, every tick of the
    // billion range would read 1e+09.
    const RangeCase cases[] = {
        {"0 to 100 kg", 0, 100},
        {"tenths", 0, 1},
        {"across zero", -0.3, 0.7},
        {"tiny", 1e-300, 3e-300},
        {"tiny, upwards", -3e-300, -1e-300},
        {"huge", 1e300, 3e300},
        {"a billion kg by millionths", 1e9, 1e9 + 3.5e-4},
        {"thousandths", 0.015, 0.045},
    };
    for (const RangeCase &c : cases) {
        for (const char *separator : {".", ","}) {
            SCOPED_TRACE(std::string(c.name) + " with '" + separator + "'");
            const std::vector<double> ticks = axisTicks(c.low, c.high, 10);
            ASSERT_GE(ticks.size(), 2U);
            // The ticks are evenly spaced, so the first gap serves as the measure for all of them.
            const double step = ticks[1] - ticks[0];
            std::set<QString> texts;
            for (const double tick : ticks) {
                const QString text = tickText(tick, separator);
                EXPECT_FALSE(text.contains(QLatin1Char(std::string(separator) == "." ? ',' : '.')))
                    << text.toStdString();
                bool read = false;
                const double value =
                    QString(text).replace(QLatin1String(separator), QLatin1String(".")).toDouble(&read);
                EXPECT_TRUE(read) << text.toStdString();
                // Half a step would be enough to tell neighbours apart; a quarter is stricter.
                // With a step of 20 the text may be off by less than 5.
                EXPECT_LT(std::fabs(value - tick), step / 4) << text.toStdString() << " for " << tick;
                // Refuses a negative zero, while -0.2, which also starts with "-0", passes because
                // its value is not 0.
                EXPECT_FALSE(text.startsWith(QLatin1String("-0")) && value == 0) << text.toStdString();
                texts.insert(text);
            }
            // The set drops equal texts, so a smaller size means two ticks read the same.
            EXPECT_EQ(texts.size(), ticks.size());
        }
    }
}

// Eleven loads from 0 to 1 kg. Dividing by 10 avoids the error that adding 0.1 repeatedly would
// build up. The last point is {1, 27, 177, 37, 187}.
std::vector<SweepPoint> tenthsOfAKilogram()
{
    std::vector<SweepPoint> points;
    for (int i = 0; i <= 10; ++i) {
        const double load = i / 10.0;
        points.push_back({load, 17.0 + i, 167.0 + i, 17.0 + 2 * i, 167.0 + 2 * i});
    }
    return points;
}

TEST(SweepPlot, ticksUseTheRunsDecimalSeparator)
{
    QTemporaryDir folder;
    for (const char *separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const QString path = folder.filePath(QStringLiteral("plot.pdf"));
        ASSERT_FALSE(exportSweepPlot(path, tenthsOfAKilogram(), true, separator).has_value());
        const trelicas::testing::PdfPage page = trelicas::testing::readPdf(path);
        ASSERT_TRUE(page.loaded);
        const QString other = QString::fromLatin1(std::string(separator) == "." ? "," : ".");
        // The ticks are sums of 0.1; fifteen digits print 0.3, not 0.30000000000000004.
        const auto tick = [&](const char *digits) {
            return QStringLiteral("0") + QString::fromLatin1(separator) + QString::fromLatin1(digits);
        };
        // From 0 to 1, steps of 0.1 would make 11 ticks, so the step is 0.2. The ends 0 and 1 have
        // no decimals and say nothing about the separator.
        for (const char *digits : {"2", "4", "6", "8"}) {
            EXPECT_NE(page.find(tick(digits)), nullptr) << tick(digits).toStdString();
            EXPECT_EQ(page.find(QStringLiteral("0") + other + QString::fromLatin1(digits)), nullptr);
        }
    }
}

TEST(SweepPlot, aTinySweepsLoadTicksSayTheirLoads)
{
    // Loads of 1e-300 to 3e-300 with constant totals: written with fixed decimals, these ticks
    // would all look like zero.
    std::vector<SweepPoint> points;
    for (int i = 1; i <= 3; ++i) {
        points.push_back({i * 1e-300, 17, 167, 17, 167});
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plot.pdf"));
    ASSERT_FALSE(exportSweepPlot(path, points, true, ",").has_value());
    const trelicas::testing::PdfPage page = trelicas::testing::readPdf(path);
    ASSERT_TRUE(page.loaded);
    // The expected ticks come from the same function over the first and last load, so the test
    // needs no typed numbers.
    const std::vector<double> ticks = axisTicks(points.front().load, points.back().load, 10);
    ASSERT_GE(ticks.size(), 3U);
    for (const double tick : ticks) {
        EXPECT_NE(page.find(tickText(tick, ",")), nullptr) << tickText(tick, ",").toStdString();
    }
}

TEST(SweepPlot, speaksTheUsersLanguage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plot.pdf"));
    // The English plot has to come first, before the translations are installed below.
    ASSERT_FALSE(exportSweepPlot(path, tenthsOfAKilogram(), true, ".").has_value());
    EXPECT_NE(trelicas::testing::readPdf(path).find(QStringLiteral("Load")), nullptr);
    QObject owner;
    installTranslations(owner, {QStringLiteral("pt-BR")});
    ASSERT_FALSE(exportSweepPlot(path, tenthsOfAKilogram(), true, ",").has_value());
    // The second export replaced the first at the same path. The match is case-sensitive, so a
    // lower-case "carga" elsewhere on the page does not count.
    EXPECT_NE(trelicas::testing::readPdf(path).find(QStringLiteral("Carga")), nullptr);
}

} // namespace
} // namespace trelicas::report
