/*
 * Except for Model 1's fixed texts, which are compared in the sheet's data, these tests write each
 * sheet as a PDF into a temporary folder and read it back, so that words, positions and font sizes
 * are judged as they stand on the page. Data runs from a calculation or a truss analysis through
 * buildSheetOf and exportBuildSheet, then back through readPdf, where words are grouped into lines
 * or joined into one text. Tests that look for Portuguese words hold a PortugueseWords from before
 * the sheet is built, because buildSheetOf already puts translated text into its data.
 */
#include "hostilenames.h"
#include "pdfreader.h"
#include "platform/translations.h"
#include "report/buildsheetexport.h"
#include "tests/support/qtprinters.h"
#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/modelcatalogue.h"
#include "truss/trussanalysis.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace trelicas::report {
namespace {

// The sheet's Portuguese words, installed for as long as it lives.
struct PortugueseWords
{
    // The member owner is constructed before this body runs, though it is declared below it, so it
    // can be handed over here.
    PortugueseWords() { installTranslations(owner, {QStringLiteral("pt-BR")}); }
    QObject owner;
};

using testing::PdfPage;
using testing::readPdf;

// Runs one catalogue model through the calculation and the design check and joins both into a
// sheet. Only the given model is calculated, which is why models.at(0) is that model whatever its
// number. Numbers are written with a decimal point, and the words follow the translation installed
// at the time of the call.
BuildSheet sheetFor(int model, const char *force)
{
    CalculationInput input;
    input.loadText = force;
    input.checkOnlyModel(model);
    const Calculation calculation = calculate(input, NumberSettings{}).value();
    const ModelEntry &entry = *modelNumbered(model);
    const DesignCheck check = checkDesign(entry, calculation.load).value();
    return buildSheetOf(calculation, check, failureLoads(calculation.models.at(0), calculation.load, check), ".",
                        translatedText);
}

// The words of one line of the page, left to right: those whose top is within a point.
QStringList lineAt(const PdfPage &page, double top)
{
    // The pointers lead into page.words and are used only within this call; the texts returned are
    // copies.
    std::vector<const testing::PdfWord *> words;
    for (const testing::PdfWord &word : page.words) {
        // The limit is strict: for a top of 100, a word at 100.9 is on the line and one at 101 is
        // not.
        if (std::abs(word.top - top) < 1) {
            words.push_back(&word);
        }
    }
    // Callers pick cells by index, so the order must come from the position on the page and not
    // from the order in which the reader lists the words.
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
        // A returned value means that the export failed. Every model writes to the same file name,
        // so the page has to be read before the next export replaces it.
        ASSERT_FALSE(exportBuildSheet(path, sheet).has_value());
        const PdfPage page = readPdf(path);
        ASSERT_TRUE(page.loaded);
        // The forces fill the first page; what the bench needs besides takes one more.
        EXPECT_LE(page.pageCount, 2);
        // 842 points is the height of an upright A4 page, 297 mm.
        EXPECT_EQ(page.height, 842);
        ASSERT_EQ(sheet.members.size(), model.table.members.size());
        for (const SheetMember &member : sheet.members) {
            const testing::PdfWord *name = page.find(QString::fromStdString(member.name));
            ASSERT_NE(name, nullptr) << member.name;
            // Any word at the name's height becomes a cell: 0 is the name, 1 the length, 3 the
            // table's strands and 5 the check's. Cells 2 and 4 are not compared here.
            const QStringList row = lineAt(page, name->top);
            ASSERT_GE(row.size(), 6) << member.name;
            EXPECT_EQ(row[1], QString::fromStdString(member.length));
            EXPECT_EQ(row[3], QString::fromStdString(member.tableStrands)) << member.name;
            EXPECT_EQ(row[5], QString::fromStdString(member.checkStrands)) << member.name;
            // Words beyond the sixth are the mark for missing strands, so a row must have them
            // exactly when the table gives fewer strands than the check.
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
    // This has to come before sheetFor, since the title and totals are translated while the sheet
    // is built.
    const PortugueseWords portuguese;
    const BuildSheet sheet = sheetFor(1, "10");
    EXPECT_EQ(sheet.title, "Folha de montagem - Modelo 1, carga de 10 kg");
    // Both totals follow from one gram a strand and 150 g of fixed weight: 97 + 150 = 247 and 111
    // + 150 = 261.
    EXPECT_EQ(sheet.tableTotals, "97 fios, 247 g");
    EXPECT_EQ(sheet.checkTotals, "111 fios, 261 g");
    EXPECT_EQ(sheet.tableFailure, "10.68 kg (D–F, F–H)");
    // Mirror members of one force and one count fail together.
    EXPECT_EQ(sheet.checkFailure, "5.55 kg (A–D, H–I)");
    // A–D and H–I: 18 strands by the table, 25 by the check.
    int short_ = 0;
    for (const SheetMember &member : sheet.members) {
        short_ += member.fewerByTheTable ? 1 : 0;
    }
    // The two short members account for the whole difference between the totals: 2 × (25 − 18) =
    // 14 = 111 − 97.
    EXPECT_EQ(short_, 2);
    EXPECT_EQ(sheet.nodes.size(), 10U);
}

} // namespace
} // namespace trelicas::report

