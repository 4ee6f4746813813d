#include "reportchecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace trelicas::testing {
namespace {

// The page's text elements as designed, typed from the page's table: the box's left and
// top in page units (96 per inch), the first word printed there (a value field prints
// the report text of its index), and its font: points, serif, bold. Texts start half a
// space in from the box, in whole page units rounded down: 1 unit in the 10-point sans
// face, 2 in the 14-point serif, 3 in the 20-point bold serif.
struct DesignedText
{
    const char *name;
    int left;
    int top;
    const char *word; // null for a value field
    int valueIndex;
    int points;
    bool serif;
    bool bold;
};

// clang-format off
const DesignedText designedTexts[] = {
    {"RLLabel1",  206, 54,  "Relatório", -1, 20, true,  true},
    {"RLLabel2",  464, 110, "Força",     -1, 14, true,  false},
    {"RLLabel3",  694, 115, "kg",        -1, 10, false, false},
    {"RLLabel4",  622, 115, nullptr,      0, 10, false, false},
    {"RLLabel5",  462, 150, "Peso",      -1, 14, true,  false},
    {"RLLabel6",  464, 190, "Peso",      -1, 14, true,  false},
    {"RLLabel7",  462, 230, "Total",     -1, 14, true,  false},
    {"RLLabel8",  464, 270, "Peso",      -1, 14, true,  false},
    {"RLLabel9",  654, 155, nullptr,      1, 10, false, false},
    {"RLLabel10", 578, 190, nullptr,      2, 10, false, false},
    {"RLLabel11", 686, 235, nullptr,      3, 10, false, false},
    {"RLLabel12", 582, 270, nullptr,      4, 10, false, false},
    {"RLLabel13", 722, 155, "g",         -1, 10, false, false},
    {"RLLabel16", 662, 190, "g",         -1, 10, false, false},
};
// clang-format on

} // namespace

void expectEveryTextAtItsPlace(const PdfPage &page, const ReportTexts &values)
{
    ASSERT_TRUE(page.loaded);
    EXPECT_EQ(page.pageCount, 1);
    EXPECT_GE(page.width, 595);
    EXPECT_LE(page.width, 596);
    EXPECT_EQ(page.height, 842);
    for (const DesignedText &d : designedTexts) {
        SCOPED_TRACE(d.name);
        const QString text =
            d.word ? QString::fromUtf8(d.word) : QString::fromStdString(values[static_cast<std::size_t>(d.valueIndex)]);
        const int inset = d.points == 20 ? 3 : d.points == 14 ? 2 : 1;
        const double left = (d.left + inset) * 0.75;
        const double top = d.top * 0.75;
        const auto found = std::find_if(page.words.begin(), page.words.end(), [&](const PdfWord &word) {
            return word.text == text && std::abs(word.left - left) < 0.5 && std::abs(word.top - top) < 2.5;
        });
        ASSERT_NE(found, page.words.end()) << text.toStdString();
        EXPECT_EQ(found->fontSize, d.points);
        const bool serif =
            found->fontName.contains(QLatin1String("Serif")) || found->fontName.contains(QLatin1String("Times"));
        EXPECT_EQ(serif, d.serif) << found->fontName.toStdString();
        EXPECT_EQ(found->fontName.contains(QLatin1String("Bold")), d.bold) << found->fontName.toStdString();
    }
}

void expectFixedTexts(const PdfPage &page)
{
    QStringList words;
    for (const PdfWord &word : page.words) {
        words << word.text;
    }
    const QString all = words.join(QLatin1Char(' '));
    for (const char *text : {"Relatório - Treliças de Macarrão", "Força Aplicada =", "Peso da Barra de aço =",
                             "Peso PVC =", "Total de fios de macarrão =", "Peso Total ="}) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text;
    }
}

} // namespace trelicas::testing
