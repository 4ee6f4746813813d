#include "platform/translations.h"
#include "report/sweepplot.h"
#include "tests/report/pdfreader.h"
#include "tests/support/qtprinters.h"

#include <QObject>
#include <QTemporaryDir>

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
        for (const char *digits : {"2", "4", "6", "8"}) {
            EXPECT_NE(page.find(tick(digits)), nullptr) << tick(digits).toStdString();
            EXPECT_EQ(page.find(QStringLiteral("0") + other + QString::fromLatin1(digits)), nullptr);
        }
    }
}

TEST(SweepPlot, speaksTheUsersLanguage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plot.pdf"));
    ASSERT_FALSE(exportSweepPlot(path, tenthsOfAKilogram(), true, ".").has_value());
    EXPECT_NE(trelicas::testing::readPdf(path).find(QStringLiteral("Load")), nullptr);
    QObject owner;
    installTranslations(owner, {QStringLiteral("pt-BR")});
    ASSERT_FALSE(exportSweepPlot(path, tenthsOfAKilogram(), true, ",").has_value());
    EXPECT_NE(trelicas::testing::readPdf(path).find(QStringLiteral("Carga")), nullptr);
}

} // namespace
} // namespace trelicas::report
