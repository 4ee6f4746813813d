// Designs side by side: each column the figures --truss gives its file, in text, JSON and
// CSV alike.
#include "calcrun.h"
#include "tests/support/qtprinters.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string_view>

namespace trelicas {
namespace {

using testing::calc;
using testing::CalcRun;

// TRELICAS_SOURCE has to be a string literal, since it is joined to the path at compile time. The
// file keeps no force of its own, so runs that expect a result with it pass --force.
const QString pratt = QStringLiteral(TRELICAS_SOURCE "/docs/pratt6.trelica.json");

// Parses a run's standard output as one JSON object. Output that is not JSON gives an empty
// object, so the caller's own checks then fail on missing values instead of crashing.
QJsonObject jsonOf(const CalcRun &run)
{
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has one
    // to return. The run's error text goes into the failure message.
    EXPECT_EQ(run.status, 0) << run.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

// Gives each test a fresh temporary folder holding one small truss file that carries its own
// force. The folder and what tests add to it are removed when the fixture is destroyed.
class CompareCommand : public ::testing::Test
{
protected:
    CompareCommand()
    {
        // This QFile is local, so it is flushed and closed when the constructor ends, before a
        // test body has the command read it.
        QFile file(readme);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Five members on four nodes: the base runs from A at 0 to C at 55 and D stands 20 above
        // its middle. The force of 12.5 is what a comparison without --force has to pick up.
        file.write(R"({"name": "Ponte da equipe",
            "nodes": {"A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20]},
            "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
            "pin": "A", "roller": "C", "load": "B", "force": 12.5})");
    }

    // Must stay declared before `readme`, whose initializer asks this folder for a path; members
    // are initialized in order of declaration.
    QTemporaryDir folder;
    const QString readme = folder.filePath(QStringLiteral("ponte.trelica.json"));
};

// Compares two files in one run, then runs each file alone with the same options and expects
// identical figures, so the comparison cannot drift from the single-truss calculation.
TEST_F(CompareCommand, eachColumnIsWhatTheTrussOptionGivesItsFile)
{
    const QJsonObject compared =
        jsonOf(calc({QStringLiteral("--compare"), pratt, readme, QStringLiteral("--force"), QStringLiteral("10"),
                     QStringLiteral("--glue-per-joint"), QStringLiteral("0.5"), QStringLiteral("--json")}));
    // Designs are expected in the order the files were typed, which lets the loop below pair them
    // with `shapes` by index.
    const QJsonArray designs = compared[QStringLiteral("designs")].toArray();
    ASSERT_EQ(designs.size(), 2);
    // Span and height by hand; members counted.
    const struct
    {
        // For the small truss the span is 55 - 0 = 55 and the height 20 - 0 = 20, from the
        // coordinates the fixture writes.
        QString file;
        double span;
        double height;
        int members;
    } shapes[] = {{pratt, 108, 20, 21}, {readme, 55, 20, 5}};
    for (qsizetype i = 0; i < 2; ++i) {
        const QJsonObject design = designs[i].toObject();
        SCOPED_TRACE(shapes[i].file.toStdString());
        EXPECT_EQ(design[QStringLiteral("file")].toString(), shapes[i].file);
        EXPECT_EQ(design[QStringLiteral("span")].toDouble(), shapes[i].span);
        EXPECT_EQ(design[QStringLiteral("height")].toDouble(), shapes[i].height);
        EXPECT_EQ(design[QStringLiteral("members")].toInt(), shapes[i].members);
        // --force stands over the file's own load.
        EXPECT_EQ(design[QStringLiteral("load")].toDouble(), 10.0);
        // Must carry the same --force and --glue-per-joint as the comparison above, or the figures
        // would rightly differ.
        const QJsonObject alone =
            jsonOf(calc({QStringLiteral("--truss"), shapes[i].file, QStringLiteral("--force"), QStringLiteral("10"),
                         QStringLiteral("--glue-per-joint"), QStringLiteral("0.5"), QStringLiteral("--json")}));
        // Values are compared as JSON, without a tolerance. failureLoad is itself an object, so
        // its equality covers the failing members' names as well as the load.
        for (const char *key : {"strandTotal", "spaghettiLength", "spaghettiWeight", "glueWeight", "totalWeight",
                                "failureLoad", "efficiency", "safety"}) {
            EXPECT_EQ(design[QString::fromUtf8(key)], alone[QString::fromUtf8(key)]) << key;
        }
    }
    // Without --force each file's own load, where it keeps one.
    const QJsonObject own = jsonOf(calc({QStringLiteral("--compare"), readme, QStringLiteral("--json")}));
    // Indexing a missing design yields an undefined value that reads as 0, so an empty list fails
    // here rather than crashing.
    EXPECT_EQ(own[QStringLiteral("designs")][0][QStringLiteral("load")].toDouble(), 12.5);
}

// Takes the JSON as the reference and checks the other two formats against it, all three from the
// same arguments.
TEST_F(CompareCommand, theTextAndTheCsvSayWhatTheJsonSays)
{
    const QStringList arguments{QStringLiteral("--compare"), pratt, readme, QStringLiteral("--force"),
                                QStringLiteral("10")};
    const QJsonArray designs =
        jsonOf(calc(arguments + QStringList{QStringLiteral("--json")}))[QStringLiteral("designs")].toArray();
    const CalcRun text = calc(arguments);
    ASSERT_EQ(text.status, 0) << text.err;
    std::istringstream lines(text.out);
    std::string header;
    std::getline(lines, header);
    EXPECT_NE(header.find("Pratt de 6 painéis"), std::string::npos) << header;
    // The names head the columns, left to right in the order the files were typed.
    EXPECT_LT(header.find("Pratt de 6 painéis"), header.find("Ponte da equipe")) << header;
    // The text joins a member's two nodes with an en dash and separates members with a comma and a
    // space, while the CSV below uses a hyphen and a semicolon.
    EXPECT_NE(text.out.find("H–I, K–L"), std::string::npos) << text.out;
    // A–D and D–C mirror each other about the loaded middle node, so they carry equal force and
    // are named together.
    EXPECT_NE(text.out.find("A–D, D–C"), std::string::npos) << text.out;

    const CalcRun csv = calc(arguments + QStringList{QStringLiteral("--csv")});
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream rows(csv.out);
    std::string row;
    std::getline(rows, row);
    // The numeric indices below depend on this order of columns: 0 is file, 7 strandTotal, 11
    // totalWeight, 12 failureLoad, 13 failingMembers and 14 efficiency.
    EXPECT_EQ(row, "file,truss,load,safety,span,height,members,strandTotal,spaghettiLength,spaghettiWeight,"
                   "glueWeight,totalWeight,failureLoad,failingMembers,efficiency");
    // Takes one CSV row for each design, relying on both formats keeping the files' order; the
    // header row has already been read.
    for (const QJsonValue value : designs) {
        const QJsonObject design = value.toObject();
        ASSERT_TRUE(std::getline(rows, row));
        // A plain split is enough while no path, truss name or member list here holds a comma. A
        // quoted field with one would be cut in two.
        const QStringList fields = QString::fromStdString(row).split(QLatin1Char(','));
        // Stops the test before the fixed indices below could run past the end of a short row.
        ASSERT_EQ(fields.size(), 15) << row;
        EXPECT_EQ(fields[0], design[QStringLiteral("file")].toString());
        EXPECT_EQ(fields[7].toInt(), design[QStringLiteral("strandTotal")].toInt());
        // Exact equality: the CSV must print enough digits for the text to read back as the same
        // double the JSON gives.
        EXPECT_EQ(fields[11].toDouble(), design[QStringLiteral("totalWeight")].toDouble());
        const QJsonObject failure = design[QStringLiteral("failureLoad")].toObject();
        EXPECT_EQ(fields[12].toDouble(), failure[QStringLiteral("load")].toDouble());
        QStringList failing;
        for (const QJsonValue member : failure[QStringLiteral("members")].toArray()) {
            failing << member.toString();
        }
        // Several failing members share one field, as in A-D;D-C, so the row keeps its 15 fields.
        EXPECT_EQ(fields[13], failing.join(QLatin1Char(';')));
        EXPECT_EQ(fields[14].toDouble(), design[QStringLiteral("efficiency")].toDouble());
    }
}

// The JSON names a failing member as --truss --json does: the nodes' names joined by a
// hyphen, a dash in a node's name kept.
TEST_F(CompareCommand, theJsonNamesMembersWhoseNodesHoldADashAsTheTrussOptionDoes)
{
    const QString dashes = folder.filePath(QStringLiteral("dashes.trelica.json"));
    QFile file(dashes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"nodes": {"A": [0, 0], "B\u20131": [27.5, 0], "C": [55, 0], "D\u2013E": [27.5, 20]},
        "members": [["A", "B\u20131"], ["B\u20131", "C"], ["A", "D\u2013E"], ["D\u2013E", "C"], ["B\u20131", "D\u2013E"]],
        "pin": "A", "roller": "C", "load": "B\u20131", "force": 12.5})");
    // The QFile is still in scope, so it is closed by hand to put its buffered text on disk before
    // the command reads it.
    file.close();
    const QJsonObject compared = jsonOf(calc({QStringLiteral("--compare"), dashes, QStringLiteral("--json")}));
    const QJsonObject alone = jsonOf(calc({QStringLiteral("--truss"), dashes, QStringLiteral("--json")}));
    const QJsonObject failure =
        compared[QStringLiteral("designs")].toArray().at(0)[QStringLiteral("failureLoad")].toObject();
    const QJsonObject expected = alone[QStringLiteral("failureLoad")].toObject();
    // Without this, two empty lists would compare equal and the check below would prove nothing.
    ASSERT_FALSE(expected[QStringLiteral("members")].toArray().isEmpty());
    EXPECT_EQ(failure[QStringLiteral("members")].toVariant().toStringList(),
              expected[QStringLiteral("members")].toVariant().toStringList());
    EXPECT_EQ(failure[QStringLiteral("member")].toString(), expected[QStringLiteral("member")].toString());
    const QStringList names{QStringLiteral("A-B\u20131"), QStringLiteral("B\u20131-C"), QStringLiteral("A-D\u2013E"),
                            QStringLiteral("D\u2013E-C"), QStringLiteral("B\u20131-D\u2013E")};
    for (const QJsonValue member : failure[QStringLiteral("members")].toArray()) {
        EXPECT_TRUE(names.contains(member.toString())) << member.toString().toStdString();
    }
}

// Tells the two refusals apart by status: 2 for a command line that cannot be carried out as
// given, 1 for a file that cannot be read.
TEST_F(CompareCommand, aFileThatCannotBeComparedStopsTheComparison)
{
    // The first file has its own force and the second has none; one file without a load is enough
    // to refuse the whole run.
    const CalcRun noForce = calc({QStringLiteral("--compare"), readme, pratt});
    EXPECT_EQ(noForce.status, 2);
    EXPECT_NE(noForce.err.find("pratt6.trelica.json gives no force"), std::string::npos) << noForce.err;
    const CalcRun missing = calc({QStringLiteral("--compare"), readme, folder.filePath(QStringLiteral("none.json"))});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot be read"), std::string::npos) << missing.err;
    // The first file is readable, yet nothing of it is printed: a failed comparison leaves no
    // partial table.
    EXPECT_TRUE(missing.out.empty());
    EXPECT_EQ(calc({QStringLiteral("--compare")}).status, 2);
    EXPECT_EQ(calc({QStringLiteral("--compare"), readme, QStringLiteral("--model"), QStringLiteral("1")}).status, 2);
    EXPECT_EQ(calc({QStringLiteral("--compare"), readme, QStringLiteral("--csv"), QStringLiteral("--json")}).status, 2);
    // Other modes still take no file names.
    EXPECT_EQ(calc({QStringLiteral("--truss"), readme, readme}).status, 2);
}

// A spreadsheet where the comma is decimal reads the CSV as the sweep's: ';' between the
// fields, commas in the numbers; every field the point's CSV gives, the same figure.
TEST_F(CompareCommand, theCsvSeparatesItsFieldsAsTheSweepsDoes)
{
    const QStringList arguments{
        QStringLiteral("--compare"), pratt, readme, QStringLiteral("--force"), QStringLiteral("10"),
        QStringLiteral("--csv")};
    const CalcRun point = calc(arguments + QStringList{QStringLiteral("--decimal-separator"), QStringLiteral(".")});
    const CalcRun comma = calc(arguments + QStringList{QStringLiteral("--decimal-separator"), QStringLiteral(",")});
    ASSERT_EQ(point.status, 0) << point.err;
    ASSERT_EQ(comma.status, 0) << comma.err;
    // The sweep's own output shows that a decimal comma brings the semicolon, the convention the
    // comparison has to share.
    const CalcRun sweep =
        calc({QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--sweep"), QStringLiteral("1:2:1"),
              QStringLiteral("--csv"), QStringLiteral("--decimal-separator"), QStringLiteral(",")});
    ASSERT_NE(sweep.out.find(';'), std::string::npos) << sweep.out;
    // Builds the expected text from the point's CSV, header included, so the whole output can be
    // compared at once.
    std::string expected;
    std::istringstream lines(point.out);
    for (std::string line; std::getline(lines, line);) {
        const QStringList fields = QString::fromStdString(line).split(QLatin1Char(','));
        ASSERT_EQ(fields.size(), 15) << line;
        QStringList converted;
        for (qsizetype f = 0; f < fields.size(); ++f) {
            QString field = fields[f];
            // Columns 0, 1 and 13 are the file, the truss name and the failing members. Their
            // points must stay: ponte.trelica.json is not a number.
            const bool text = f == 0 || f == 1 || f == 13;
            if (!text) {
                field.replace(QLatin1Char('.'), QLatin1Char(','));
            }
            // A semicolon inside a field would now read as a separator, so A-D;D-C has to appear
            // in quotes. In the point's CSV it needs none.
            if (field.contains(QLatin1Char(';'))) {
                field = QLatin1Char('"') + field + QLatin1Char('"');
            }
            converted << field;
        }
        expected += converted.join(QLatin1Char(';')).toStdString() + '\n';
    }
    EXPECT_EQ(comma.out, expected);
}

// A truss's name is its file's: a line end in it is shown, and starts no line of the table.
TEST_F(CompareCommand, aNameStartsNoLineOfTheTable)
{
    const QString forged = folder.filePath(QStringLiteral("forged.trelica.json"));
    QFile file(forged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON parser turns \n into a real line feed, so printed raw the name would start a second
    // line that looks like a load row.
    file.write(R"({"name": "Ponte\nLoad (kg) 99", "nodes": {"A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20]},
        "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
        "pin": "A", "roller": "C", "load": "B", "force": 12.5})");
    file.close();
    // The same truss under an ordinary name. Only the name differs between the two runs, so their
    // tables must have equally many lines.
    const CalcRun plain =
        calc({QStringLiteral("--compare"), readme, pratt, QStringLiteral("--force"), QStringLiteral("10")});
    const CalcRun named =
        calc({QStringLiteral("--compare"), forged, pratt, QStringLiteral("--force"), QStringLiteral("10")});
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(std::count(named.out.begin(), named.out.end(), '\n'),
              std::count(plain.out.begin(), plain.out.end(), '\n'))
        << named.out;
    // The line feed is shown as the four characters \x0a.
    EXPECT_NE(named.out.find("Ponte\\x0aLoad (kg) 99"), std::string::npos) << named.out;
    // The CSV as well: one line a design, the name's line end shown.
    const CalcRun csv = calc({QStringLiteral("--compare"), forged, pratt, QStringLiteral("--force"),
                              QStringLiteral("10"), QStringLiteral("--csv")});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // One header and two designs make three line ends.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 3) << csv.out;
    EXPECT_NE(csv.out.find("Ponte\\x0aLoad (kg) 99"), std::string::npos) << csv.out;
}

