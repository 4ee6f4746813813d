// The build sheet's words, from its data: for each model and a team's truss, every length
// and force in the run's decimal separator and within half a cent of its value, the totals
// summed from the rows with the typed weights, the failure loads with their members, and
// each member drawn with the strands of the column that is built (the table's for a model,
// the published rule's for a team's truss), and which way the load acts; and those
// words on the page itself.
#include "pdfreader.h"
#include "platform/translations.h"
#include "report/buildsheetexport.h"
#include "tests/support/qtprinters.h"
#include "truss/calculation.h"
#include "truss/modelcatalogue.h"
#include "truss/numberformat.h"
#include "truss/trussfile.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>

namespace trelicas::report {
namespace {

// The sheet's Portuguese words, installed for as long as it lives.
struct PortugueseWords
{
    // Has to run before the sheet is built and exported, as the words are looked up then and not
    // when they are compared.
    PortugueseWords() { installTranslations(owner, {QStringLiteral("pt-BR")}); }
    QObject owner;
};

// A fixed-two text in the comma's form, read back.
double commaNumber(const std::string &text)
{
    // Digits, one comma and exactly two decimals. "12,34" and "-3,75" pass; "12,3", "12.34" and
    // "1.234,50" do not. Static, so that the pattern is compiled once for the many calls.
    static const std::regex form(R"(-?[0-9]+,[0-9]{2})");
    // An expectation and not an assertion, because gtest's assertions can only leave functions
    // that return nothing. After a mismatch the text is still converted, and stod throws if it
    // does not start with a number.
    EXPECT_TRUE(std::regex_match(text, form)) << text;
    std::string point = text;
    // Where the decimal mark is a point, stod would stop at the comma and read "12,34" as 12.
    std::replace(point.begin(), point.end(), ',', '.');
    return std::stod(point);
}

double lengthOf(const BuildSheet &sheet, const SheetMember &m)
{
    const SheetNode &a = sheet.nodes.at(static_cast<std::size_t>(m.from));
    const SheetNode &b = sheet.nodes.at(static_cast<std::size_t>(m.to));
    return std::hypot(b.at.x - a.at.x, b.at.y - a.at.y);
}

// The pointer to member picks which strand column is added up. Every text in it must be a number,
// as stoll throws on an empty one, so this does not suit the table's column of a sheet without a
// table.
long long sumOf(const BuildSheet &sheet, std::string SheetMember::*column)
{
    long long sum = 0;
    for (const SheetMember &m : sheet.members) {
        sum += std::stoll(m.*column);
    }
    return sum;
}

// "12,34 kg (A–D)", and which way the load acts where it acts upwards.
std::string failureWords(double load, const std::string &member, bool upward)
{
    // The direction is said in words after the member's name; a load that acts downwards gets no
    // such words.
    return formatFixed2(load, ",") + " kg (" + member + ")" + (upward ? ", para cima" : "");
}

// Model 1's sheet at 10 kg, in the run's decimal separator.
BuildSheet modelOneSheet(const std::string &separator)
{
    CalculationInput input;
    input.loadText = "10";
    input.checkOnlyModel(1);
    const Calculation calculation = calculate(input, NumberSettings{separator, ""}).value();
    const DesignCheck check = checkDesign(*modelNumbered(1), calculation.load).value();
    return buildSheetOf(calculation, check, failureLoads(calculation.models.at(0), calculation.load, check), separator,
                        translatedText);
}

// The words a reader of the written sheet sees, one space apart; nothing when it cannot
// be written or read.
std::optional<QString> wordsOnThePage(const BuildSheet &sheet)
{
    // The folder and the PDF are removed on return, by when the words are already in memory.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("folha.pdf"));
    // The export gives back an error or nothing, so a value here means that the sheet was not
    // written.
    if (exportBuildSheet(path, sheet)) {
        return std::nullopt;
    }
    const testing::PdfPage page = testing::readPdf(path);
    if (!page.loaded) {
        return std::nullopt;
    }
    QStringList all;
    for (const testing::PdfWord &word : page.words) {
        all << word.text;
    }
    // A phrase such as "4,267 kg por fio" comes back from the page as separate words; joined like
    // this it can be searched for as one text.
    return all.join(QLatin1Char(' '));
}

TEST(BuildSheetWords, aModelsSheetSaysItsRunInTheCommaForm)
{
    const PortugueseWords portuguese;
    for (int model : {1, 2, 3}) {
        for (const char *force : {"12,5", "-3,75"}) {
            SCOPED_TRACE("model " + std::to_string(model) + " at " + force);
            CalculationInput input;
            input.loadText = force;
            input.barWeightText = "120";
            input.pvcWeightText = "35";
            input.checkOnlyModel(model);
            const Calculation calculation = calculate(input, NumberSettings{",", "."}).value();
            const DesignCheck check = checkDesign(*modelNumbered(model), calculation.load).value();
            const FailureLoads failure = failureLoads(calculation.models.at(0), calculation.load, check);
            const BuildSheet sheet = buildSheetOf(calculation, check, failure, ",", translatedText);
            // The title gives the load's magnitude, as every other path's does; which way it
            // acts is a line of its own.
            const std::string magnitude = force[0] == '-' ? std::string(force + 1) : std::string(force);
            EXPECT_EQ(sheet.title,
                      "Folha de montagem - Modelo " + std::to_string(model) + ", carga de " + magnitude + " kg");
            ASSERT_EQ(sheet.members.size(), calculation.models.at(0).members.size());
            for (std::size_t i = 0; i < sheet.members.size(); ++i) {
                const SheetMember &m = sheet.members[i];
                const MemberResult &row = calculation.models.at(0).members[i];
                SCOPED_TRACE(m.name);
                EXPECT_EQ(m.name, memberName(*row.row));
                EXPECT_NEAR(commaNumber(m.length), lengthOf(sheet, m), 0.005 + 1e-9);
                EXPECT_NEAR(commaNumber(m.tableForce), row.esforco, 0.005 + 1e-9);
                EXPECT_NEAR(commaNumber(m.checkForce), check.members[i].staticsForce, 0.005 + 1e-9);
                EXPECT_EQ(m.tableStrands, std::to_string(row.barras));
                // Built by the table: drawn with its strands, marked where the check wants more.
                EXPECT_EQ(m.strands, row.barras);
                EXPECT_EQ(m.fewerByTheTable, row.barras < std::stoll(m.checkStrands));
            }
            const long long table = sumOf(sheet, &SheetMember::tableStrands);
            const long long checked = sumOf(sheet, &SheetMember::checkStrands);
            EXPECT_EQ(sheet.tableTotals, std::to_string(table) + " fios, " + std::to_string(table + 155) + " g");
            EXPECT_EQ(sheet.checkTotals, std::to_string(checked) + " fios, " + std::to_string(checked + 155) + " g");
            const bool upward = force[0] == '-';
            EXPECT_EQ(sheet.upward, upward);
            ASSERT_TRUE(failure.table && failure.check && check.analysis.failure);
            std::string byTheTable;
            for (const TrussMember *member : failure.table->members) {
                byTheTable += (byTheTable.empty() ? "" : ", ") + memberName(*member);
            }
            EXPECT_EQ(failure.table->members.front(), failure.table->member);
            EXPECT_EQ(sheet.tableFailure, failureWords(failure.table->load, byTheTable, upward));
            // Every member that fails at the load is named, the first to fail first.
            const auto failing = [&](const FailureLoad &bridge) {
                std::string names;
                for (const std::size_t member : bridge.members) {
                    names += (names.empty() ? "" : ", ") + sheet.members.at(member).name;
                }
                return names;
            };
            const FailureLoad &byTable = *check.analysis.tableStrandsFailure;
            EXPECT_EQ(sheet.members.at(byTable.member).name, memberName(*failure.check->member));
            EXPECT_EQ(sheet.checkFailure, failureWords(failure.check->load, failing(byTable), upward));
            const FailureLoad &published = *check.analysis.failure;
            EXPECT_EQ(sheet.publishedFailure, failureWords(published.load, failing(published), upward));
        }
    }
}

TEST(BuildSheetWords, aTeamsSheetSaysItsRunInTheCommaForm)
{
    const PortugueseWords portuguese;
    const Checked<TeamTruss> truss = readTrussFile(trussFileOf(*modelNumbered(2)), "modelo2.json");
    ASSERT_TRUE(truss.accepted());
    const PlaneTruss &description = truss.value().truss;
    for (double force : {12.5, -3.75}) {
        SCOPED_TRACE(force);
        const TrussAnalysis analysis = analyseTruss(description, force, truss.value().truss.strand).value();
        SheetInputs inputs;
        inputs.loadText = formatGeneral(std::fabs(force), ",");
        inputs.translate = translatedText;
        inputs.decimalSeparator = ",";
        inputs.fixedWeights = 155;
        const BuildSheet sheet = buildSheetOf(description, analysis, inputs);
        EXPECT_EQ(sheet.title, "Folha de montagem - Modelo 2, carga de " + inputs.loadText + " kg");
        EXPECT_FALSE(sheet.hasTable);
        ASSERT_EQ(sheet.members.size(), analysis.members.size());
        for (std::size_t i = 0; i < sheet.members.size(); ++i) {
            const SheetMember &m = sheet.members[i];
            SCOPED_TRACE(m.name);
            EXPECT_EQ(m.name, memberNameOf(description, i));
            EXPECT_NEAR(commaNumber(m.length), lengthOf(sheet, m), 0.005 + 1e-9);
            EXPECT_NEAR(commaNumber(m.checkForce), analysis.members[i].force, 0.005 + 1e-9);
            EXPECT_TRUE(m.tableForce.empty() && m.tableStrands.empty()); // no table
            // Built by the published rule: drawn with its strands.
            EXPECT_EQ(m.strands, std::stoll(m.checkStrands));
            EXPECT_EQ(m.strands, analysis.members[i].strands);
            EXPECT_FALSE(m.fewerByTheTable);
        }
        // A team's truss weighs its spaghetti by length: 25 cm sticks of 1 g, then 155 g.
        const long long total = sumOf(sheet, &SheetMember::checkStrands);
        double spaghetti = 0;
        for (const MemberAnalysis &member : analysis.members) {
            spaghetti += static_cast<double>(member.strands) * member.length;
        }
        EXPECT_EQ(sheet.checkTotals,
                  std::to_string(total) + " fios, " + formatFixed2(spaghetti / 25 + 155, ",") + " g");
        EXPECT_TRUE(sheet.tableTotals.empty() && sheet.tableFailure.empty() && sheet.checkFailure.empty());
        ASSERT_TRUE(analysis.failure.has_value());
        EXPECT_EQ(sheet.upward, force < 0);
        std::string failing;
        for (const std::size_t member : analysis.failure->members) {
            failing += (failing.empty() ? "" : ", ") + sheet.members.at(member).name;
        }
        EXPECT_EQ(sheet.members.at(analysis.failure->members.at(0)).name,
                  sheet.members.at(analysis.failure->member).name);
        EXPECT_EQ(sheet.publishedFailure, failureWords(analysis.failure->load, failing, force < 0));
    }
}

TEST(BuildSheetWords, theSummaryLinesStandOnThePage)
{
    const PortugueseWords portuguese;
    CalculationInput input;
    input.loadText = "12,5";
    input.barWeightText = "120";
    input.pvcWeightText = "35";
    input.checkOnlyModel(1);
    const Calculation calculation = calculate(input, NumberSettings{",", "."}).value();
    const DesignCheck check = checkDesign(*modelNumbered(1), calculation.load).value();
    const FailureLoads failure = failureLoads(calculation.models.at(0), calculation.load, check);
    const BuildSheet sheet = buildSheetOf(calculation, check, failure, ",", translatedText);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("folha.pdf"));
    ASSERT_EQ(exportBuildSheet(path, sheet), std::nullopt);
    const testing::PdfPage page = testing::readPdf(path);
    ASSERT_TRUE(page.loaded);
    QStringList all;
    for (const testing::PdfWord &word : page.words) {
        all << word.text;
    }
    const QString text = all.join(QLatin1Char(' '));
    for (const std::string &words :
         {sheet.tableTotals, sheet.checkTotals, sheet.tableFailure, sheet.checkFailure, sheet.publishedFailure}) {
        EXPECT_TRUE(text.contains(QString::fromStdString(words))) << words;
    }
    for (const SheetMember &m : sheet.members) {
        EXPECT_TRUE(text.contains(QString::fromStdString(m.length))) << m.length;
        EXPECT_TRUE(text.contains(QString::fromStdString(m.checkForce))) << m.checkForce;
    }
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[0-9]\\.[0-9]")))) << text.toStdString();
}

// The sheet's own words quote the table's buckling length and the published strand in the
// run's decimal separator, whatever the language.
TEST(BuildSheetWords, theRulesNumbersInTheRunsForm)
{
    struct NumbersCase
    {
        QStringList uiLanguages; // empty: no translation installed
        const char *separator;
        std::vector<const char *> onThePage;
        // A pattern for numbers with the separator that was not chosen. It wants a digit on both
        // sides, so the comma in "279056, r" passes as punctuation.
        const char *otherForm;
    };
    // Both languages with both separators, so that a separator taken from the language instead of
    // the run fails in two of the four cases.
    const NumbersCase cases[] = {
        {{}, ".", {"27.5 cm long", "279056, r = 0.09 cm;", "4.267 kg per strand", "than 27.5 cm"}, "[0-9],[0-9]"},
        {{}, ",", {"27,5 cm long", "279056, r = 0,09 cm;", "4,267 kg per strand", "than 27,5 cm"}, "[0-9]\\.[0-9]"},
        {{QStringLiteral("pt-BR")},
         ".",
         {"tivesse 27.5 cm", "279056, r = 0.09 cm;", "4.267 kg por fio", "que 27.5 cm"},
         "[0-9],[0-9]"},
        {{QStringLiteral("pt-BR")},
         ",",
         {"tivesse 27,5 cm", "279056, r = 0,09 cm;", "4,267 kg por fio", "que 27,5 cm"},
         "[0-9]\\.[0-9]"},
    };
    for (const NumbersCase &c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(QLatin1Char(',')).toStdString() + " with '" + c.separator + "'");
        // Lives for one turn of the loop, so the translations of one case are gone before the next
        // begins.
        QObject translators;
        if (!c.uiLanguages.isEmpty()) {
            // Returns how many translations were installed. With none the sheet would be in
            // English and the phrases below would fail for the wrong reason.
            ASSERT_GT(installTranslations(translators, c.uiLanguages), 0);
        }
        const BuildSheet sheet = modelOneSheet(c.separator);
        const std::optional<QString> text = wordsOnThePage(sheet);
        // Empty when the sheet could not be exported or read back.
        ASSERT_TRUE(text);
        for (const char *words : c.onThePage) {
            // The phrases are UTF-8 in the source and are decoded before the search.
            EXPECT_TRUE(text->contains(QString::fromUtf8(words))) << words << " in " << text->toStdString();
        }
        EXPECT_FALSE(text->contains(QRegularExpression(QString::fromUtf8(c.otherForm)))) << text->toStdString();
    }
}

