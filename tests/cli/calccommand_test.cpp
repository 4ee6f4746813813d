/*
 * Tests the trelicas-calc command from its arguments to its exit status, its two output streams
 * and the files it writes. A test builds an argument list, runs it through calc, runCalc or
 * QProcess, and compares what comes back; the process tests cover what depends on a real process,
 * such as the environment, the locale and the output device. Status 0 means an answer, 1 a value
 * or file refused for its content, and 2 a command line refused as such. Expected figures are
 * either constants or the result of a second run, so that a sweep, a check and an exported truss
 * must agree. Files that the runs write go to temporary folders owned by the single test, so no
 * test depends on another having run first.
 */
#include "calcrun.h"
#include "cli/calccommand.h"
#include "tests/support/files.h"
#include "tests/support/qtprinters.h"
#include "truss/modelcatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>

namespace trelicas {
namespace {

using testing::args;
using testing::calc;
using testing::CalcRun;
using testing::ProcessRun;
using testing::runCalc;

// A–D carries 10 ÷ 1.41 = 7.092, printed as e=-7.09. The weight is one gram a strand plus the
// default bar and PVC weights: 97 + 100 + 50 = 247.
TEST(CalcCommand, printsTheTableWithTotals)
{
    const CalcRun run = calc(args({"--model", "1", "--force", "10"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("A–D"), std::string::npos);
    EXPECT_NE(run.out.find("e=-7.09"), std::string::npos);
    // English under the tests' C.UTF-8; speaksTheLanguageOfTheLocale checks the Portuguese.
    EXPECT_NE(run.out.find("Strand total: 97\n"), std::string::npos);
    EXPECT_NE(run.out.find("Total weight (g): 247\n"), std::string::npos);
}

TEST(CalcCommand, tableColumnsNeverTouch)
{
    // A 19-character force text: its column widens so two spaces still stand before b=.
    const CalcRun run = calc(args({"--model", "1", "--force", "29990.68211123179"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // The typed 29990.68211123179 comes out rounded to fifteen significant digits,
    // 29990.6821112318, and with "e=-" before it fills the 19 characters.
    EXPECT_NE(run.out.find("e=-29990.6821112318  b=1114"), std::string::npos) << run.out;
    std::size_t from = 0;
    // Visits each force cell of the table. The first space after e= ends the cell's text, and the
    // character after it must be a space too; a single space would mean the text had reached the
    // next column. Moving from to that space keeps the next search from finding the same cell
    // again.
    while ((from = run.out.find("e=", from)) != std::string::npos) {
        const std::size_t end = run.out.find(' ', from);
        EXPECT_EQ(run.out.compare(end, 2, "  "), 0) << run.out.substr(from, 40);
        from = end;
    }
}

TEST(CalcCommand, refusedInputGoesToStandardErrorAndJson)
{
    // The trailing space in "50 " must not be trimmed away: the text is refused as typed, and the
    // message quotes it so that the space can be seen. With --json the same message goes to both
    // streams, as plain text on standard error and as an object with the single key error on
    // standard output. A script reading only the JSON therefore still learns why it got no answer.
    const CalcRun run = calc(args({"--model", "2", "--force", "10", "--pvc", "50 ", "--json"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "\"50 \" is an invalid integer\n");
    EXPECT_EQ(run.out, "{\"error\":\"\\\"50 \\\" is an invalid integer\"}\n");
    // Without --json a refusal leaves standard output empty, so a caller that redirects it never
    // takes an error for a table.
    const CalcRun plain = calc(args({"--model", "2", "--force", "x"}));
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(plain.err, "\"x\" is an invalid float\n");
    EXPECT_TRUE(plain.out.empty());
}

TEST(CalcCommand, separatorsFromTheOptions)
{
    // The decimal separator governs reading and writing alike: "12,5" is accepted as a number
    // here, and the first report entry gives the force back with its comma.
    const CalcRun run = calc(
        args({"--model", "1", "--force", "12,5", "--decimal-separator", ",", "--thousands-separator", ".", "--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(json[QStringLiteral("report")].toArray()[0].toString(), QStringLiteral("12,5"));
}

TEST(CalcCommand, usageErrorsExitWithTwo)
{
    // Each list breaks one rule of the command line: no model, no force, a number outside the
    // catalogue, an unknown option, a stray argument, an empty decimal separator, or a --template
    // or --paper combined or valued in a way that is not taken. None of them depends on the truss
    // mathematics, hence status 2 and not 1.
    const std::initializer_list<const char *> cases[] = {
        {"--force", "10"},
        {"--model", "1"},
        {"--model", "BEYOND", "--force", "10"},
        {"--model", "12", "--force", "10"},
        {"--model", "1", "--force", "10", "--colour"},
        {"--model", "1", "--force", "10", "extra"},
        {"--model", "1", "--force", "10", "--decimal-separator", ""},
        {"--model", "1", "--force", "10", "--paper", "a4"},
        {"--model", "1", "--force", "10", "--template", "molde.pdf", "--paper", "a5"},
        {"--model", "1", "--force", "10", "--template", "molde.png"},
        {"--model", "1", "--sweep", "1:2:1", "--template", "molde.pdf"},
        {"--force", "10", "--template", "molde.pdf"},
    };
    for (const auto &c : cases) {
        // BEYOND stands in the table for a number that is known only from the catalogue at run
        // time, so adding a model does not turn this refusal into a valid run. The other lists do
        // not contain the word and pass through unchanged.
        const CalcRun run = calc(args(c).replaceInStrings(QStringLiteral("BEYOND"), testing::beyondTheCatalogue()));
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("trelicas-calc: "), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(CalcCommand, theModelRangeIsTheCatalogues)
{
    // Every catalogue number is a model, the next one is refused, and both the refusal
    // and the help give the catalogue's numbers.
    QString numbers;
    // Joins the numbers as the messages do: nothing before the first, " or " before the last, ", "
    // before the others. With three entries numbered 1, 2 and 3 the steps give "1", then "1, 2",
    // then "1, 2 or 3". The test for i == 0 comes first, so a catalogue of one entry would give
    // the bare number without " or ".
    for (std::size_t i = 0; i < modelCatalogue.size(); ++i) {
        const char *before = i == 0 ? "" : i + 1 == modelCatalogue.size() ? " or " : ", ";
        numbers += QString::fromUtf8(before) + QString::number(modelCatalogue[i].number);
    }
    const QString m = QStringLiteral("--model");
    const QString f = QStringLiteral("--force");
    for (const ModelEntry &entry : modelCatalogue) {
        const CalcRun run = calc({m, QString::number(entry.number), f, QStringLiteral("10")});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(run.out.empty());
    }
    const QString beyond = testing::beyondTheCatalogue();
    const CalcRun refused = calc({m, beyond, f, QStringLiteral("10")});
    EXPECT_EQ(refused.status, 2);
    // Only the first line is compared, because a usage error is followed by a hint line that
    // begins with "Try". The range in the message starts with 0, which is not a catalogue entry
    // but is accepted by --model.
    EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')),
              QStringLiteral("trelicas-calc: --model takes 0, %1, not '%2'").arg(numbers, beyond).toStdString());
    // Model 0 passes the range test yet has no truss to analyse, so --check must refuse it
    // separately, and its message lists the catalogue's numbers without the 0.
    const CalcRun check = calc({m, QStringLiteral("0"), f, QStringLiteral("10"), QStringLiteral("--check")});
    EXPECT_NE(check.err.find(QStringLiteral("--check needs a model: %1").arg(numbers).toStdString()), std::string::npos)
        << check.err;
    const CalcRun help = calc({QStringLiteral("--help")});
    EXPECT_NE(help.out.find(QStringLiteral("Truss model: %1 (0 for none checked).").arg(numbers).toStdString()),
              std::string::npos);
}

TEST(CalcCommand, conflictingOptionsAreRefusedNamingBoth)
{
    QTemporaryDir folder;
    const QString truss = folder.filePath(QStringLiteral("ponte.json"));
    // The truss file has to exist with real content, since several cases below aim an output at it
    // and the test ends by comparing its bytes.
    ASSERT_EQ(calc({QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--export-truss"), truss}).status,
              0);
    const QString out = folder.filePath(QStringLiteral("out.pdf"));
    // The same file as out under another spelling. Comparing the two arguments as plain text would
    // find them different and let one output overwrite the other; the folder sub is created so
    // that the path also resolves on disk.
    const QString alias = folder.filePath(QStringLiteral("sub/../out.pdf"));
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    // Each entry of named must occur somewhere in standard error. For a pair of options these are
    // the two option names; the format cases give the refused suffix as the second entry, and the
    // given-twice cases give whole phrases or both of the values typed.
    struct ConflictCase
    {
        const char *name;
        QStringList arguments;
        QStringList named; // both options the message names
    };
    const QString m = QStringLiteral("--model");
    const QString e = QStringLiteral("--export-truss");
    const QString x = folder.filePath(QStringLiteral("x.json"));
    const QString y = folder.filePath(QStringLiteral("y.pdf"));
    // The cases fall into four groups: options that exclude or require each other, two paths that
    // lead to one file, an output format that cannot be written, and an option given twice. The
    // last case types --bar 100, which equals the default, and then --bar=7, so a repeat must be
    // noticed from the arguments themselves and not from a value that differs from the default.
    const ConflictCase cases[] = {
        {"export with a sheet",
         {m, QStringLiteral("1"), e, x, QStringLiteral("--sheet"), y},
         {e, QStringLiteral("--sheet")}},
        {"export with a report",
         {m, QStringLiteral("1"), e, x, QStringLiteral("--pdf"), y},
         {e, QStringLiteral("--pdf")}},
        {"export with the check",
         {m, QStringLiteral("1"), e, x, QStringLiteral("--check")},
         {e, QStringLiteral("--check")}},
        {"export with JSON", {m, QStringLiteral("1"), e, x, QStringLiteral("--json")}, {e, QStringLiteral("--json")}},
        {"export with a weight",
         {m, QStringLiteral("1"), e, x, QStringLiteral("--bar"), QStringLiteral("7")},
         {e, QStringLiteral("--bar")}},
        {"report and sheet to one file",
         {m, QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--pdf"), out,
          QStringLiteral("--sheet"), alias},
         {QStringLiteral("--pdf"), QStringLiteral("--sheet")}},
        {"template and sheet to one file",
         {m, QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--template"), out,
          QStringLiteral("--sheet"), alias},
         {QStringLiteral("--sheet"), QStringLiteral("--template")}},
        {"the template over the truss file",
         {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("10"),
          QStringLiteral("--template"), truss},
         {QStringLiteral("--truss"), QStringLiteral("--template")}},
        {"the sheet over the truss file",
         {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--sheet"),
          truss},
         {QStringLiteral("--truss"), QStringLiteral("--sheet")}},
        {"the lighter truss and the sheet to one file",
         {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("10"),
          QStringLiteral("--optimize"), QStringLiteral("--output"), y, QStringLiteral("--sheet"), y},
         {QStringLiteral("--output"), QStringLiteral("--sheet")}},
        {"the lighter truss over the truss file",
         {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("10"),
          QStringLiteral("--optimize"), QStringLiteral("--output"), truss},
         {QStringLiteral("--truss"), QStringLiteral("--output")}},
        {"a JPEG plot",
         {m, QStringLiteral("1"), QStringLiteral("--sweep"), QStringLiteral("1:2:1"), QStringLiteral("--plot"),
          folder.filePath(QStringLiteral("x.jpg"))},
         {QStringLiteral("--plot"), QStringLiteral(".jpg")}},
        {"an SVG plot",
         {m, QStringLiteral("1"), QStringLiteral("--sweep"), QStringLiteral("1:2:1"), QStringLiteral("--plot"),
          folder.filePath(QStringLiteral("x.svg"))},
         {QStringLiteral("--plot"), QStringLiteral(".svg")}},
        {"a PNG sheet",
         {m, QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--sheet"),
          folder.filePath(QStringLiteral("s.png"))},
         {QStringLiteral("--sheet"), QStringLiteral(".png")}},
        {"both separators a comma",
         {m, QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
          QStringLiteral("--decimal-separator"), QStringLiteral(","), QStringLiteral("--thousands-separator"),
          QStringLiteral(",")},
         {QStringLiteral("--decimal-separator"), QStringLiteral("--thousands-separator")}},
        {"CSV and JSON",
         {m, QStringLiteral("1"), QStringLiteral("--sweep"), QStringLiteral("1:2:1"), QStringLiteral("--csv"),
          QStringLiteral("--json")},
         {QStringLiteral("--csv"), QStringLiteral("--json")}},
        {"a sweep and a force",
         {m, QStringLiteral("1"), QStringLiteral("--sweep"), QStringLiteral("1:2:1"), QStringLiteral("--force"),
          QStringLiteral("3")},
         {QStringLiteral("--sweep"), QStringLiteral("--force")}},
        {"CSV without a sweep",
         {m, QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("3"), QStringLiteral("--csv")},
         {QStringLiteral("--csv"), QStringLiteral("--sweep")}},
        // An option given twice would keep only its last value.
        {"two reports",
         {m, QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--pdf"), out,
          QStringLiteral("--pdf"), y},
         {QStringLiteral("--pdf is given twice"), out, y}},
        {"two exports", {m, QStringLiteral("1"), e, x, e, y}, {QStringLiteral("--export-truss is given twice"), x, y}},
        {"two forces",
         {m, QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("1"), QStringLiteral("--force"),
          QStringLiteral("2")},
         {QStringLiteral("--force is given twice: '1' and '2'")}},
        {"two decimal separators",
         {m, QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
          QStringLiteral("--decimal-separator"), QStringLiteral(","), QStringLiteral("--decimal-separator"),
          QStringLiteral(".")},
         {QStringLiteral("--decimal-separator is given twice")}},
        {"one model twice",
         {m, QStringLiteral("1"), m, QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10")},
         {QStringLiteral("--model is given twice")}},
        {"a weight with its default typed again",
         {m, QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--bar"),
          QStringLiteral("100"), QStringLiteral("--bar=7")},
         {QStringLiteral("--bar is given twice: '100' and '7'")}},
    };
    // Reads the truss file's bytes before any case runs. Doing it inside a lambda closes the file
    // again at once, so no handle is open while the commands below are told to write to that path.
    const QByteArray trussBefore = [&] {
        QFile file(truss);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    for (const ConflictCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A conflict must be found before any work is done, which is why standard output is
        // required to be empty here and the output files are looked for after the loop.
        const CalcRun run = calc(c.arguments);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_TRUE(run.out.empty());
        for (const QString &named : c.named) {
            EXPECT_NE(run.err.find(named.toStdString()), std::string::npos) << run.err;
        }
    }
    // Nothing was written, and the truss file is as it was.
    for (const QString &written :
         {x, y, out, folder.filePath(QStringLiteral("x.jpg")), folder.filePath(QStringLiteral("s.png"))}) {
        EXPECT_FALSE(QFile::exists(written)) << written.toStdString();
    }
    QFile file(truss);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), trussBefore);
    // A plot or sheet named for its format, in any case, is written.
    const QString upper = folder.filePath(QStringLiteral("PLOT.PNG"));
    EXPECT_EQ(calc({m, QStringLiteral("1"), QStringLiteral("--sweep"), QStringLiteral("1:2:1"),
                    QStringLiteral("--plot"), upper})
                  .status,
              0);
    EXPECT_TRUE(QFile::exists(upper));
    // A switch given twice means what it means once; --fixed's nodes add up (OptimizeCommand).
    EXPECT_EQ(calc(args({"--model", "1", "--force", "10", "--json", "--check", "--json"})).status, 0);
}

TEST(CalcCommand, csvFieldsAreQuotedWhereTheSeparatorNeedsIt)
{
    struct CsvCase
    {
        const char *separator;
        const char *sweep;
        const char *secondLine;
        char field; // what separates the fields: ';' where the decimals take the comma
    };
    // The sweep is typed with the separator under test and must come back in the first field. With
    // a double quote as the separator, 0"5 holds the CSV quote character, so the field is wrapped
    // in quotes and the inner one doubled: "0""5". With ; the fields stay separated by commas and
    // need no quotes.
    const CsvCase cases[] = {
        {".", "0.5:1:0.5", "0.5,", ','},
        {",", "0,5:1:0,5", "0,5;", ';'},
        {"\"", "0\"5:1:0\"5", "\"0\"\"5\",", ','},
        {";", "0;5:1:0;5", "0;5,", ','},
    };
    for (const CsvCase &c : cases) {
        SCOPED_TRACE(c.separator);
        const CalcRun run = calc(args({"--model", "1", "--sweep", c.sweep, "--csv", "--decimal-separator", c.separator,
                                       "--thousands-separator", ""}));
        ASSERT_EQ(run.status, 0) << run.err;
        // The first line is the header, so the row for the first load starts just after the first
        // line break.
        const std::size_t second = run.out.find('\n') + 1;
        EXPECT_EQ(run.out.compare(second, std::strlen(c.secondLine), c.secondLine), 0) << run.out;
        // Every line has the header's seven fields once the quoted ones are read.
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            int fields = 1;
            bool quoted = false;
            // Counts the fields as a CSV reader would: a separator counts only outside quotes, and
            // n separators make n + 1 fields, hence the start at 1. A doubled quote switches the
            // state off and on again, so it leaves the reader inside the field. In "0""5", the
            // state goes on, off, on, off, and the comma after it is counted.
            for (const char ch : line) {
                quoted = ch == '"' ? !quoted : quoted;
                fields += (ch == c.field && !quoted) ? 1 : 0;
            }
            EXPECT_EQ(fields, 7) << line;
        }
    }
}

TEST(CalcCommand, helpAndVersion)
{
    const CalcRun help = calc(args({"--help"}));
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--force <TEXT>"), std::string::npos);
    const CalcRun version = calc(args({"--version"}));
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix; the same form is used throughout the file. The version number after the name is
    // left open, so a release does not break the test.
    EXPECT_EQ(version.out.rfind("trelicas-calc ", 0), 0U);
}

TEST(CalcCommand, helpAllIsTheHelp)
{
    const CalcRun help = calc(args({"--help"}));
    // The help has to mention --help-all, so the option offered to the reader is the one compared
    // below. Requiring identical text keeps it from listing anything that --help leaves out.
    ASSERT_NE(help.out.find("--help-all"), std::string::npos);
    const CalcRun all = calc(args({"--help-all"}));
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, help.out);
}

TEST(CalcCommand, separatorsMustBeOneCharacterOutsideNumbers)
{
    struct SeparatorCase
    {
        const char *option;
        const char *value;
        int status;
    };
    // The two options follow different rules. A decimal separator must be exactly one character
    // that cannot be part of a number, so digits, signs, e and E are out, and so are spaces. A
    // thousands separator may be a space, also a no-break one, or empty for no grouping, but not a
    // tab. Length is counted in characters and not bytes: U+066B takes two bytes in UTF-8 and
    // U+202F three, and both are accepted.
    const SeparatorCase cases[] = {
        {"--decimal-separator", ",", 0},        {"--decimal-separator", "\u066b", 0},
        {"--decimal-separator", "1", 2},        {"--decimal-separator", "-", 2},
        {"--decimal-separator", "+", 2},        {"--decimal-separator", "e", 2},
        {"--decimal-separator", "E", 2},        {"--decimal-separator", "$", 2},
        {"--decimal-separator", " ", 2},        {"--decimal-separator", "\u00a0", 2},
        {"--decimal-separator", ",,", 2},       {"--thousands-separator", ",", 0},
        {"--thousands-separator", "", 0},       {"--thousands-separator", " ", 0},
        {"--thousands-separator", "\u00a0", 0}, {"--thousands-separator", "\u202f", 0},
        {"--thousands-separator", "\t", 2},     {"--thousands-separator", "7", 2},
        {"--thousands-separator", "ab", 2},
    };
    for (const SeparatorCase &c : cases) {
        SCOPED_TRACE(std::string(c.option) + " '" + c.value + "'");
        const CalcRun run = calc(args({"--model", "1", "--force", "10", c.option, c.value}));
        EXPECT_EQ(run.status, c.status) << run.err;
        // The refusal must begin with the option at fault, so that a user who set both separators
        // knows which one to change.
        if (c.status == 2) {
            EXPECT_EQ(run.err.rfind(std::string("trelicas-calc: ") + c.option, 0), 0U) << run.err;
        }
    }
}

// For A–D the table and the statics disagree twice: 10 ÷ 1.41 = 7.09 against 10 ÷ √2 = 7.07, and a
// length of 27.5 cm against the true 27.5 × √2 = 38.89 cm. The longer length raises the count from
// 18 to 25. H–I, its mirror image, gains the same 7, so the total goes from 97 to 97 + 14 = 111.
TEST(CalcCommandCheck, showsTheStaticsBesideTheTable)
{
    const CalcRun run = calc(args({"--model", "1", "--force", "10", "--check"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("8   A–D            38.89         -7.09       18           -7.07       25  *\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Strand total: table 97, check 111\n"), std::string::npos);
    EXPECT_NE(run.out.find("Total weight (g): table 247, check 261\n"), std::string::npos);
    // In Model 3 the table has C–D in compression with 19 strands while the statics find it in
    // tension. Tension needs only 8.50 ÷ 4.267 = 1.99, so 2 strands. The word "sign" after the
    // star marks that the direction of the force differs and not just the count.
    const CalcRun model3 = calc(args({"--model", "3", "--force", "10", "--check"}));
    EXPECT_NE(model3.out.find("9   C–D            34.00         -8.50       19            8.50        2  * sign\n"),
              std::string::npos)
        << model3.out;
}

TEST(CalcCommandCheck, jsonRowsAndTotals)
{
    const CalcRun run = calc(args({"--model", "3", "--force", "10", "--check", "--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(json[QStringLiteral("strandTotal")].toInt(), 135);
    // Thirteen rows, one per member, in the table's order: the row printed as number 9 is element
    // 8 here. The JSON writes the member with a plain hyphen, C-D, where the table uses an en
    // dash, so a script can match it in ASCII.
    const QJsonArray rows = json[QStringLiteral("check")].toArray();
    ASSERT_EQ(rows.size(), 13);
    const QJsonObject cd = rows[8].toObject();
    EXPECT_EQ(cd[QStringLiteral("member")].toString(), QStringLiteral("C-D"));
    EXPECT_NEAR(cd[QStringLiteral("length")].toDouble(), 34.0, 0.01);
    EXPECT_EQ(cd[QStringLiteral("tableStrands")].toInt(), 19);
    EXPECT_EQ(cd[QStringLiteral("checkStrands")].toInt(), 2);
    EXPECT_TRUE(cd[QStringLiteral("differs")].toBool());
    EXPECT_TRUE(cd[QStringLiteral("signDiffers")].toBool());
    // Both weights are the strand totals plus the default 150 g of bar and PVC: 135 + 150 = 285
    // and 111 + 150 = 261.
    const QJsonObject totals = json[QStringLiteral("checkTotals")].toObject();
    EXPECT_EQ(totals[QStringLiteral("tableStrands")].toInt(), 135);
    EXPECT_EQ(totals[QStringLiteral("tableWeight")].toInt(), 285);
    EXPECT_EQ(totals[QStringLiteral("checkStrands")].toInt(), 111);
    EXPECT_EQ(totals[QStringLiteral("checkWeight")].toInt(), 261);
}

// Both failure loads are for a bridge built with the table's strand counts, and only the way of
// judging it differs. By the table's own figures it holds to 10.68 kg, a little above the 10 kg
// asked for. By the true lengths A–D and H–I, with 18 strands where 25 are needed, give way at
// 5.55 kg, so the bridge would not carry its design load.
TEST(CalcCommandCheck, predictsTheFailureLoadBothWays)
{
    const CalcRun text = calc(args({"--model", "1", "--force", "10", "--check"}));
    ASSERT_EQ(text.status, 0) << text.err;
    // Model 1 is symmetric: each member fails with its mirror image.
    EXPECT_NE(text.out.find("Failure load (kg), built with the table's strands: table 10.68 (D–F, F–H), check 5.55 "
                            "(A–D, H–I)\n"),
              std::string::npos)
        << text.out;
    const CalcRun json = calc(args({"--model", "1", "--force", "10", "--check", "--json"}));
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    const QJsonObject failure = document[QStringLiteral("failureLoad")].toObject();
    // The JSON gives the load as an unrounded number, 10.677 where the text prints 10.68. The key
    // member holds the first of the failing members and members holds all that fail together,
    // which is why both are checked.
    EXPECT_NEAR(failure[QStringLiteral("table")][QStringLiteral("load")].toDouble(), 10.677, 0.001);
    EXPECT_EQ(failure[QStringLiteral("table")][QStringLiteral("member")].toString(), QStringLiteral("D-F"));
    EXPECT_NEAR(failure[QStringLiteral("check")][QStringLiteral("load")].toDouble(), 5.547, 0.001);
    EXPECT_EQ(failure[QStringLiteral("check")][QStringLiteral("member")].toString(), QStringLiteral("A-D"));
    EXPECT_EQ(failure[QStringLiteral("table")][QStringLiteral("members")].toArray(),
              (QJsonArray{QStringLiteral("D-F"), QStringLiteral("F-H")}));
    EXPECT_EQ(failure[QStringLiteral("check")][QStringLiteral("members")].toArray(),
              (QJsonArray{QStringLiteral("A-D"), QStringLiteral("H-I")}));
    // Each member row carries its force as a number beside its text.
    const QJsonObject ad = document[QStringLiteral("members")].toArray()[7].toObject();
    // The tolerance is tight enough to tell the table's divisor from the exact one: 10 ÷ 1.41 is
    // 7.0922 and 10 ÷ √2 is 7.0711. Putting √2 into the table's rule would fail here even where
    // the rounded count stays the same.
    EXPECT_NEAR(ad[QStringLiteral("force")].toDouble(), -10 / 1.41, 1e-12);
    EXPECT_EQ(ad[QStringLiteral("forceText")].toString(), QStringLiteral("e=-7.09"));
}

TEST(CalcCommandCheck, exactTensionBoundariesTakeThePublishedCount)
{
    // F ÷ 2 is a whole number of 4.267 kg strands: 1, 2 and 4, not one more.
    const std::pair<const char *, int> cases[] = {{"8.534", 1}, {"17.068", 2}, {"34.136", 4}};
    for (const auto &[force, strands] : cases) {
        SCOPED_TRACE(force);
        const CalcRun run = calc(args({"--model", "1", "--force", force, "--check", "--json"}));
        const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
        const QJsonArray rows = document[QStringLiteral("check")].toArray();
        for (int row : {1, 2, 3, 4}) { // the bottom chord
            EXPECT_EQ(rows[row].toObject()[QStringLiteral("checkStrands")].toInt(), strands) << row;
        }
        // The total guards the other members as well: one strand too many in each of the four
        // chord members alone would make it 103.
        if (std::string(force) == "8.534") {
            EXPECT_EQ(document[QStringLiteral("checkTotals")][QStringLiteral("checkStrands")].toInt(), 99);
        }
    }
}

TEST(CalcCommandCheck, zeroMembersHaveNoForceAtAll)
{
    for (const char *model : {"1", "2", "3"}) {
        for (const char *force : {"10", "0", "-3.7"}) {
            SCOPED_TRACE(std::string(model) + " at " + force);
            const CalcRun run = calc(args({"--model", model, "--force", force, "--check", "--json"}));
            const QJsonArray rows =
                QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object()[QStringLiteral("check")].toArray();
            for (const QJsonValue &row : rows) {
                // Solving the joint equations in floating point can leave a residue such as 1e-16
                // in a member that carries nothing, or a negative zero that prints with a minus
                // sign. Each force must therefore be a positive zero or clearly larger than
                // rounding noise. The sign bit is read because -0.0 == 0 is true, so a comparison
                // would not see the difference.
                const double statics = row.toObject()[QStringLiteral("staticsForce")].toDouble();
                EXPECT_TRUE(statics == 0 ? !std::signbit(statics) : std::fabs(statics) > 1e-9) << statics;
            }
        }
    }
}

TEST(CalcCommandTruss, aTeamsOwnTrussInAndItsSizingOut)
{
    QTemporaryDir folder;
    const QString exported = folder.filePath(QStringLiteral("modelo1.json"));
    ASSERT_EQ(calc({QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--export-truss"), exported}).status,
              0);
    const QString sheet = folder.filePath(QStringLiteral("folha.pdf"));
    // The exported file goes back in through --truss. A team's truss is sized by the check's rule
    // and not by the table's, so the same Model 1 that gives 97 strands with --model gives 111
    // here.
    const CalcRun run = calc({QStringLiteral("--truss"), exported, QStringLiteral("--force"), QStringLiteral("10"),
                              QStringLiteral("--json"), QStringLiteral("--sheet"), sheet});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(json[QStringLiteral("truss")].toString(), QStringLiteral("Modelo 1"));
    // The check's strands: A–D and H–I take 25, so 111 in all.
    EXPECT_EQ(json[QStringLiteral("strandTotal")].toInt(), 111);
    const QJsonObject ad = json[QStringLiteral("members")].toArray()[7].toObject();
    EXPECT_EQ(ad[QStringLiteral("member")].toString(), QStringLiteral("A-D"));
    EXPECT_EQ(ad[QStringLiteral("strands")].toInt(), 25);
    EXPECT_NEAR(ad[QStringLiteral("length")].toDouble(), 38.89, 0.01);
    EXPECT_EQ(json[QStringLiteral("failureLoad")][QStringLiteral("member")].toString(), QStringLiteral("D-F"));
    EXPECT_TRUE(QFile::exists(sheet));

    const QString bad = folder.filePath(QStringLiteral("bad.json"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The key colour is not part of the format and must stop the run instead of being ignored,
    // since a misspelt key would otherwise silently drop a setting. The message starts with the
    // file's path, so it is clear which input is at fault.
    file.write(R"({"nodes": {"A": [0, 0]}, "colour": "red"})");
    file.close();
    const CalcRun refused = calc({QStringLiteral("--truss"), bad, QStringLiteral("--force"), QStringLiteral("10")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, bad.toStdString() + ": unknown key 'colour'\n");
    // Naming both a model and a truss file is a usage error, status 2, even though this file would
    // be refused with status 1 on its own: the conflict takes precedence over the file's content.
    EXPECT_EQ(calc({QStringLiteral("--truss"), bad, QStringLiteral("--model"), QStringLiteral("1"),
                    QStringLiteral("--force"), QStringLiteral("1")})
                  .status,
              2);
}

TEST(CalcCommandTruss, controlCharactersInNamesAreShownNotActedOn)
{
    // A title, a clear screen and a C1 control in the truss's name and a node's: the
    // table and the refusals show them escaped, the JSON as JSON escapes them.
    QTemporaryDir folder;
    const std::string hostile = "\x1b]0;pwned\x07\x1b[2J\xc2\x9b";
    const std::string written = R"(\u001b]0;pwned\u0007\u001b[2J\u009b)"; // as the file holds it
    const std::string shown = "\\x1b]0;pwned\\x07\\x1b[2J\\u009b";
    // Writes a triangle A, B and node, loaded at node. The name is spliced into the JSON text as
    // it stands, so it must already be escaped, and extra goes in just before the closing brace,
    // so it must bring its own leading comma. The file object is destroyed on return, which
    // flushes and closes the file before a command reads it.
    const auto write = [&](const char *name, const std::string &node, const char *extra) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(
            R"({"name": ")" + written + R"(", "nodes": {"A": [0, 0], "B": [10, 0], ")" + node +
            R"(": [5, 5]}, "members": [["A","B"],["B",")" + node + R"("],[")" + node + R"(","A"]], )" +
            R"("pin": "A", "roller": "B", "load": ")" + node + "\"" + extra + "}"));
        return path;
    };
    const QString good = write("good.json", "C" + written, "");
    const CalcRun table = calc({QStringLiteral("--truss"), good, QStringLiteral("--force"), QStringLiteral("10")});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(table.out.find("\xc2\x9b"), std::string::npos);
    // A truss with a name prints it as the first line of the table, in its visible form.
    EXPECT_EQ(table.out.rfind(shown + "\n", 0), 0U) << table.out;
    EXPECT_NE(table.out.find("B\u2013C" + shown), std::string::npos) << table.out;
    const CalcRun json = calc(
        {QStringLiteral("--truss"), good, QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--json")});
    ASSERT_EQ(json.status, 0);
    EXPECT_EQ(json.out.find('\x1b'), std::string::npos);
    // In JSON the control characters stay as the format's own escapes, so a parser gets the true
    // name back, while a terminal showing the output sees no raw escape character. The text
    // searched for stops before the U+009B.
    EXPECT_NE(json.out.find(R"("truss":"\u001b]0;pwned\u0007\u001b[2J)"), std::string::npos) << json.out;

    const QString bad = write("bad.json", "C" + written, R"(, "colour": 1)");
    const CalcRun refused = calc({QStringLiteral("--truss"), bad, QStringLiteral("--force"), QStringLiteral("10")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, bad.toStdString() + ": unknown key 'colour'\n");
    const QString unknown = folder.filePath(QStringLiteral("unknown.json"));
    QFile file(unknown);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Here the name appears only as a member's end and not among the nodes, so the refusal has to
    // quote it. That takes text from the file straight into standard error, and the message must
    // show it escaped, with or without --json.
    file.write(QByteArray::fromStdString(R"({"nodes": {"A": [0, 0], "B": [1, 0], "C": [0, 1]}, "members": )"
                                         R"([["A","B"],["B","C"],["C",")" +
                                         written + R"("]]})"));
    file.close();
    const CalcRun named = calc({QStringLiteral("--truss"), unknown, QStringLiteral("--force"), QStringLiteral("10"),
                                QStringLiteral("--json")});
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.err, unknown.toStdString() + ": a member names the unknown node '" + shown + "'\n");
    EXPECT_EQ(named.out.find('\x1b'), std::string::npos);
    // A typed argument echoed in a usage error, too.
    const CalcRun usage = calc({QStringLiteral("--model"), QString::fromStdString(hostile)});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err.find('\x1b'), std::string::npos);
}

TEST(CalcCommandSweep, oneLinePerLoad)
{
    // At 12.5 and 25 kg only A–D and H–I differ: by statics 8.84 and 17.68 kg over 38.9 cm
    // take 28 and 39 strands, where the table's 27.5 cm gives 20 and 28.
    const CalcRun csv = calc(args({"--model", "1", "--sweep", "0:25:12.5", "--csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The weights by strand count, then by length as --check gives them at each load.
    const char *const byCount[] = {"0,17,167,17,167,", "12.5,107,257,123,273,", "25,151,301,173,323,"};
    std::istringstream lines(csv.out);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "force,tableStrands,tableWeight,checkStrands,checkWeight,tableWeightByLength,checkWeightByLength");
    for (const char *expected : byCount) {
        ASSERT_TRUE(std::getline(lines, line));
        ASSERT_EQ(line.rfind(expected, 0), 0U) << line;
        // The load is taken from the printed line and typed into a separate --check run, which
        // makes that run the reference for the two by-length weights.
        const std::string force = line.substr(0, line.find(','));
        const QJsonObject totals =
            QJsonDocument::fromJson(
                QByteArray::fromStdString(
                    calc(args({"--model", "1", "--force", force.c_str(), "--check", "--json"})).out))
                .object()[QStringLiteral("checkTotals")]
                .toObject();
        // What follows the expected text is just those two weights. The first read stops at the
        // comma and the second takes the rest of the line.
        std::istringstream weights(line.substr(std::strlen(expected)));
        std::string table;
        std::string check;
        ASSERT_TRUE(std::getline(weights, table, ',') && std::getline(weights, check));
        for (const auto &[text, field] :
             {std::pair{table, "tableWeightByLength"}, std::pair{check, "checkWeightByLength"}}) {
            const double value = totals[QString::fromLatin1(field)].toDouble();
            // The tolerance is relative to the value, because the CSV prints a rounded decimal
            // text while the JSON number is read back as a double.
            EXPECT_NEAR(std::stod(text), value, 1e-12 * value) << field;
        }
    }
    EXPECT_FALSE(std::getline(lines, line));
    const CalcRun comma = calc(args(
        {"--model", "1", "--sweep", "0:1:0,5", "--csv", "--decimal-separator", ",", "--thousands-separator", "."}));
    ASSERT_EQ(comma.status, 0) << comma.err;
    // The same lines as with a decimal point, the fields separated by ';' and no quotes.
    std::string expected = calc(args({"--model", "1", "--sweep", "0:1:0.5", "--csv", "--decimal-separator", ".",
                                      "--thousands-separator", ""}))
                               .out;
    // The order of the two replacements matters: field commas become semicolons first, and only
    // then do decimal points become commas. The other way round, the new decimal commas would turn
    // into semicolons as well. A line starting 0.5,17 becomes 0.5;17 and then 0,5;17.
    std::replace(expected.begin(), expected.end(), ',', ';');
    std::replace(expected.begin(), expected.end(), '.', ',');
    EXPECT_EQ(comma.out, expected);
    // A sweep whose two ends are equal is valid and runs that one load.
    const CalcRun json = calc(args({"--model", "2", "--sweep", "10:10:1", "--json"}));
    const QJsonArray rows =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object()[QStringLiteral("sweep")].toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("tableStrands")].toInt(), 91);
}

TEST(CalcCommandSweep, neverPassesItsEndNorItsLimit)
{
    struct SweepCase
    {
        const char *range;
        long loads; // -1: refused
        const char *last;
    };
    // The number of steps may be rounded only by as much as floating point errs. 3 × 0.1 is
    // 0.30000000000000004, just past 0.3, and must still count, giving four loads; but
    // 0.9999999999999 is really below 1, so 0 is the only load there. The limit is on loads and
    // not steps: 0:100000:1 has 100001 loads and is refused. The last two ranges overflow a
    // double, one in the division and the other in 1e308 − (−1e308), and must be refused as too
    // many as well.
    const SweepCase cases[] = {
        {"0:0.9999999999999:1", 1, "0"},
        {"0:1:1", 2, "1"},
        {"0:0.3:0.1", 4, "0.3"},
        {"0:1:0.1", 11, "1"},
        {"5:5:1", 1, "5"},
        {"0:100000:1", -1, ""},
        {"0:10000:0.1", -1, ""},
        {"0:1e308:1e-300", -1, ""},
        {"-1e308:1e308:1", -1, ""},
    };
    for (const SweepCase &c : cases) {
        SCOPED_TRACE(c.range);
        const CalcRun run = calc(args({"--model", "1", "--sweep", c.range, "--csv"}));
        // A refusal must quote the range as it was typed and give the limit; it prints no lines to
        // count.
        if (c.loads < 0) {
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.err.find(std::string("'") + c.range + "'"), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("more than 100000 loads"), std::string::npos) << run.err;
            continue;
        }
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = std::count(run.out.begin(), run.out.end(), '\n');
        EXPECT_EQ(lines, c.loads + 1);
        // The output ends with a line break, so the search starts one character before it and
        // finds the break that precedes the last line. The text from there to the comma is the
        // last load.
        const std::size_t lastLine = run.out.rfind('\n', run.out.size() - 2) + 1;
        EXPECT_EQ(run.out.substr(lastLine, run.out.find(',', lastLine) - lastLine), c.last);
    }
}

TEST(CalcCommandSweep, everyJsonFieldAgreesWithTheCheckOfItsLoad)
{
    for (const char *model : {"1", "2", "3"}) {
        SCOPED_TRACE(model);
        // From -20 up in steps of 7.5 the loads are -20, -12.5, -5, 2.5, 10, 17.5 and 25; the
        // next, 32.5, would pass 30. That makes seven rows, with loads both upwards and downwards.
        const CalcRun sweep = calc(args({"--model", model, "--sweep", "-20:30:7.5", "--json"}));
        ASSERT_EQ(sweep.status, 0) << sweep.err;
        const QJsonArray rows =
            QJsonDocument::fromJson(QByteArray::fromStdString(sweep.out)).object()[QStringLiteral("sweep")].toArray();
        ASSERT_EQ(rows.size(), 7);
        for (const QJsonValue &value : rows) {
            const QJsonObject row = value.toObject();
            const QString force = row[QStringLiteral("force")].toString();
            SCOPED_TRACE(force.toStdString());
            const CalcRun one = calc({QStringLiteral("--model"), QString::fromLatin1(model), QStringLiteral("--force"),
                                      force, QStringLiteral("--check"), QStringLiteral("--json")});
            ASSERT_EQ(one.status, 0) << one.err;
            const QJsonObject totals = QJsonDocument::fromJson(QByteArray::fromStdString(one.out))
                                           .object()[QStringLiteral("checkTotals")]
                                           .toObject();
            for (const char *field : {"tableStrands", "tableWeight", "checkStrands", "checkWeight"}) {
                EXPECT_EQ(row[QString::fromLatin1(field)].toInteger(), totals[QString::fromLatin1(field)].toInteger())
                    << field;
            }
            // The by-length weights must be equal to the last bit, with no tolerance: a sweep and
            // a check of the same load have to come from the same calculation, and both are read
            // here as JSON numbers.
            for (const char *field : {"tableWeightByLength", "checkWeightByLength"}) {
                EXPECT_EQ(row[QString::fromLatin1(field)].toDouble(), totals[QString::fromLatin1(field)].toDouble())
                    << field;
            }
            // The load and the six totals compared above are the whole row, so a field added to
            // the sweep has to be added to these comparisons too.
            EXPECT_EQ(row.size(), 7);
        }
    }
}

TEST(CalcCommandSweep, plotsTheTotalsAsPngOrPdf)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("sweep.png"));
    const CalcRun run = calc({QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--sweep"),
                              QStringLiteral("0:30:0.5"), QStringLiteral("--csv"), QStringLiteral("--plot"), png});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(png);
    // An image that could not be loaded has an empty size, so this also catches a missing or
    // damaged file before its pixels are read.
    ASSERT_EQ(image.size(), QSize(1200, 800));
    // The table's curves blue, the check's red, on white.
    int blue = 0, red = 0;
    // Samples one pixel in four. A pixel counts as a curve only if one of red and blue is strong
    // and the other weak, so the white ground, black lettering and greys count for neither. The
    // threshold of 200 asks for a drawn line and not a stray mark.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            blue += c.blue() > 150 && c.red() < 100 ? 1 : 0;
            red += c.red() > 150 && c.blue() < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 200);
    EXPECT_GT(red, 200);
    const QString pdf = folder.filePath(QStringLiteral("sweep.pdf"));
    ASSERT_EQ(calc({QStringLiteral("--model"), QStringLiteral("2"), QStringLiteral("--sweep"), QStringLiteral("1:5:1"),
                    QStringLiteral("--plot"), pdf})
                  .status,
              0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    // A plot shows totals over a range of loads, so asking for one with a single force is a usage
    // error.
    EXPECT_EQ(calc(args({"--model", "1", "--force", "1", "--plot", "x.png"})).status, 2);
}

TEST(CalcCommandSweep, usageErrors)
{
    // Covers the shape of the range (three parts, a step above zero, an end not below the start,
    // numbers throughout, at most 100000 loads) and the options that need or exclude a sweep.
    // Model 0 is a legal number but has no truss, so it can be neither swept nor checked.
    const std::initializer_list<const char *> cases[] = {
        {"--model", "1", "--sweep", "0:10"},
        {"--model", "1", "--sweep", "0:10:0"},
        {"--model", "1", "--sweep", "10:0:1"},
        {"--model", "1", "--sweep", "0:1e9:1"},
        {"--model", "1", "--sweep", "a:1:1"},
        {"--model", "0", "--sweep", "0:1:1"},
        {"--model", "0", "--force", "1", "--check"},
        {"--model", "1", "--force", "1", "--csv"},
        {"--model", "1", "--force", "1", "--sweep", "0:1:1"},
    };
    for (const auto &c : cases) {
        const CalcRun run = calc(args(c));
        EXPECT_EQ(run.status, 2) << run.err;
    }
}

TEST(CalcCommandProcess, jsonEndToEnd)
{
    QProcess process;
    process.start(QStringLiteral(TRELICAS_CALC_PATH),
                  {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
                   QStringLiteral("--json")});
    // Waits at most 30 seconds, so a program that hangs, or one that never started, fails the test
    // instead of blocking the whole run.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    QJsonParseError error{};
    // The whole of standard output must be one JSON document: any other text printed before or
    // after it would set the parse error checked next.
    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(json[QStringLiteral("strandTotal")].toInt(), 97);
    EXPECT_EQ(json[QStringLiteral("totalWeight")].toInt(), 247);
    const QJsonArray members = json[QStringLiteral("members")].toArray();
    ASSERT_EQ(members.size(), 17);
    // A–B carries no force and still takes one strand, because a member has to exist to hold the
    // shape. Its label positions and segment are checked as exact numbers, so moving the drawing
    // shows up here.
    const QJsonObject first = members[0].toObject();
    EXPECT_EQ(first[QStringLiteral("index")].toInt(), 1);
    EXPECT_EQ(first[QStringLiteral("member")].toString(), QStringLiteral("A-B"));
    EXPECT_EQ(first[QStringLiteral("forceText")].toString(), QStringLiteral("e=0"));
    EXPECT_EQ(first[QStringLiteral("countText")].toString(), QStringLiteral("b=1"));
    EXPECT_EQ(first[QStringLiteral("strands")].toInt(), 1);
    EXPECT_EQ(first[QStringLiteral("penWidth")].toInt(), 1);
    EXPECT_EQ(first[QStringLiteral("forceLabelAt")].toArray(), QJsonArray({30, 110}));
    EXPECT_EQ(first[QStringLiteral("countLabelAt")].toArray(), QJsonArray({30, 130}));
    EXPECT_EQ(first[QStringLiteral("segment")].toArray(), QJsonArray({50, 210, 50, 45}));
    EXPECT_EQ(members[7].toObject()[QStringLiteral("forceText")].toString(), QStringLiteral("e=-7.09"));
    const QJsonArray report = json[QStringLiteral("report")].toArray();
    // The report's entries are texts in a fixed order: the force, the two added weights, the
    // strands and the total weight, where 97 + 100 + 50 = 247.
    EXPECT_EQ(report, QJsonArray({QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("50"),
                                  QStringLiteral("97"), QStringLiteral("247")}));
}

TEST(CalcCommandProcess, writesTheReportWithPdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    QProcess process;
    process.start(QStringLiteral(TRELICAS_CALC_PATH),
                  {QStringLiteral("--model"), QStringLiteral("2"), QStringLiteral("--force"), QStringLiteral("10"),
                   QStringLiteral("--pdf"), path});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}

// The target lies beneath a regular file because taking away a folder's permissions would not stop
// a superuser, while this fails for any user. The message shows the path with the system's own
// separators, so the expected text is converted in the same way.
TEST(CalcCommandProcess, unwritableReportIsRefused)
{
    // A folder that is a regular file: no system can create anything beneath it.
    QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("a file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString target = blocker + QStringLiteral("/out.pdf");
    QProcess process;
    process.start(QStringLiteral(TRELICAS_CALC_PATH),
                  {QStringLiteral("--model"), QStringLiteral("2"), QStringLiteral("--force"), QStringLiteral("10"),
                   QStringLiteral("--pdf"), target});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    const QString expected = QStringLiteral("Unable to create file \"%1\"").arg(QDir::toNativeSeparators(target));
    EXPECT_TRUE(process.readAllStandardError().contains(expected.toUtf8())) << expected.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

TEST(CalcCommandProcess, alwaysHeadlessWhateverTheEnvironmentSays)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    const QStringList report{QStringLiteral("--model"), QStringLiteral("1"),     QStringLiteral("--force"),
                             QStringLiteral("10"),      QStringLiteral("--pdf"), path};
    // The variables through which a desktop session is found. They go to runCalc by name only,
    // apart from the values that a case sets, so the result does not depend on the desktop of
    // whoever runs the tests.
    const QStringList display{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                              QStringLiteral("XDG_RUNTIME_DIR")};
    struct EnvironmentCase
    {
        const char *name;
        QList<QPair<QString, QString>> set;
        QStringList extra;
    };
    // Qt picks its platform plugin from QT_QPA_PLATFORM or from its own -platform argument, and a
    // program that cannot reach the display asked for normally aborts. Writing a PDF needs no
    // display, so in each case the command has to finish without trying to open one. The third
    // case reaches Qt through the command line, so clearing the environment variable would not be
    // enough.
    const EnvironmentCase cases[] = {
        {"xcb without a display", {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}}, {}},
        {"wayland without a display", {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")}}, {}},
        {"-platform xcb", {}, {QStringLiteral("-platform"), QStringLiteral("xcb")}},
        {"a display that is not there",
         {{QStringLiteral("DISPLAY"), QStringLiteral(":97")},
          {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}},
         {}},
    };
    for (const EnvironmentCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the report left by the case before, so that the file found at the end was
        // written by this run.
        QFile::remove(path);
        const ProcessRun run = runCalc(report + c.extra, display, c.set);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // Standard error must be empty even on success, since Qt reports platform trouble there as
        // warnings.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(QFile::exists(path));
    }
}

TEST(CalcCommandProcess, aWriteErrorOnStandardOutputIsAFailure)
{
    // /dev/full is a Linux device on which each write fails as if the disk were full; systems
    // without it skip the test.
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full here";
    }
    // The last argument sends the program's standard output to the device. Output is buffered, so
    // the error may appear only when the buffer is flushed at the end; a program that looked at
    // its status before that would report success for a table nobody received.
    const ProcessRun run =
        runCalc({QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10")}, {},
                {}, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("trelicas-calc: write error: ")) << run.err.toStdString();
}

TEST(CalcCommandProcess, speaksTheLanguageOfTheLocale)
{
#ifdef _WIN32
    GTEST_SKIP() << "a Windows program speaks the language of the user's Windows settings, which no variable of "
                    "its environment changes";
#endif
    // LC_ALL outranks the other locale variables, but LANGUAGE can still choose the language of
    // messages, so it is blanked as well. Without that, a developer's own setting could change
    // what the runs print.
    const auto in = [](const char *locale) {
        return QList<QPair<QString, QString>>{{QStringLiteral("LC_ALL"), QString::fromLatin1(locale)},
                                              {QStringLiteral("LANGUAGE"), QString()}};
    };
    const auto run = [&](const char *locale, std::initializer_list<const char *> arguments) {
        return runCalc(args(arguments), {}, in(locale));
    };
    struct LanguageCase
    {
        const char *name;
        // The argument lists live as long as the cases array because the braces initialise the
        // struct directly. Giving LanguageCase a constructor would end that, and the lists would
        // refer to strings already gone.
        std::initializer_list<const char *> arguments;
        int status;
        const char *portuguese; // on standard output, or error when refused
        const char *english;
    };
    // Each case runs once in Portuguese and once in English with the same arguments. Apart from
    // the words, the decimals follow the locale: the buckling length reads 27,5 cm in Portuguese
    // until the separators are given explicitly, and then it reads 27.5 under both. In messages
    // about a sweep, the range is quoted as typed while the numbers worked out from it use the
    // run's format, as in 1E-20 and 0,5.
    const LanguageCase cases[] = {
        {"the member table's totals",
         {"--model", "1", "--force", "10"},
         0,
         "Total de fios de macarrão: 97\n",
         "Strand total: 97\n"},
        {"the member table's header", {"--model", "1", "--force", "10"}, 0, "Barra", "Member"},
        {"the check's note and decimals",
         {"--model", "1", "--force", "10", "--check"},
         0,
         "*: as contagens de fios diferem",
         "*: the strand counts differ"},
        {"the check's buckling length",
         {"--model", "1", "--force", "10", "--check"},
         0,
         "em vez de 27,5 cm.",
         "instead of 27.5 cm."},
        {"the check's buckling length, points for decimals",
         {"--model", "1", "--force", "10", "--check", "--decimal-separator", ".", "--thousands-separator", ","},
         0,
         "em vez de 27.5 cm.",
         "instead of 27.5 cm."},
        {"the check's failure load",
         {"--model", "1", "--force", "10", "--check"},
         0,
         "tabela 10,68 (D–F, F–H)",
         "table 10.68 (D–F, F–H)"},
        {"the sweep's header", {"--model", "1", "--sweep", "1:2:1"}, 0, "Fios tabela", "Table strands"},
        {"a core refusal",
         {"--model", "1", "--force", "1e300"},
         1,
         "\"1e300\" está fora do intervalo: uma barra precisaria de mais de 2147483647 fios\n",
         "\"1e300\" is out of range: a member would need more than 2147483647 strands\n"},
        {"a usage error",
         {"--model", "1", "--force", "1", "--csv"},
         2,
         "--csv precisa de --sweep\nExperimente",
         "--csv needs --sweep\nTry"},
        {"an option given twice",
         {"--model", "1", "--force", "1", "--force", "2"},
         2,
         "--force aparece duas vezes: '1' e '2'\n",
         "--force is given twice: '1' and '2'\n"},
        {"a refused truss file",
         {"--truss", "/proc/self/status", "--force", "1"},
         1,
         "JSON inválido",
         "not valid JSON"},
        {"a truss file holding a NUL byte",
         {"--truss", "/proc/self/cmdline", "--force", "1"},
         1,
         ": JSON inválido: um byte NUL\n",
         ": not valid JSON: a NUL byte\n"},
        {"a sweep of another shape",
         {"--model", "1", "--sweep", "1:2"},
         2,
         "--sweep pede FROM:TO:STEP, não '1:2'\n",
         "--sweep takes FROM:TO:STEP, not '1:2'\n"},
        {"a sweep that never moves",
         {"--model", "1", "--sweep", "1:2:0"},
         2,
         "--sweep '1:2:0' precisa de STEP maior que zero e de TO não menor que FROM\n",
         "--sweep '1:2:0' needs STEP above zero and TO not below FROM\n"},
        {"a sweep of too many loads",
         {"--model", "1", "--sweep", "0:100000:1"},
         2,
         "--sweep '0:100000:1' calcularia mais de 100000 cargas\n",
         "--sweep '0:100000:1' would run more than 100000 loads\n"},
        {"a sweep's step too small, in the run's decimals",
         {"--model", "1", "--sweep", "0,5:0,5:1e-20", "--decimal-separator", ",", "--thousands-separator", "."},
         2,
         "--sweep '0,5:0,5:1e-20' tem STEP de 1E-20, pequeno demais para mudar FROM (0,5)\n",
         "--sweep '0,5:0,5:1e-20' has a STEP of 1E-20, too small to move FROM (0,5)\n"},
        {"a sweep's load refused",
         {"--model", "1", "--sweep", "x:2:1"},
         2,
         "--sweep 'x:2:1': \"x\" não é um número válido\n",
         "--sweep 'x:2:1': \"x\" is an invalid float\n"},
        {"a sweep's load with the other decimal separator",
         {"--model", "1", "--sweep", "0:20:2.5", "--decimal-separator", ","},
         2,
         "--sweep '0:20:2.5': \"2.5\" não é um número válido; use vírgula como separador decimal\n",
         "--sweep '0:20:2.5': \"2.5\" is an invalid float; use a comma as the decimal separator\n"},
        {"an unreadable truss",
         {"--truss", "/nonexistent/ponte.json", "--force", "1"},
         1,
         "não pode ser lido: arquivo ou pasta inexistente",
         "cannot be read: No such file or directory"},
        {"the help", {"--help"}, 0, "Carga no meio do vão em kg", "Load at mid-span in kg"},
        // Named as typed at a prompt, though started by its whole path.
        {"the usage line", {"--help"}, 0, "Uso: trelicas-calc [opções]\n", "Usage: trelicas-calc [options]\n"},
        // A number that does not read, in the reader's language; the window's error box
        // keeps the run time's own English text.
        {"an invalid float",
         {"--model", "1", "--force", "x"},
         1,
         "\"x\" não é um número válido\n",
         "\"x\" is an invalid float\n"},
        {"a force with the other decimal separator",
         {"--model", "1", "--force", "10.5", "--decimal-separator", ",", "--thousands-separator", ""},
         1,
         "\"10.5\" não é um número válido; use vírgula como separador decimal\n",
         "\"10.5\" is an invalid float; use a comma as the decimal separator\n"},
        {"a force with a decimal comma where the point is the separator",
         {"--model", "1", "--force", "10,5", "--decimal-separator", ".", "--thousands-separator", ""},
         1,
         "\"10,5\" não é um número válido; use ponto como separador decimal\n",
         "\"10,5\" is an invalid float; use a point as the decimal separator\n"},
        {"a weight that is not whole",
         {"--model", "1", "--force", "10", "--bar", "5,5"},
         1,
         "\"5,5\" não é um número inteiro\n",
         "\"5,5\" is an invalid integer\n"},
    };
    for (const LanguageCase &c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun portuguese = run("pt_BR.UTF-8", c.arguments);
        const ProcessRun english = run("C.UTF-8", c.arguments);
        EXPECT_EQ(portuguese.status, c.status);
        EXPECT_EQ(english.status, c.status);
        // An answer is printed on standard output and a refusal on standard error, so the expected
        // status decides which text to look in.
        const QByteArray &ptText = c.status == 0 ? portuguese.out : portuguese.err;
        const QByteArray &enText = c.status == 0 ? english.out : english.err;
        EXPECT_TRUE(ptText.contains(c.portuguese)) << ptText.toStdString();
        EXPECT_TRUE(enText.contains(c.english)) << enText.toStdString();
    }
    // JSON stays English, and its numbers the same, whatever the locale.
    const ProcessRun json = run("pt_BR.UTF-8", {"--model", "1", "--force", "1e300", "--json"});
    EXPECT_EQ(json.out.toStdString(),
              "{\"error\":\"\\\"1e300\\\" is out of range: a member would need more than 2147483647 strands\"}\n");
    // The arguments in /proc/self/cmdline are separated by NUL bytes, and the first comes right
    // after the program's own path. Its position, which the message gives, depends on where the
    // program was built, so only the start and the end of the text are compared.
    const QByteArray nul = run("pt_BR.UTF-8", {"--truss", "/proc/self/cmdline", "--force", "1", "--json"}).out;
    EXPECT_TRUE(nul.startsWith("{\"error\":\"/proc/self/cmdline:1:")) << nul.toStdString();
    EXPECT_TRUE(nul.endsWith(": not valid JSON: a NUL byte\"}\n")) << nul.toStdString();
    // The JSON has fields that hold formatted text, such as forceText, and these follow the
    // locale's separators. The English run is therefore given a decimal comma and a point for
    // thousands explicitly; with those equal, the two outputs must match byte for byte.
    EXPECT_EQ(run("pt_BR.UTF-8", {"--model", "3", "--force", "10", "--check", "--json"}).out,
              run("C.UTF-8", {"--model", "3", "--force", "10", "--check", "--json", "--decimal-separator", ",",
                              "--thousands-separator", "."})
                  .out);
}

TEST(CalcCommandTruss, anUnreadableFileSaysWhy)
{
    QTemporaryDir folder;
    const QString loop = folder.filePath(QStringLiteral("loop.json"));
    // A link that points to itself: following it never reaches a file, so opening it fails with
    // the system's loop error and not as a missing file.
    QFile::link(loop, loop);
    const QString locked = folder.filePath(QStringLiteral("locked.json"));
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Takes all permissions from the file, so that opening it fails although it exists.
    file.setPermissions(QFileDevice::Permissions());
    struct UnreadableCase
    {
        const char *name;
        QString path;
        const char *reason;
    };
    // Each reason is the system's own text, so a reader can tell a mistyped path from a folder or
    // from a file without permission. The path comes first and the whole message is one line.
    const UnreadableCase cases[] = {
        {"missing", folder.filePath(QStringLiteral("missing.json")), "No such file or directory"},
        {"in a missing folder", folder.filePath(QStringLiteral("none/ponte.json")), "No such file or directory"},
        {"a folder", folder.path(), "Is a directory"},
        {"a link loop", loop, "Too many levels of symbolic links"},
        {"no permission", locked, "Permission denied"},
    };
    for (const UnreadableCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "no permission" && QFile(locked).open(QIODevice::ReadOnly)) {
            continue; // the superuser reads it anyway
        }
        if (c.path == loop && !QFileInfo(loop).isSymLink()) {
            continue; // on Windows QFile::link makes a shortcut file, which is no loop
        }
        const CalcRun run = calc({QStringLiteral("--truss"), c.path, QStringLiteral("--force"), QStringLiteral("1")});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.path.toStdString() + ": cannot be read: " + c.reason + "\n");
    }
    // No name at all is a usage error, and Qt says nothing of its own.
    const CalcRun empty = calc(args({"--truss", "", "--force", "1"}));
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err.rfind("trelicas-calc: --truss needs a file name\n", 0), 0U) << empty.err;
}

TEST(CalcCommandTruss, aTrussTooIllConditionedToTrustIsRefusedInEveryMode)
{
    // Its joint equations' condition number is 10³⁰: no answer in doubles means anything.
    const QString truss = QStringLiteral(TRELICAS_FIXTURES "/kmiss.trelica.json");
    // Doubles carry about 16 digits, so a condition number of 10³⁰ can magnify a rounding error of
    // 10⁻¹⁶ to 10¹⁴ times the answer. The solver may still return finite numbers, which is why the
    // refusal has to come from judging the equations and not from looking at the result.
    const std::string message =
        truss.toStdString() + ": the truss is too ill-conditioned to trust: its joint equations are nearly singular";
    QTemporaryDir folder;
    // One entry for each way of using a solution: the table, the JSON, a safety factor, a sweep, a
    // drawn sheet and the search for a lighter truss. A new mode that reads the truss belongs in
    // this list.
    const QStringList modes[] = {
        {},
        {QStringLiteral("--json")},
        {QStringLiteral("--safety"), QStringLiteral("2")},
        {QStringLiteral("--sweep"), QStringLiteral("1:2:1")},
        {QStringLiteral("--sheet"), folder.filePath(QStringLiteral("folha.pdf"))},
        {QStringLiteral("--optimize"), QStringLiteral("--output"), folder.filePath(QStringLiteral("leve.json"))},
    };
    for (const QStringList &mode : modes) {
        SCOPED_TRACE(mode.join(QLatin1Char(' ')).toStdString());
        QStringList arguments{QStringLiteral("--truss"), truss};
        // A sweep brings its own loads and excludes --force, while the other modes need one.
        // Without this distinction the runs would end as usage errors with status 2 before the
        // truss was looked at.
        if (!mode.contains(QStringLiteral("--sweep"))) {
            arguments << QStringLiteral("--force") << QStringLiteral("10");
        }
        const CalcRun run = calc(arguments + mode);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, message + "\n");
        if (mode.contains(QStringLiteral("--json"))) {
            const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
            EXPECT_EQ(json[QStringLiteral("error")].toString().toStdString(), message);
        } else {
            EXPECT_EQ(run.out, "");
        }
    }
    // The last two modes name output files in this folder, and neither may be created when the
    // truss is refused.
    EXPECT_TRUE(testing::entriesOf(folder.path()).isEmpty());
    const ProcessRun process =
        runCalc({QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("10")});
    EXPECT_EQ(process.status, 1);
    EXPECT_TRUE(process.out.isEmpty());
    EXPECT_EQ(process.err.toStdString(), message + "\n");
}

TEST(CalcCommand, everyNumberInTheRunsFormatAndColumnsThatNeverTouch)
{
    // A comma run: the check, the team truss and the failure loads all print commas.
    const CalcRun check = calc(args({"--model", "1", "--force", "10", "--check", "--decimal-separator", ","}));
    ASSERT_EQ(check.status, 0) << check.err;
    EXPECT_NE(check.out.find("e=-7,09"), std::string::npos);
    // The same A–D row as in the plain check, with commas in the length and both forces. The two
    // searches that follow make sure no figure is printed a second time with a point.
    EXPECT_NE(check.out.find("38,89         -7,09       18           -7,07       25  *"), std::string::npos)
        << check.out;
    EXPECT_EQ(check.out.find("38.89"), std::string::npos);
    EXPECT_NE(check.out.find("table 10,68 (D–F, F–H), check 5,55 (A–D, H–I)"), std::string::npos);
    EXPECT_NE(check.out.find("instead of 27,5 cm.\n"), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find("27.5"), std::string::npos) << check.out;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ponte.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Non-ASCII node names, and a load whose forces widen their column.
    file.write(R"({"nodes": {"Ação": [0, 0], "Ímã": [10, 0], "桥": [5, 5]},
                  "members": [["Ação", "Ímã"], ["Ímã", "桥"], ["桥", "Ação"]],
                  "pin": "Ação", "roller": "Ímã", "load": "桥"})");
    file.close();
    // A load of 4e8 kg gives strand counts that still fit an int while the forces run to nine
    // digits before the comma, far wider than their usual column.
    const CalcRun team = calc({QStringLiteral("--truss"), path, QStringLiteral("--force"), QStringLiteral("4e8"),
                               QStringLiteral("--decimal-separator"), QStringLiteral(",")});
    ASSERT_EQ(team.status, 0) << team.err;
    EXPECT_NE(team.out.find("10,00"), std::string::npos) << team.out;
    EXPECT_EQ(team.out.find("10.00"), std::string::npos) << team.out;
    // Every row as wide on screen as the header (桥 takes two columns), and five columns
    // apart by at least two spaces each.
    const auto onScreen = [](const std::string &line) {
        const QString text = QString::fromStdString(line);
        return text.toUcs4().size() + text.count(QStringLiteral("桥"));
    };
    std::istringstream lines(team.out);
    std::string header;
    // This truss has no name, so the header is the first line; a named truss would print its name
    // ahead of it.
    std::getline(lines, header);
    int rows = 0;
    // The rows end at the line with the strand total. Columns are split at two or more spaces, so
    // two columns that touched, or stood one space apart, would merge and give fewer than five
    // parts.
    for (std::string line; std::getline(lines, line) && line.rfind("Strand", 0) != 0; ++rows) {
        EXPECT_EQ(onScreen(line), onScreen(header)) << line;
        EXPECT_EQ(QString::fromStdString(line).split(QRegularExpression(QStringLiteral("  +"))).size(), 5) << line;
    }
    // Three members must give three rows, which also keeps the loop from passing without having
    // looked at any.
    EXPECT_EQ(rows, 3);
}

} // namespace
} // namespace trelicas

namespace trelicas {
namespace {

// A folder with Model 1 exported as a truss file, and files of that truss changed.
class CalcCommandOneAnalysis : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, and each test gets a fixture of its own, so a changed
    // file never reaches another test. Fatal assertions here keep the test body from running
    // without the exported truss.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_EQ(
            calc({QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--export-truss"), model1()}).status,
            0);
    }

    QString model1() const { return m_folder.filePath(QStringLiteral("modelo1.json")); }

    // Model 1's file with `edit` applied to its JSON object.
    QString changed(const char *name, const std::function<void(QJsonObject &)> &edit) const
    {
        // The edit gets the parsed object by reference, and the result is written under another
        // name, so Model 1's own file stays as exported. Writing replaces an earlier file of the
        // same name, so a loop may reuse one name. Both files are closed when the method returns,
        // and a command run afterwards reads complete content.
        QFile in(model1());
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QJsonObject object = QJsonDocument::fromJson(in.readAll()).object();
        edit(object);
        const QString path = m_folder.filePath(QString::fromUtf8(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(object).toJson());
        return path;
    }

    // Only builds the path and creates nothing; the caller or the command run with it writes the
    // file.
    QString path(const char *name) const { return m_folder.filePath(QString::fromUtf8(name)); }

private:
    QTemporaryDir m_folder;
};

// Output that is not valid JSON gives an empty object, whose fields then read as 0 or as empty
// text.
QJsonObject jsonOf(const CalcRun &run)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

TEST_F(CalcCommandOneAnalysis, aModelAndItsExportedTrussPrintTheSameFigures)
{
    for (const char *model : {"1", "2", "3"}) {
        const QString file = path("exported.json");
        // The three exports use one name, so exporting also has to replace a file that is already
        // there.
        ASSERT_EQ(calc(args({"--model", model, "--export-truss", file.toUtf8().constData()})).status, 0);
        for (const char *force : {"10", "12.5", "-7.5", "0"}) {
            SCOPED_TRACE(std::string(model) + " at " + force);
            const QJsonObject check = jsonOf(calc(args({"--model", model, "--force", force, "--check", "--json"})));
            // The check of a built-in model and the sizing of its exported truss must come from
            // one analysis. The figures go by different names on the two sides: staticsForce and
            // checkStrands in the check are force and strands for the truss. They are compared as
            // doubles without a tolerance, so writing the coordinates to the file and reading them
            // back may not lose a bit either.
            const QJsonObject team = jsonOf(calc({QStringLiteral("--truss"), file, QStringLiteral("--force"),
                                                  QString::fromUtf8(force), QStringLiteral("--json")}));
            const QJsonArray rows = check[QStringLiteral("check")].toArray();
            const QJsonArray members = team[QStringLiteral("members")].toArray();
            ASSERT_EQ(rows.size(), members.size());
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const QJsonObject row = rows[i].toObject();
                const QJsonObject member = members[i].toObject();
                EXPECT_EQ(row[QStringLiteral("member")], member[QStringLiteral("member")]);
                EXPECT_EQ(row[QStringLiteral("length")].toDouble(), member[QStringLiteral("length")].toDouble());
                EXPECT_EQ(row[QStringLiteral("staticsForce")].toDouble(), member[QStringLiteral("force")].toDouble());
                EXPECT_EQ(row[QStringLiteral("checkStrands")].toInt(), member[QStringLiteral("strands")].toInt());
            }
            // The bridge built with the published rule's strands, and its weight by length.
            const QJsonObject published = check[QStringLiteral("failureLoad")][QStringLiteral("published")].toObject();
            const QJsonObject teamFailure = team[QStringLiteral("failureLoad")].toObject();
            for (const char *key : {"load", "member", "direction"}) {
                EXPECT_EQ(published[QString::fromUtf8(key)], teamFailure[QString::fromUtf8(key)]) << key;
            }
            EXPECT_EQ(check[QStringLiteral("checkTotals")][QStringLiteral("checkWeightByLength")],
                      team[QStringLiteral("totalWeight")]);
            EXPECT_EQ(check[QStringLiteral("efficiency")], team[QStringLiteral("efficiency")]);
            EXPECT_EQ(check[QStringLiteral("loadDirection")], team[QStringLiteral("loadDirection")]);
        }
    }
}

TEST_F(CalcCommandOneAnalysis, refusesWhatCannotBeCountedNamingTheMember)
{
    // Builds an edit for changed that sets one property of the strand. The inner object is a copy,
    // so it has to be put back after the change. The returned lambda captures key and value by
    // value, because it is called after this one has returned.
    const auto setStrand = [](const char *key, double value) {
        return [key, value](QJsonObject &o) {
            QJsonObject strand = o[QStringLiteral("strand")].toObject();
            strand[QString::fromUtf8(key)] = value;
            o[QStringLiteral("strand")] = strand;
        };
    };
    struct Refused
    {
        const char *name;
        QStringList arguments;
        const char *message; // the start of standard error
    };
    // Each coordinate is a valid double, but the distance of 3.4e308 between A and C is above the
    // largest double, about 1.8e308, and becomes infinite. The length must be refused by itself,
    // before any count is made from it.
    const QString far = changed("far.json", [](QJsonObject &o) {
        QJsonObject nodes = o[QStringLiteral("nodes")].toObject();
        nodes[QStringLiteral("A")] = QJsonArray{-1.7e308, 0};
        nodes[QStringLiteral("C")] = QJsonArray{1.7e308, 0};
        o[QStringLiteral("nodes")] = nodes;
    });
    // Counts are ints, so a result above 2147483647, or an infinite one, has to be caught before
    // it is converted. The tiny radius is refused at D–F and the tiny capacity at A–C, so the two
    // properties govern different members. In the two sweeps the step is only four times the gap
    // between neighbouring doubles at that size, and the message gives the load in the run's
    // format because it was not typed in that form.
    const Refused cases[] = {
        {"a load of 1e20 kg",
         {QStringLiteral("--truss"), model1(), QStringLiteral("--force"), QStringLiteral("1e20")},
         "\"1e20\" is out of range: member A–C would need more than 2147483647 strands"},
        {"a load of 1e300 kg",
         {QStringLiteral("--truss"), model1(), QStringLiteral("--force"), QStringLiteral("1e300")},
         "\"1e300\" is out of range: member A–C would need more than 2147483647 strands"},
        {"a strand of radius 1e-100",
         {QStringLiteral("--truss"), changed("thin.json", setStrand("radius", 1e-100)), QStringLiteral("--force"),
          QStringLiteral("10")},
         "\"10\" is out of range: member D–F would need more than 2147483647 strands"},
        {"a capacity of 5e-324",
         {QStringLiteral("--truss"), changed("weak.json", setStrand("capacity", 5e-324)), QStringLiteral("--force"),
          QStringLiteral("10")},
         "\"10\" is out of range: member A–C would need more than 2147483647 strands"},
        {"nodes at ±1.7e308",
         {QStringLiteral("--truss"), far, QStringLiteral("--force"), QStringLiteral("10")},
         "member A–C is too long to measure: its length is not a finite number"},
        {"a sweep near the largest double",
         {QStringLiteral("--truss"), model1(), QStringLiteral("--sweep"),
          QStringLiteral("1.7976931348623141e308:1.797693134862315e308:7.98336123813888e292")},
         "\"1.79769313486231E308\" is out of range: member A–C would need more than 2147483647 strands"},
        {"the model, the same sweep",
         {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--sweep"),
          QStringLiteral("1.7976931348623141e308:1.797693134862315e308:7.98336123813888e292")},
         "\"1.79769313486231E308\" is out of range"},
        {"a safety factor of 0",
         {QStringLiteral("--truss"), model1(), QStringLiteral("--force"), QStringLiteral("10"),
          QStringLiteral("--safety"), QStringLiteral("0")},
         "\"0\" is not a safety factor"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.name);
        const CalcRun run = calc(c.arguments);
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Exactly one line: a refused value is not followed by the hint that a usage error prints.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST_F(CalcCommandOneAnalysis, sweepsEndWithOneLinePerLoadOrARefusal)
{
    struct SweepCase
    {
        const char *range;
        int status;
        const char *says; // in standard error, or the number of lines out
        long lines;
    };
    // A step must change the load. At 1e25 neighbouring doubles lie 2³¹ apart, so adding 1 gives
    // 1e25 again, and 1 + 1e-17 is still 1. In the case from 1000000000 the step of 3.5e-7 does
    // move the double, but its three loads all print as 1000000000 at fifteen digits, so they make
    // a single line. The lines column counts the header too.
    const SweepCase cases[] = {
        {"1e300:1e300:1", 2, "too small to move FROM (1E300)", 0},
        {"1:1:1e-300", 2, "too small to move FROM (1)", 0},
        {"1e25:1e25:1", 2, "too small to move FROM (1E25)", 0},
        {"1:1:1e-17", 2, "too small to move FROM (1)", 0},
        {"1000000000:1000000000.000001:0.00000035", 0, "", 2}, // one load printed once
        {"5:5:1", 0, "", 2},
    };
    for (const QString &which : {QStringLiteral("--model"), QStringLiteral("--truss")}) {
        for (const SweepCase &c : cases) {
            SCOPED_TRACE(which.toStdString() + " " + c.range);
            QStringList arguments{which,
                                  which == QStringLiteral("--model") ? QStringLiteral("1") : model1(),
                                  QStringLiteral("--sweep"),
                                  QString::fromUtf8(c.range),
                                  QStringLiteral("--csv"),
                                  QStringLiteral("--plot"),
                                  path("plot.png")};
            const CalcRun run = calc(arguments);
            EXPECT_EQ(run.status, c.status) << run.err;
            // For a successful case the text is empty and is found in any output, so this line
            // only constrains the refusals.
            EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
            if (c.status == 0) {
                EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), c.lines) << run.out;
                // A sweep of a single load still has to draw a readable image, although its range
                // of loads has no width.
                EXPECT_FALSE(QImage(path("plot.png")).isNull());
            }
        }
    }
}

TEST_F(CalcCommandOneAnalysis, theTeamTrussWeighsItsBarAndPvcAndSaysWhichWayTheLoadActs)
{
    const CalcRun run = calc({QStringLiteral("--truss"), model1(), QStringLiteral("--force"), QStringLiteral("-10"),
                              QStringLiteral("--bar"), QStringLiteral("300"), QStringLiteral("--pvc"),
                              QStringLiteral("20"), QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject json = jsonOf(run);
    // Every member cut from 25 cm sticks of 1 g, then the bar and the PVC.
    double spaghetti = 0;
    for (const QJsonValue member : json[QStringLiteral("members")].toArray()) {
        spaghetti += member[QStringLiteral("strands")].toDouble() * member[QStringLiteral("length")].toDouble();
    }
    // A member of 25 strands and 38.89 cm uses 972.25 cm of spaghetti, and at 25 cm a gram that
    // weighs 38.89 g. The weight here follows the length, unlike the table's one gram a strand,
    // and 300 + 20 is added for the bar and the PVC.
    EXPECT_NEAR(json[QStringLiteral("spaghettiLength")].toDouble(), spaghetti, 1e-9 * spaghetti);
    EXPECT_NEAR(json[QStringLiteral("totalWeight")].toDouble(), spaghetti / 25 + 320, 1e-9 * spaghetti);
    EXPECT_EQ(json[QStringLiteral("loadDirection")].toString(), QStringLiteral("up"));
    const QJsonObject failure = json[QStringLiteral("failureLoad")].toObject();
    // The failure load is reported as a positive size with its direction beside it, even though
    // the force was typed as -10. Since counts are rounded up, the truss sized for 10 kg must hold
    // somewhat more.
    EXPECT_GT(failure[QStringLiteral("load")].toDouble(), 10);
    EXPECT_EQ(failure[QStringLiteral("direction")].toString(), QStringLiteral("up"));
    const CalcRun text = calc({QStringLiteral("--truss"), model1(), QStringLiteral("--force"), QStringLiteral("-10")});
    EXPECT_NE(text.out.find("The load acts upwards"), std::string::npos) << text.out;
    EXPECT_EQ(calc({QStringLiteral("--truss"), model1(), QStringLiteral("--force"), QStringLiteral("10"),
                    QStringLiteral("--bar"), QStringLiteral("x")})
                  .err,
              "\"x\" is an invalid integer\n");
}

TEST_F(CalcCommandOneAnalysis, aSafetyFactorSizesForTheLoadTimesTheFactor)
{
    const auto strands = [&](const QStringList &arguments) {
        return jsonOf(calc(arguments))[QStringLiteral("strandTotal")].toInt();
    };
    // The factor multiplies the load before the members are sized: 10 × 1.5 must give the same
    // strands as 15. It is typed as 1,5, so it also has to be read with the run's decimal
    // separator.
    EXPECT_EQ(strands({QStringLiteral("--truss"), model1(), QStringLiteral("--force"), QStringLiteral("10"),
                       QStringLiteral("--safety"), QStringLiteral("1,5"), QStringLiteral("--decimal-separator"),
                       QStringLiteral(","), QStringLiteral("--json")}),
              strands({QStringLiteral("--truss"), model1(), QStringLiteral("--force"), QStringLiteral("15"),
                       QStringLiteral("--json")}));
    const QJsonObject check =
        jsonOf(calc(args({"--model", "1", "--force", "10", "--check", "--safety", "2", "--json"})));
    const QJsonObject doubled = jsonOf(calc(args({"--model", "1", "--force", "20", "--check", "--json"})));
    EXPECT_EQ(check[QStringLiteral("checkTotals")][QStringLiteral("checkStrands")],
              doubled[QStringLiteral("checkTotals")][QStringLiteral("checkStrands")]);
    EXPECT_EQ(check[QStringLiteral("safety")].toDouble(), 2.0);
    // The table's own strands do not change with the factor.
    EXPECT_EQ(check[QStringLiteral("strandTotal")].toInt(), 97);
    // On a built-in model the factor affects only the check, so without --check it would change
    // nothing and is refused as a usage error.
    EXPECT_EQ(calc(args({"--model", "1", "--force", "10", "--safety", "2"})).status, 2);
}

TEST_F(CalcCommandOneAnalysis, plausibilityNotesGoToStandardErrorAndTheAnswerStill)
{
    struct NoteCase
    {
        const char *name;
        double scale; // of every coordinate
        const char *force;
        const char *note;
        QStringList separators = {QStringLiteral("--decimal-separator"), QStringLiteral(".")};
    };
    // Sets both separators for a case. A case that leaves the member out sets only the decimal
    // point, and its note then groups 1,000 with a comma.
    const auto separators = [](const char *decimal, const char *thousands) {
        return QStringList{QStringLiteral("--decimal-separator"), QString::fromUtf8(decimal),
                           QStringLiteral("--thousands-separator"), QString::fromUtf8(thousands)};
    };
    // Model 1 spans 110 cm, so a scale of 0.01 gives 1.10 cm and a scale of 10 gives 1100 cm,
    // which is over 10 m. With 10000 typed as the force, D–E needs 10000 ÷ √2 ÷ 4.267 = 1657.15,
    // so 1658 strands. The limit in that note follows the run's thousands separator, while the
    // count itself is printed without grouping.
    const NoteCase cases[] = {
        {"metres typed", 0.01, "10", "note: The span is only 1.10 cm: were"},
        {"millimetres typed", 10, "10", "note: The span is 1100.00 cm, over 10 m: were"},
        {"grams typed", 1, "10000", "note: Member D–E needs 1658 strands, over 1,000: is"},
        {"grams typed, points group", 1, "10000", "needs 1658 strands, over 1.000:", separators(",", ".")},
        {"grams typed, spaces group", 1, "10000", "needs 1658 strands, over 1 000:", separators(",", " ")},
        {"grams typed, nothing groups", 1, "10000", "needs 1658 strands, over 1000:", separators(".", "")},
        {"millimetres typed, a comma", 10, "10", "note: The span is 1100,00 cm", separators(",", ".")},
    };
    for (const NoteCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = changed("scaled.json", [&](QJsonObject &o) {
            QJsonObject nodes = o[QStringLiteral("nodes")].toObject();
            // Multiplies both coordinates of each node, which keeps the truss's shape. The changed
            // nodes have to be stored back, because the object being looped over is a copy.
            for (auto it = nodes.begin(); it != nodes.end(); ++it) {
                const QJsonArray at = it.value().toArray();
                it.value() = QJsonArray{at[0].toDouble() * c.scale, at[1].toDouble() * c.scale};
            }
            o[QStringLiteral("nodes")] = nodes;
        });
        const CalcRun run =
            calc(QStringList{QStringLiteral("--truss"), file, QStringLiteral("--force"), QString::fromUtf8(c.force)} +
                 c.separators);
        // A note is advice and not a refusal: the status stays 0 and the table is still printed on
        // standard output.
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find(c.note), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("Strand total"), std::string::npos);
    }
    // The unscaled truss at 10 kg must give no note at all, so that ordinary runs keep standard
    // error empty.
    EXPECT_EQ(calc({QStringLiteral("--truss"), model1(), QStringLiteral("--force"), QStringLiteral("10")}).err, "");
}

} // namespace
} // namespace trelicas
