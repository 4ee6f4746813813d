// The plot's words, read back from a PDF plot: its title, both axes' labels with their
// units, the four legend entries, and every tick number, within the loads and totals
// drawn, with the comma as decimal separator.
#include "pdfreader.h"
#include "platform/translations.h"
#include "report/sweepplot.h"
#include "tests/support/qtprinters.h"

#include <QObject>
#include <QRegularExpression>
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
    for (std::size_t i = 0; i + static_cast<std::size_t>(wanted.size()) <= page.words.size(); ++i) {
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
    // The plot speaks the user's language; these are its Portuguese words.
    QObject owner;
    installTranslations(owner, {QStringLiteral("pt-BR")});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("curva.pdf"));
    ASSERT_EQ(exportSweepPlot(path, sweep(0, 0.5, 61, 5)), std::nullopt);
    const testing::PdfPage page = testing::readPdf(path);
    ASSERT_TRUE(page.loaded);
    EXPECT_EQ(page.pageCount, 1);
    EXPECT_GT(page.width, page.height); // landscape
    for (const char *phrase :
         {"Fios e peso total pela carga", "Carga (kg)", "Fios / peso total (g)", "Fios pela tabela",
          "Fios pela verificação", "Peso total pela tabela (g)", "Peso total pela verificação (g)"}) {
        EXPECT_TRUE(holdsPhrase(page, QString::fromUtf8(phrase))) << phrase;
    }
}

// The number as the plot writes it: six significant digits, a decimal comma.
QString commaNumber(double value)
{
    return QString::number(value, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

TEST(SweepPlotWords, everyTickIsWrittenWithACommaWithinWhatIsDrawn)
{
    struct TickCase
    {
        const char *name;
        std::vector<SweepPoint> points;
    };
    const TickCase cases[] = {
        {"whole loads", sweep(0, 0.5, 61, 5)},
        {"fractional loads", sweep(0.5, 0.25, 9, 20)},
        {"small loads", sweep(0.015, 0.005, 7, 300)},
    };
    QTemporaryDir folder;
    for (const TickCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("ticks.pdf"));
        ASSERT_EQ(exportSweepPlot(path, c.points), std::nullopt);
        const testing::PdfPage page = testing::readPdf(path);
        const std::set<QString> words = wordsOf(page);
        const double from = c.points.front().load;
        const double to = c.points.back().load;
        double most = 0;
        for (const SweepPoint &p : c.points) {
            most = std::max({most, p.tableStrands, p.tableWeight, p.checkStrands, p.checkWeight});
        }
        const std::vector<double> loads = axisTicks(from, to, 10);
        const std::vector<double> totals = axisTicks(0, most, 10);
        EXPECT_GE(loads.size(), 3U);
        for (double tick : loads) {
            EXPECT_TRUE(from - 1e-12 <= tick && tick <= to + 1e-12) << tick;
            EXPECT_TRUE(words.count(commaNumber(tick))) << commaNumber(tick).toStdString();
        }
        for (double tick : totals) {
            EXPECT_TRUE(tick <= most) << tick;
            EXPECT_TRUE(words.count(commaNumber(tick))) << commaNumber(tick).toStdString();
        }
        // No number on the page is written with a point.
        for (const QString &word : words) {
            EXPECT_FALSE(word.contains(QRegularExpression(QStringLiteral("[0-9]\\.[0-9]")))) << word.toStdString();
        }
    }
}

} // namespace
} // namespace trelicas::report