// The sheet speaks the reader's language: English, the language it is written in, where
// no translation is installed, and the same Portuguese words as ever under pt_BR.
TEST(BuildSheetWords, areEnglishWithoutATranslationAndPortugueseWithPtBr)
{
    struct Language
    {
        QStringList uiLanguages; // empty: no translation installed
        std::string title;
        // A pattern for the whole of a totals text; the counts are left open, as only the words
        // around them matter here.
        const char *totals;
        std::vector<const char *> onThePage;
        // Words of the other language, which would show a text that was left untranslated or
        // translated where it should not be.
        std::vector<const char *> notOnThePage;
    };
    // "Modelo 1" stands in both titles: the model's name stays as it is while the words around it
    // change.
    const std::vector<Language> languages{
        {{},
         "Build sheet - Modelo 1, load of 10 kg",
         "^[0-9]+ strands, [0-9]+ g$",
         {"Member", "Length (cm)", "Total by the table:", "strands short", "What the columns say."},
         {"Barra", "fios", "Folha", "Ponte"}},
        {{QStringLiteral("pt-BR")},
         "Folha de montagem - Modelo 1, carga de 10 kg",
         "^[0-9]+ fios, [0-9]+ g$",
         {"Barra", "Compr. (cm)", "Total pela tabela:", "faltam fios", "O que as colunas dizem."},
         {"Member", "strands", "Bridge", "Total by"}},
    };
    for (const Language &language : languages) {
        SCOPED_TRACE(language.title);
        // As this is made anew in each turn, the English case runs with no translation of this
        // test's own installed.
        QObject translators;
        if (!language.uiLanguages.isEmpty()) {
            ASSERT_GT(installTranslations(translators, language.uiLanguages), 0);
        }
        // The same separator for both languages, so that the language is all that differs between
        // the two sheets.
        const BuildSheet sheet = modelOneSheet(".");
        EXPECT_EQ(sheet.title, language.title);
        EXPECT_TRUE(std::regex_match(sheet.tableTotals, std::regex(language.totals))) << sheet.tableTotals;
        EXPECT_TRUE(std::regex_match(sheet.checkTotals, std::regex(language.totals))) << sheet.checkTotals;
        const std::optional<QString> text = wordsOnThePage(sheet);
        ASSERT_TRUE(text);
        for (const char *words : language.onThePage) {
            EXPECT_TRUE(text->contains(QString::fromUtf8(words))) << words;
        }
        // Searched for as parts of the text, so they are found inside longer words too.
        for (const char *words : language.notOnThePage) {
            EXPECT_FALSE(text->contains(QString::fromUtf8(words))) << words;
        }
    }
}

} // namespace
} // namespace trelicas::report