namespace trelicas::report {
namespace {

// A Warren truss of `panels` panels of 27.5 cm, 20 cm high, and a node "Ação" hung below
// its first panel: 2 × panels + 2 nodes.
PlaneTruss warrenWithHanger(int panels)
{
    // Members refer to nodes by index, so the order of insertion matters: bottom nodes first, then
    // the tops, then the hanger. With 2 panels, B0 to B2 are 0 to 2, T0 and T1 are 3 and 4, and
    // "Ação" is 5. There are 4 × panels + 1 members, here 9, which is 2 × 6 − 3, the count of a
    // statically determinate truss.
    PlaneTruss truss;
    truss.name = "Warren";
    for (int i = 0; i <= panels; ++i) {
        truss.nodes.push_back({"B" + std::to_string(i), {27.5 * i, 0}});
    }
    for (int i = 0; i < panels; ++i) {
        truss.nodes.push_back({"T" + std::to_string(i), {27.5 * i + 13.75, 20}});
        // The panels + 1 bottom nodes are already in place, so the top of panel i comes i places
        // after them.
        const int top = panels + 1 + i;
        truss.members.push_back({i, i + 1});
        truss.members.push_back({i, top});
        truss.members.push_back({top, i + 1});
        // The last top node has no neighbour to its right. For the others the index top + 1 names
        // a node that the next turn of the loop adds.
        if (i + 1 < panels) {
            truss.members.push_back({top, top + 1});
        }
    }
    truss.nodes.push_back({"Ação", {13.75, -10}});
    const int hanger = static_cast<int>(truss.nodes.size()) - 1;
    truss.members.push_back({0, hanger});
    truss.members.push_back({hanger, 1});
    truss.pin = 0;
    truss.roller = panels;
    // For the even panel counts used here this is the middle bottom node: B1 for 2 panels, B5 for
    // 10, B12 for 24.
    truss.load = panels / 2;
    return truss;
}

TEST(BuildSheet, everyMemberTotalsAndFailureLoadsOfAnyTrussOnAsManyPagesAsNeeded)
{
    const PortugueseWords portuguese;
    QTemporaryDir folder;
    for (int panels : {2, 10, 24}) {
        SCOPED_TRACE(panels);
        const PlaneTruss truss = warrenWithHanger(panels);
        SheetInputs inputs;
        inputs.loadText = "10";
        inputs.translate = translatedText;
        inputs.fixedWeights = 150;
        const BuildSheet sheet = buildSheetOf(truss, analyseTruss(truss, 10).value(), inputs);
        const QString path = folder.filePath(QStringLiteral("folha.pdf"));
        ASSERT_FALSE(exportBuildSheet(path, sheet).has_value());
        const int pages = readPdf(path).pageCount;
        QStringList words;
        // Each page is read separately and its words are added to one list, so a member counts as
        // present on whichever page its row falls.
        for (int p = 0; p < pages; ++p) {
            const PdfPage page = readPdf(path, p);
            ASSERT_TRUE(page.loaded);
            for (const testing::PdfWord &word : page.words) {
                words << word.text;
                EXPECT_EQ(word.fontSize, std::round(word.fontSize)) << word.text.toStdString();
            }
        }
        for (const SheetMember &member : sheet.members) {
            EXPECT_TRUE(words.contains(QString::fromStdString(member.name))) << member.name;
        }
        // With one space between words, a phrase can be found although the reader gives it word by
        // word.
        const QString all = words.join(QLatin1Char(' '));
        EXPECT_TRUE(all.contains(QStringLiteral("Total pela regra publicada:")));
        EXPECT_TRUE(all.contains(QStringLiteral("Ponte montada com os fios da regra publicada")));
        // A truss that is not from the catalogue has no table column, so the words that speak of
        // the table must not appear.
        EXPECT_FALSE(all.contains(QStringLiteral("pela tabela")) || all.contains(QStringLiteral("fios da tabela")));
        // The member table passes the first page for the larger trusses only.
        QStringList firstPage;
        for (const testing::PdfWord &word : readPdf(path, 0).words) {
            firstPage << word.text;
        }
        const bool wholeTableOnFirstPage = std::ranges::all_of(sheet.members, [&](const SheetMember &member) {
            return firstPage.contains(QString::fromStdString(member.name));
        });
        // The equality works both ways: the 9 members of 2 panels must all be on the first page,
        // while the 41 of 10 panels and the 97 of 24 must run past it.
        EXPECT_EQ(!wholeTableOnFirstPage, panels >= 10);
    }
}

TEST(BuildSheet, nodeNamesInTheDrawingNeverOverlap)
{
    const PortugueseWords portuguese;
    QTemporaryDir folder;
    for (int panels : {2, 10, 24}) {
        SCOPED_TRACE(panels);
        const PlaneTruss truss = warrenWithHanger(panels);
        SheetInputs inputs;
        inputs.loadText = "10";
        inputs.translate = translatedText;
        const BuildSheet sheet = buildSheetOf(truss, analyseTruss(truss, 10).value(), inputs);
        const QString path = folder.filePath(QStringLiteral("folha.pdf"));
        ASSERT_FALSE(exportBuildSheet(path, sheet).has_value());
        const PdfPage page = readPdf(path);
        // "Barra" heads the member table and so marks the lower edge of the drawing. It is a
        // translated word, found only while the Portuguese words are installed.
        const testing::PdfWord *header = page.find(QStringLiteral("Barra"));
        ASSERT_NE(header, nullptr);
        std::vector<const testing::PdfWord *> names;
        for (const testing::PdfWord &word : page.words) {
            // Keeps what stands between the top 60 points of the page and the table's header,
            // which leaves the node names of the drawing.
            if (word.top < header->top && word.top > 60) {
                names.push_back(&word);
            }
        }
        // Without any names the loops below would compare nothing and the test would pass.
        ASSERT_FALSE(names.empty());
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                const auto *a = names[i];
                const auto *b = names[j];
                // Two boxes are apart when one ends before the other begins, across or down.
                // Touching is allowed: a name at 100 that is 12 wide is clear of one at 112, but
                // at 111 the two must be apart in height.
                const bool apart = a->left + a->width <= b->left || b->left + b->width <= a->left ||
                                   a->top + a->height <= b->top || b->top + b->height <= a->top;
                EXPECT_TRUE(apart) << a->text.toStdString() << " and " << b->text.toStdString();
            }
        }
    }
}