// An option typed wrong is refused as typed, not in the name of the first file.
TEST_F(CompareCommand, anOptionTypedWrongIsNoFilesFault)
{
    // Each value is either no number at all or a number its option refuses. The first pair is
    // spelled out to fix the type of the rest.
    for (const auto &[option, value] : {std::pair{"--force", "abc"},
                                        {"--safety", "500"},
                                        {"--bar", "x"},
                                        {"--strand-length", "0"},
                                        {"--glue-per-joint", "-1"}}) {
        QStringList arguments{QStringLiteral("--compare"), readme, pratt, QString::fromUtf8(option),
                              QString::fromUtf8(value)};
        // The second file has no force, so without one the run could be refused for that instead
        // of for the option under test. string_view compares the text, not the pointers.
        if (std::string_view(option) != "--force") {
            arguments << QStringLiteral("--force") << QStringLiteral("10");
        }
        const CalcRun run = calc(arguments);
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_FALSE(run.err.empty()) << option;
        // The options apply to the whole run, so blaming the first file would send the user to the
        // wrong place.
        EXPECT_EQ(run.err.find("ponte.trelica.json"), std::string::npos) << run.err;
    }
}

// The comparison writes no file: an output named with it would be a success that wrote
// nothing.
TEST_F(CompareCommand, anOutputItWouldNotWriteIsAUsageError)
{
    // All six options share one target, which works because each refusal must leave it absent for
    // the next.
    for (const char *option : {"--pdf", "--sheet", "--plot", "--export-truss", "--template", "--output"}) {
        const QString target = folder.filePath(QStringLiteral("out.pdf"));
        const CalcRun run = calc({QStringLiteral("--compare"), readme, pratt, QStringLiteral("--force"),
                                  QStringLiteral("10"), QString::fromUtf8(option), target});
        EXPECT_EQ(run.status, 2) << option << ": " << run.out;
        EXPECT_NE(run.err.find(option), std::string::npos) << run.err;
        EXPECT_FALSE(QFile::exists(target)) << option;
    }
}

} // namespace
} // namespace trelicas
