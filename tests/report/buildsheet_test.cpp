#include "pdfreader.h"
#include "report/buildsheetexport.h"
#include "tests/support/qtprinters.h"
#include "truss/calculation.h"
#include "truss/modelcatalogue.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trelicas::report {
namespace {

using testing::PdfPage;
using testing::readPdf;

BuildSheet sheetFor(int model, const char *force)
{
    CalculationInput input;
    input.forceText = force;
    input.checkOnlyModel(model);
    const Calculation calculation = calculate(input, NumberSettings{}).value();
    const ModelEntry &entry = *modelNumbered(model);
    const DesignCheck check = checkDesign(entry, calculation.forca).value();
    return buildSheetOf(calculation, check, failureLoads(calculation.models.at(0), calculation.forca), ".");
}

// The words of one line of the page, left to right: those whose top is within a point.
QStringList lineAt(const PdfPage &page, double top)
{
    std::vector<const testing::PdfWord *> words;
    for (const testing::PdfWord &word : page.words) {
        if (std::abs(word.top - top) < 1) {
            words.push_back(&word);
        }
    }
    std::sort(words.begin(), words.end(), [](auto *a, auto *b) { return a->left < b->left; });
    QStringList texts;
    for (const auto *word : words) {
        texts << word->text;
    }
    return texts;
}

TEST(BuildSheet, onePageWhoseTextGivesEveryMembersCounts)
{
    QTemporaryDir folder;
    for (const ModelEntry &model : modelCatalogue) {
        SCOPED_TRACE(model.number);
        const BuildSheet sheet = sheetFor(model.number, "10");
        const QString path = folder.filePath(QStringLiteral("folha.pdf"));
        ASSERT_FALSE(exportBuildSheet(path, sheet).has_value());
        const PdfPage page = readPdf(path);
        ASSERT_TRUE(page.loaded);
        EXPECT_EQ(page.pageCount, 1);
        EXPECT_EQ(page.height, 842);
        ASSERT_EQ(sheet.members.size(), model.table.members.size());
        for (const SheetMember &member : sheet.members) {
            const testing::PdfWord *name = page.find(QString::fromStdString(member.name));
            ASSERT_NE(name, nullptr) << member.name;
            const QStringList row = lineAt(page, name->top);
            ASSERT_GE(row.size(), 6) << member.name;
            EXPECT_EQ(row[1], QString::fromStdString(member.length));
            EXPECT_EQ(row[3], QString::fromStdString(member.tableStrands)) << member.name;
            EXPECT_EQ(row[5], QString::fromStdString(member.checkStrands)) << member.name;
            EXPECT_EQ(row.size() > 6, member.fewerByTheTable) << member.name;
        }
        // Whole-point sizes only.
        for (const testing::PdfWord &word : page.words) {
            EXPECT_EQ(word.fontSize, std::round(word.fontSize)) << word.text.toStdString();
        }
    }
}

TEST(BuildSheet, model1AtTenKilograms)
{
    const BuildSheet sheet = sheetFor(1, "10");
    EXPECT_EQ(sheet.title, "Folha de montagem - Modelo 1, carga de 10 kg");
    EXPECT_EQ(sheet.tableTotals, "97 fios, 247 g");
    EXPECT_EQ(sheet.checkTotals, "111 fios, 261 g");
    EXPECT_EQ(sheet.tableFailure, "10.68 kg (D–F)");
    EXPECT_EQ(sheet.checkFailure, "5.55 kg (A–D)");
    // A–D and H–I: 18 strands by the table, 25 by the check.
    int short_ = 0;
    for (const SheetMember &member : sheet.members) {
        short_ += member.fewerByTheTable ? 1 : 0;
    }
    EXPECT_EQ(short_, 2);
    EXPECT_EQ(sheet.nodes.size(), 10U);
}

} // namespace
} // namespace trelicas::report