TEST(BuildSheet, nodeNamesAreWholeWhereTheyFit)
{
    const PortugueseWords portuguese;
    const PlaneTruss truss = warrenWithHanger(2);
    SheetInputs inputs;
    inputs.loadText = "10";
    inputs.translate = translatedText;
    const BuildSheet sheet = buildSheetOf(truss, analyseTruss(truss, 10).value(), inputs);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("folha.pdf"));
    ASSERT_FALSE(exportBuildSheet(path, sheet).has_value());
    const PdfPage page = readPdf(path);
    // In the drawing (above the table) every name appears whole, "Ação" too.
    const testing::PdfWord *header = page.find(QStringLiteral("Barra"));
    ASSERT_NE(header, nullptr);
    for (const SheetNode &node : sheet.nodes) {
        // The text must equal the whole name, so a shortened one does not count, and the limit on
        // height keeps a match in the tables below from standing in for the drawing.
        const auto named = std::find_if(page.words.begin(), page.words.end(), [&](const testing::PdfWord &w) {
            return w.text == QString::fromStdString(node.name) && w.top < header->top;
        });
        EXPECT_NE(named, page.words.end()) << node.name;
    }
}

// The workbench pages as a team reads them: each member's force in words beside its
// name, Model 3's disagreement marked on C–D and D–G alone, every node's coordinates, and
// the cut list's lengths.
TEST(BuildSheet, theWorkbenchSectionsReadBackRowByRow)
{
    const PortugueseWords portuguese;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("folha.pdf"));
    const BuildSheet sheet = sheetFor(3, "10");
    ASSERT_FALSE(exportBuildSheet(path, sheet).has_value());
    const int pages = readPdf(path).pageCount;
    // A member's name is on its table row and on its words row, in that order.
    std::vector<QStringList> rowsOf(sheet.members.size());
    std::vector<QStringList> nodeRows(sheet.nodes.size());
    QStringList everything;
    for (int p = 0; p < pages; ++p) {
        const PdfPage page = readPdf(path, p);
        for (const testing::PdfWord &word : page.words) {
            everything << word.text;
            for (std::size_t m = 0; m < sheet.members.size(); ++m) {
                // Names also occur further right or inside sentences; the left limit keeps only
                // those that begin a row. Rows are stored in reading order, which the index 1 used
                // further down depends on.
                if (word.text == QString::fromStdString(sheet.members[m].name) && word.left < 60) {
                    rowsOf[m] << lineAt(page, word.top).join(QLatin1Char(' '));
                }
            }
            for (std::size_t n = 0; n < sheet.nodes.size(); ++n) {
                const QStringList line = lineAt(page, word.top);
                bool number = false;
                if (word.text == QString::fromStdString(sheet.nodes[n].name) && word.left < 60 && line.size() > 1 &&
                    (line[1].toDouble(&number), number)) {
                    nodeRows[n] << line.join(QLatin1Char(' '));
                }
            }
        }
    }
    const QString all = everything.join(QLatin1Char(' '));
    for (const char *heading :
         {"Nós e ligações", "Tração e compressão", "Lista de corte, com fios inteiros de 25 cm"}) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(heading))) << heading;
    }
    // The check is repeated at the sheet's own 10 kg, so its members match the sheet's by index
    // and its forces by value.
    const DesignCheck check = checkDesign(*modelNumbered(3), 10).value();
    for (std::size_t m = 0; m < sheet.members.size(); ++m) {
        SCOPED_TRACE(sheet.members[m].name);
        ASSERT_EQ(rowsOf[m].size(), 2);
        const QString words = rowsOf[m][1];
        // A positive force is tension, a negative one compression, and exactly zero is written as
        // no force.
        const double statics = check.members[m].staticsForce;
        EXPECT_TRUE(words.startsWith(QString::fromStdString(sheet.members[m].name) +
                                     (statics > 0   ? QStringLiteral(" tração")
                                      : statics < 0 ? QStringLiteral(" compressão")
                                                    : QStringLiteral(" sem esforço"))))
            << words.toStdString();
        // Comparing the two truths catches a missing mark as well as one on a member whose signs
        // agree.
        EXPECT_EQ(words.contains(QStringLiteral("sinal: a tabela e a estática discordam")),
                  check.members[m].signDiffers())
            << words.toStdString();
    }
    const PlaneTruss &truss = modelTruss(*modelNumbered(3));
    for (std::size_t n = 0; n < truss.nodes.size(); ++n) {
        // One row for each node: a second would mean that some other line passed for a coordinate
        // row.
        ASSERT_EQ(nodeRows[n].size(), 1) << truss.nodes[n].name;
        const QStringList cells = nodeRows[n].front().split(QLatin1Char(' '));
        ASSERT_GE(cells.size(), 4);
        // 0.005 is the most that rounding to two decimals can take from a coordinate.
        EXPECT_NEAR(cells[1].toDouble(), truss.nodes[n].at.x, 0.005) << truss.nodes[n].name;
        EXPECT_NEAR(cells[2].toDouble(), truss.nodes[n].at.y, 0.005) << truss.nodes[n].name;
    }
    for (const SheetCut &cut : sheet.workbench.cuts) {
        // On the list, contains asks for a whole word, so a length of 7.50 is not satisfied by
        // 27.50.
        EXPECT_TRUE(everything.contains(QString::fromStdString(cut.length))) << cut.length;
    }
}

} // namespace
} // namespace trelicas::report

namespace trelicas::report {
namespace {

// Names from a file reach the page and its title escaped: no control character, and no
// bidi control that would turn the names around on the page or in a viewer's title bar.
TEST(BuildSheet, namesNeverPassControlOrBidiCharacters)
{
    // The names come from the shared helper, and the same helper's check judges the page, so the
    // two have to change together. No translation is installed, as only the names matter here.
    const PlaneTruss truss = testing::trussWithHostileNames();
    SheetInputs inputs;
    inputs.loadText = "10";
    const BuildSheet sheet = buildSheetOf(truss, analyseTruss(truss, 10).value(), inputs);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("folha.pdf"));
    ASSERT_FALSE(exportBuildSheet(path, sheet).has_value());
    testing::expectHostileNamesEscaped(readPdf(path));
}

} // namespace
} // namespace trelicas::report
