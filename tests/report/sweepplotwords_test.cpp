// The plot's words, read back from a PDF plot: its title, both axes' labels with their
// units, the four legend entries, and tick numbers that step evenly over the loads and
// totals drawn, with the comma as decimal separator.
#include "pdfreader.h"
#include "report/sweepplot.h"
#include "tests/support/qtprinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace trelicas::report {
namespace {

// Whether the page holds `phrase`'s words one after another, in reading order.
bool holdsPhrase(const testing::PdfPage &page, const QString &phrase)
{
    const QStringList wanted = phrase.split(QLatin1Char(' '));
    for (std::size_t i = 0; i + wanted.size() <= page.words.size(); ++i) {
        bool all = true;
        for (qsizetype j = 0; j < wanted.size() && all; ++j) {
            all = page.words[i + static_cast<std::size_t>(j)].text == wanted[j];
        }
        if (all) {
            return true;
        }
    }
    return false;
}

std::set<QString> wordsOf(const testing::PdfPage &page)
{
    std::set<QString> words;
    for (const testing::PdfWord &word : page.words) {
        words.insert(word.text);
    }
    return words;
}

// Loads from `from` by `step`, totals rising with them: strands n, weights n + 150.
std::vector<SweepPoint> sweep(double from, double step, int count, double strandsPerKg)
{
    std::vector<SweepPoint> points;
    for (int i = 0; i < count; ++i) {
        const double load = from + i * step;
        const double table = std::ceil(load * strandsPerKg);
        const double check = std::ceil(load * strandsPerKg * 1.25);
        points.push_back({load, table, table + 150, check, check + 150});
    }
    return points;
}

TEST(SweepPlotWords, aPdfPlotSaysWhatItShows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("curva.pdf"));
    ASSERT_EQ(exportSweepPlot(path, sweep(0, 0.5, 61, 5)), std::nullopt);
    const testing::PdfPage page = testing::readPdf(path);
    ASSERT_TRUE(page.loaded);
    EXPECT_EQ(page.pageCount, 1);
    EXPECT_GT(page.width, page.height); // landscape
    for (const char *phrase : {"Fios e peso total pela carga", "Carga (kg)", "Fios / peso total (g)",
                               "Fios pela tabela", "Fios pela verificação", "Peso total pela tabela (g)",
                               "Peso total pela verificação (g)"}) {
        EXPECT_TRUE(holdsPhrase(page, QString::fromUtf8(phrase))) << phrase;
    }
}

TEST(SweepPlotWords, ticksStepEvenlyOverWhatIsDrawn)
{
    struct TickCase
    {
        const char *name;
        std::vector<SweepPoint> points;
        std::vector<const char *> ticks;  // every one of them is written
        std::vector<const char *> absent; // past the range, or not on a round step
    };
    const TickCase cases[] = {
        // 0 to 30 kg: steps of 5; totals up to ⌈150 × 1.25⌉ + 150 = 338: steps of 50.
        {"whole steps",
         sweep(0, 0.5, 61, 5),
         {"0", "5", "10", "15", "20", "25", "30", "50", "100", "150", "200", "250", "300"},
         {"35", "350", "2,5"}},
        // 0,5 to 2,5 kg: steps of 0,5 in the user's comma.
        {"fractional steps", sweep(0.5, 0.25, 9, 20), {"0,5", "1", "1,5", "2", "2,5"}, {"0.5", "3"}},
    };
    QTemporaryDir folder;
    for (const TickCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("ticks.pdf"));
        ASSERT_EQ(exportSweepPlot(path, c.points), std::nullopt);
        const std::set<QString> words = wordsOf(testing::readPdf(path));
        for (const char *tick : c.ticks) {
            EXPECT_TRUE(words.count(QString::fromLatin1(tick))) << tick;
        }
        for (const char *tick : c.absent) {
            EXPECT_FALSE(words.count(QString::fromLatin1(tick))) << tick;
        }
    }
}

} // namespace
} // namespace trelicas::report
