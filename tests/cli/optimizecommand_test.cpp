/*
 * Runs the --optimize search from the command line and checks what it prints, writes and refuses.
 * The fixture's tests start from a fresh temporary folder with an exported model and a four-node
 * truss; they run the search through calc, then parse its JSON or look for phrases in its table.
 * Several feed a written truss back through --truss, so that the search and the plain sizing must
 * agree on the numbers. The last two tests, built on Linux only, start the tool as a process of
 * its own, since they send it SIGINT and read its signal masks in /proc.
 */
#include "calcrun.h"
#include "cli/calccommand.h"
#include "platform/translations.h"
#include "tests/support/qtprinters.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>

#ifdef __linux__
#include <csignal>
#include <thread>
#endif

namespace trelicas {
namespace {

using testing::calc;
using ToolRun = testing::CalcRun;

// Output that is not a JSON object gives an empty one, whose missing keys read as 0, false or an
// empty string. Two missing values compare equal, so check the status or a definite value as well.
QJsonObject jsonOf(const ToolRun &run)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

// A file that cannot be opened gives the same empty bytes as an empty file; a caller that compares
// two files must also check that they hold something.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new object, and so a new folder, serves each test: one may change or add files without
// touching another's.
class OptimizeCommand : public ::testing::Test
{
protected:
    // Makes both trusses before each test. A failed assertion here keeps the test's body from
    // running. The model comes from the tool's own --export-truss, so that option has to work for
    // these tests to start.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_EQ(calc({QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--export-truss"), m1()}).status,
                  0);
        QFile file(triangle());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A is the pin, C the roller and B carries the load, which leaves D alone to move. The
        // bytes reach the disk when the file object closes at the end of this function, before a
        // test reads them.
        file.write(R"({"nodes": {"A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20]},
                       "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
                       "pin": "A", "roller": "C", "load": "B"})");
    }
    // Only builds a name inside the folder; it neither creates the file nor checks that it exists.
    QString path(const char *name) const { return m_folder.filePath(QString::fromUtf8(name)); }
    QString m1() const { return path("m1.json"); }
    // One free node: a quick search, for what does not need a model's.
    QString triangle() const { return path("triangle.json"); }

private:
    // Deletes the folder with everything in it when the test's object goes away.
    QTemporaryDir m_folder;
};

// The round trip: the search writes a truss, plain sizing reads it with the same options, and
// members, strands, failure load and weights must agree.
TEST_F(OptimizeCommand, theWrittenTrussReadsBackToThePrintedNumbersAndHoldsTheLoad)
{
    const QString light = path("m1-leve.json");
    // 10 kg × 1,5: the strands hold 15 kg.
    const ToolRun run = calc({QStringLiteral("--truss"), m1(), QStringLiteral("--optimize"), QStringLiteral("--force"),
                              QStringLiteral("10"), QStringLiteral("--safety"), QStringLiteral("1,5"),
                              QStringLiteral("--decimal-separator"), QStringLiteral(","), QStringLiteral("--output"),
                              light, QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject printed = jsonOf(run);
    // 10 times 1,5 is exactly 15 in binary floating point, so an equal comparison holds.
    EXPECT_EQ(printed[QStringLiteral("designLoad")].toDouble(), 15.0);
    const QJsonObject after = printed[QStringLiteral("after")].toObject();
    const QJsonObject before = printed[QStringLiteral("before")].toObject();
    EXPECT_LT(after[QStringLiteral("spaghetti")].toDouble(), before[QStringLiteral("spaghetti")].toDouble());

    // The same load, factor and separator as the search had, so the strands are sized for 15 kg
    // again; other values would give other strand counts.
    const ToolRun reread = calc({QStringLiteral("--truss"), light, QStringLiteral("--force"), QStringLiteral("10"),
                                 QStringLiteral("--safety"), QStringLiteral("1,5"),
                                 QStringLiteral("--decimal-separator"), QStringLiteral(","), QStringLiteral("--json")});
    ASSERT_EQ(reread.status, 0) << reread.err;
    const QJsonObject sized = jsonOf(reread);
    // Compares whole arrays exactly, so the coordinates in the file must carry enough digits to
    // give back the printed lengths.
    EXPECT_EQ(sized[QStringLiteral("members")], after[QStringLiteral("members")]);
    EXPECT_EQ(sized[QStringLiteral("strandTotal")], after[QStringLiteral("strandTotal")]);
    const QJsonObject sizedFailure = sized[QStringLiteral("failureLoad")].toObject();
    const QJsonObject afterFailure = after[QStringLiteral("failureLoad")].toObject();
    // Only these three keys are compared, so either object may hold others.
    for (const char *key : {"load", "member", "direction"}) {
        EXPECT_EQ(sizedFailure[QString::fromUtf8(key)], afterFailure[QString::fromUtf8(key)]) << key;
    }
    // --truss weighs the spaghetti by length: 25 cm sticks of 1 g, then the bar and the PVC.
    EXPECT_NEAR(sized[QStringLiteral("totalWeight")].toDouble(),
                after[QStringLiteral("spaghetti")].toDouble() / 25 + 150,
                1e-9 * after[QStringLiteral("spaghetti")].toDouble());
    // The strands were sized for 15 kg, so the first member to fail must do so at that load or
    // above it.
    EXPECT_GE(sized[QStringLiteral("failureLoad")].toObject()[QStringLiteral("load")].toDouble(), 15.0);
    double spaghetti = 0;
    // Strands times length gives the spaghetti in cm: 4 strands over a 25 cm member are 100 cm, or
    // 4 g at 1 g for each 25 cm stick. The sum must match the figure the search printed.
    for (const QJsonValue &member : sized[QStringLiteral("members")].toArray()) {
        spaghetti += member[QStringLiteral("strands")].toDouble() * member[QStringLiteral("length")].toDouble();
    }
    EXPECT_NEAR(spaghetti, after[QStringLiteral("spaghetti")].toDouble(), 1e-9 * spaghetti);
    // The search weighs its shapes as --truss weighs the file it writes.
    EXPECT_NEAR(after[QStringLiteral("totalWeight")].toDouble(), sized[QStringLiteral("totalWeight")].toDouble(),
                1e-9 * sized[QStringLiteral("totalWeight")].toDouble());
    // The tolerances here are relative, one part in a thousand million: enough for sums added up
    // in another order, too little to hide one strand.
    EXPECT_NEAR(after[QStringLiteral("efficiency")].toDouble(), sized[QStringLiteral("efficiency")].toDouble(),
                1e-9 * sized[QStringLiteral("efficiency")].toDouble());
}

// The JSON's "A-B" joins the two nodes' names with a hyphen: a dash that is part of a
// node's name stays as it is.
TEST_F(OptimizeCommand, theJsonJoinsNodeNamesThatHoldADashWithAHyphen)
{
    QFile file(path("dashes.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"nodes": {"A\u20131": [0, 0], "B": [27.5, 0], "C": [55, 0], "D\u2013E": [27.5, 20]},
                   "members": [["A\u20131", "B"], ["B", "C"], ["A\u20131", "D\u2013E"], ["D\u2013E", "C"], ["B", "D\u2013E"]],
                   "pin": "A\u20131", "roller": "C", "load": "B"})");
    // Closed before the tool runs, since bytes still in the buffer would be missing from the file
    // it reads.
    file.close();
    const ToolRun run = calc({QStringLiteral("--truss"), path("dashes.json"), QStringLiteral("--optimize"),
                              QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err;
    // In the order of the file's members, which the output has to keep in both shapes.
    const QStringList names{QStringLiteral("A\u20131-B"), QStringLiteral("B-C"), QStringLiteral("A\u20131-D\u2013E"),
                            QStringLiteral("D\u2013E-C"), QStringLiteral("B-D\u2013E")};
    // The start and the found shape are both checked, since each has a member list and a failing
    // member of its own.
    for (const char *shape : {"before", "after"}) {
        SCOPED_TRACE(shape);
        const QJsonObject printed = jsonOf(run)[QString::fromUtf8(shape)].toObject();
        QStringList members;
        for (const QJsonValue &member : printed[QStringLiteral("members")].toArray()) {
            members << member[QStringLiteral("member")].toString();
        }
        EXPECT_EQ(members, names);
        const QString failing = printed[QStringLiteral("failureLoad")][QStringLiteral("member")].toString();
        // Which member fails first depends on the strand counts, so the test asks only that its
        // name is one of the five, spelled the same way.
        EXPECT_TRUE(names.contains(failing)) << failing.toStdString();
    }
}

// Without --json the result is a table for people. The test looks for its labels, not its numbers,
// and checks that a sheet can be had from the same run.
TEST_F(OptimizeCommand, printsBeforeAndAfterSideBySide)
{
    const ToolRun run =
        calc({QStringLiteral("--truss"), triangle(), QStringLiteral("--optimize"), QStringLiteral("--force"),
              QStringLiteral("10"), QStringLiteral("--sheet"), path("leve.pdf")});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char *text :
         {"before", "after", "Strands", "Spaghetti (cm)", "Total weight (g)", "Failure load (kg)",
          "Efficiency (failure load/weight)", "Saving:", "moved (cm)", "keeping the left-right symmetry"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
    // A PDF begins with these four characters; a missing or unreadable file gives empty bytes and
    // fails here too.
    EXPECT_TRUE(contents(path("leve.pdf")).startsWith("%PDF"));
}

// A typed "%" separator makes numbers such as "0%1" that look like a place for the next
// number: each sentence must still show every number where it belongs.
TEST_F(OptimizeCommand, aPercentSeparatorStaysInItsNumbers)
{
    // With "%" as the separator, "0%1" is 0.1. If a sentence were filled by one arg() call after
    // another, the "%1" inside the number already placed would be taken for a mark and replaced by
    // the next value.
    const ToolRun run =
        calc({QStringLiteral("--truss"), triangle(), QStringLiteral("--optimize"), QStringLiteral("--force"),
              QStringLiteral("0%1"), QStringLiteral("--decimal-separator"), QStringLiteral("%")});
    ASSERT_EQ(run.status, 0) << run.err;
    // The load, 0.1 kg times a factor of 1, appears twice in this sentence, so a swapped or
    // swallowed number shows.
    EXPECT_NE(run.out.find("Strands sized for 0%1 kg x 1 = 0%1 kg; nodes moved at most "), std::string::npos)
        << run.out;
    // Matches a line such as "Saving: 12%34 cm of spaghetti (5%67 %), 8 strands": a "%" within a
    // number is the separator, and the one after a space is the percent sign.
    EXPECT_TRUE(
        std::regex_search(run.out, std::regex("\nSaving: [0-9]+%[0-9]{2} cm of spaghetti \\([0-9]+%[0-9]{2} %\\), "
                                              "[0-9]+ strands\n")))
        << run.out;
}

// Wide and long node names and a load whose figures pass the usual widths: each table's
// rows stand as wide on screen as its last header line, their columns never touching.
TEST_F(OptimizeCommand, tablesWidenToTheirWidestTextOnScreen)
{
    QFile file(path("wide.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Names of two wide characters, of one letter and of fifteen letters, so the columns must fit
    // very different widths.
    file.write(R"({"nodes": {"日本": [0, 0], "B": [27.5, 0], "Cvery_long_name": [55, 0], "D": [27.5, 20]},
                   "members": [["日本", "B"], ["B", "Cvery_long_name"], ["日本", "D"], ["D", "Cvery_long_name"],
                               ["B", "D"]],
                   "pin": "日本", "roller": "Cvery_long_name", "load": "B"})");
    file.close();
    const ToolRun run = calc({QStringLiteral("--truss"), path("wide.json"), QStringLiteral("--optimize"),
                              QStringLiteral("--force"), QStringLiteral("1e6")});
    ASSERT_EQ(run.status, 0) << run.err;
    // Counts terminal columns: one for each code point and one more for each of the two wide
    // characters. The first node's name has 2 code points and takes 4 columns.
    const auto onScreen = [](const QString &line) {
        return line.toUcs4().size() + line.count(QStringLiteral("日")) + line.count(QStringLiteral("本"));
    };
    struct TableCase
    {
        const char *name;
        // The last header line gives the width to compare with; the member table has two of them.
        int headerLines;
        // How many cells each row must split into.
        qsizetype columns;
        int rows;
    };
    // Five totals, the file's five members and its four nodes.
    const TableCase tables[] = {{"totals", 1, 3, 5}, {"members", 2, 5, 5}, {"nodes", 1, 6, 4}};
    // The heading, then each table after a blank line; the totals end in the saving.
    const QStringList blocks = QString::fromStdString(run.out).split(QStringLiteral("\n\n"));
    // An assertion, since the loop below reads blocks 1 to 3.
    ASSERT_EQ(blocks.size(), 4) << run.out;
    for (int t = 0; t < 3; ++t) {
        const TableCase &table = tables[t];
        SCOPED_TRACE(table.name);
        // Empty parts are dropped because the output's closing line break would otherwise count as
        // one more line.
        QStringList lines = blocks[t + 1].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (t == 0) {
            // Takes the saving's line off the totals as well as checking it, so that it is not
            // counted as a row below.
            ASSERT_TRUE(lines.takeLast().startsWith(QStringLiteral("Saving:")));
        }
        ASSERT_EQ(lines.size(), table.headerLines + table.rows) << blocks[t + 1].toStdString();
        // The rows are compared with the header and not with each other, so a header narrower than
        // its rows fails too.
        const qsizetype width = onScreen(lines[table.headerLines - 1]);
        for (int i = table.headerLines; i < lines.size(); ++i) {
            EXPECT_EQ(onScreen(lines[i]), width) << lines[i].toStdString();
            // Cells are told apart by two or more spaces, so a label such as "Total weight (g)"
            // stays whole. Two columns that touch, or have a single space between them, would
            // merge and lower the count.
            EXPECT_EQ(lines[i].split(QRegularExpression(QStringLiteral("  +"))).size(), table.columns)
                << lines[i].toStdString();
        }
    }
}

// At the start's own total weight, the strongest shape weighs no more and holds more:
// the written truss, sized for the printed load, reads back within the weight.
TEST_F(OptimizeCommand, theStrongestShapeWithinTheStartsWeightHoldsMoreAndReadsBack)
{
    // Plain sizing without a search gives the start's own strands at 10 kg.
    const ToolRun start = calc(
        {QStringLiteral("--truss"), m1(), QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--json")});
    ASSERT_EQ(start.status, 0) << start.err;
    // Adds up the start's spaghetti in cm, from which the weight limit is worked out. The limit is
    // rounded down to two decimals, because that is how it is typed: 296.789 g would become
    // 296.78, never more than the start weighs.
    double startSpaghetti = 0;
    for (const QJsonValue &member : jsonOf(start)[QStringLiteral("members")].toArray()) {
        startSpaghetti += member[QStringLiteral("strands")].toDouble() * member[QStringLiteral("length")].toDouble();
    }
    // 25 cm sticks of 1 g, and the bar's 100 g and the PVC's 50 g.
    const double weight = std::floor((startSpaghetti / 25 + 150) * 100) / 100;
    const QString strong = path("m1-forte.json");
    const ToolRun run = calc({QStringLiteral("--truss"), m1(), QStringLiteral("--optimize"), QStringLiteral("--force"),
                              QStringLiteral("10"), QStringLiteral("--max-weight"), QString::number(weight, 'f', 2),
                              QStringLiteral("--output"), strong, QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject printed = jsonOf(run);
    const double load = printed[QStringLiteral("load")].toDouble();
    EXPECT_GT(load, 10);
    // An exact match: a whole number divided by 100 is the double nearest to its two-decimal text,
    // which is also what reading that text gives.
    EXPECT_EQ(printed[QStringLiteral("maxWeight")].toDouble(), weight);
    const QJsonObject after = printed[QStringLiteral("after")].toObject();
    const QJsonObject strength = after[QStringLiteral("strength")].toObject();
    // The load at the top of the JSON and the one under the found shape are the same figure.
    EXPECT_EQ(strength[QStringLiteral("load")].toDouble(), load);
    EXPECT_LE(strength[QStringLiteral("weight")].toDouble(), weight);
    // At the same limit a shape that holds more must also hold more for its own weight than the
    // start does.
    EXPECT_GT(strength[QStringLiteral("efficiency")].toDouble(), printed[QStringLiteral("before")]
                                                                     .toObject()[QStringLiteral("strength")]
                                                                     .toObject()[QStringLiteral("efficiency")]
                                                                     .toDouble());
    // The search ended by itself, having found no better shape near the last one, and was not cut
    // short.
    EXPECT_EQ(printed[QStringLiteral("stopReason")].toString(), QStringLiteral("localMinimum"));
    // Two keys with one count, so a reader of either gets the same number.
    EXPECT_EQ(printed[QStringLiteral("shapesTried")], printed[QStringLiteral("evaluations")]);

    // Sizes the written truss for the load the search claims; the members must come out the same,
    // and so the weight must stay within the limit.
    const ToolRun reread = calc({QStringLiteral("--truss"), strong, QStringLiteral("--force"),
                                 QString::number(load, 'f', 2), QStringLiteral("--json")});
    ASSERT_EQ(reread.status, 0) << reread.err;
    const QJsonObject sized = jsonOf(reread);
    EXPECT_EQ(sized[QStringLiteral("members")], after[QStringLiteral("members")]);
    double spaghetti = 0;
    for (const QJsonValue &member : sized[QStringLiteral("members")].toArray()) {
        spaghetti += member[QStringLiteral("strands")].toDouble() * member[QStringLiteral("length")].toDouble();
    }
    EXPECT_LE(spaghetti / 25 + 150, weight * (1 + 1e-12));
    EXPECT_GE(sized[QStringLiteral("failureLoad")].toObject()[QStringLiteral("load")].toDouble(), load);

    // The same search once more as a table. Its "Stop: no single move" is the sentence for the
    // reason that the JSON calls localMinimum.
    const ToolRun table =
        calc({QStringLiteral("--truss"), m1(), QStringLiteral("--optimize"), QStringLiteral("--force"),
              QStringLiteral("10"), QStringLiteral("--max-weight"), QString::number(weight, 'f', 2)});
    ASSERT_EQ(table.status, 0) << table.err;
    for (const char *text : {"Strongest within ", "Load held (kg)", "Total weight (g)", "Efficiency (load/weight)",
                             "Search: ", "Stop: no single move"}) {
        EXPECT_NE(table.out.find(text), std::string::npos) << text;
    }
}

// With no force, the start is sized for the most it holds within the weight, as --truss
// weighs it, and the search is the one a typed force of that load runs.
TEST_F(OptimizeCommand, theStrongestShapeNeedsNoForceAndHoldsNoLessThanTheStart)
{
    // Kept as text, so that the command lines and the comparisons below use one and the same
    // number.
    const QString weight = QStringLiteral("296.7");
    const ToolRun run = calc({QStringLiteral("--truss"), m1(), QStringLiteral("--optimize"),
                              QStringLiteral("--max-weight"), weight, QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err;
    QJsonObject printed = jsonOf(run);
    EXPECT_TRUE(printed[QStringLiteral("forceFromStart")].toBool());
    const double force = printed[QStringLiteral("force")].toDouble();
    // Sizes the start for a load and returns its weight. It uses EXPECT because a failed ASSERT
    // returns without a value, which a lambda that returns a number cannot do.
    const auto weighed = [&](double load) {
        const ToolRun sized = calc({QStringLiteral("--truss"), m1(), QStringLiteral("--force"),
                                    QString::number(load, 'f', 2), QStringLiteral("--json")});
        EXPECT_EQ(sized.status, 0) << sized.err;
        return jsonOf(sized)[QStringLiteral("totalWeight")].toDouble();
    };
    // Together these two lines pin the load to its last hundredth: if it were 12.34 kg, sizing for
    // 12.34 would have to fit within 296.7 g and sizing for 12.35 would not.
    EXPECT_LE(weighed(force), weight.toDouble());
    EXPECT_GT(weighed(force + 0.01), weight.toDouble());
    const QJsonObject before = printed[QStringLiteral("before")].toObject()[QStringLiteral("strength")].toObject();
    const QJsonObject after = printed[QStringLiteral("after")].toObject()[QStringLiteral("strength")].toObject();
    EXPECT_EQ(before[QStringLiteral("load")].toDouble(), force);
    // Not strictly greater: the search may find nothing better than the start.
    EXPECT_GE(printed[QStringLiteral("load")].toDouble(), force);
    // The allowance is for rounding only, about 3e-10 g at 296.7 g.
    EXPECT_LE(after[QStringLiteral("weight")].toDouble(), weight.toDouble() * (1 + 1e-12));

    // Types the load that the first run worked out, so both searches begin from the same strands.
    const ToolRun typed =
        calc({QStringLiteral("--truss"), m1(), QStringLiteral("--optimize"), QStringLiteral("--force"),
              QString::number(force, 'f', 2), QStringLiteral("--max-weight"), weight, QStringLiteral("--json")});
    ASSERT_EQ(typed.status, 0) << typed.err;
    // The key is left out when a force is typed, not set to false. It is taken from the first
    // result so that the rest can be compared whole.
    EXPECT_FALSE(jsonOf(typed).contains(QStringLiteral("forceFromStart")));
    printed.remove(QStringLiteral("forceFromStart"));
    EXPECT_EQ(printed, jsonOf(typed));

    const ToolRun table =
        calc({QStringLiteral("--truss"), m1(), QStringLiteral("--optimize"), QStringLiteral("--max-weight"), weight});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("No force given: the start is sized for the most it holds within 296.7 g, " +
                             QString::number(force, 'f', 2).toStdString() + " kg"),
              std::string::npos)
        << table.out;

    // The bar and the PVC weigh 150 g together before any spaghetti, so no shape can come down to
    // 120 g.
    const ToolRun refused = calc({QStringLiteral("--truss"), m1(), QStringLiteral("--optimize"),
                                  QStringLiteral("--max-weight"), QStringLiteral("120")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              m1().toStdString() +
                  ": no shape within the move limit weighs 120 g or less, even with one strand a member\n");
}

// Apart from the test above so that neither comes near its time limit under the sanitizers:
// each runs the whole search several times.
TEST_F(OptimizeCommand, aForceTheFileKeepsSizesTheStrongestShapesStartAsATypedOneDoes)
{
    const QString weight = QStringLiteral("296.7");
    QByteArray kept = contents(m1());
    // The last brace closes the outermost object, so the new key joins "nodes" and "members" and
    // not an object within them.
    kept.insert(kept.lastIndexOf('}'), R"(, "force": 10)");
    const QString withForce = path("m1-10.json");
    QFile file(withForce);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kept);
    file.close();
    // Returns the raw text of the output, so the comparison below covers the order of keys and the
    // digits as well as the values.
    const auto strongest = [&](const QString &truss, const QStringList &extra) {
        const ToolRun found = calc(QStringList{QStringLiteral("--truss"), truss, QStringLiteral("--optimize"),
                                               QStringLiteral("--max-weight"), weight, QStringLiteral("--json")} +
                                   extra);
        EXPECT_EQ(found.status, 0) << found.err;
        return found.out;
    };
    const std::string fromFile = strongest(withForce, {});
    // The bytes match although the two runs read files with different names, so the JSON must not
    // mention the file.
    EXPECT_EQ(fromFile, strongest(m1(), {QStringLiteral("--force"), QStringLiteral("10")}));
    // Equal outputs alone would not show that 10 was used, since both runs might have ignored it.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(fromFile)).object()[QStringLiteral("force")].toDouble(),
              10);
}

TEST_F(OptimizeCommand, aGreaterEffortTriesMoreShapes)
{
    // Runs the small truss at a given effort and returns how many shapes were tried. It also
    // checks that the output repeats the effort asked for.
    const auto tried = [&](const QString &effort) {
        const ToolRun run =
            calc({QStringLiteral("--truss"), triangle(), QStringLiteral("--optimize"), QStringLiteral("--force"),
                  QStringLiteral("10"), QStringLiteral("--effort"), effort, QStringLiteral("--json")});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(jsonOf(run)[QStringLiteral("effort")].toInt(), effort.toInt());
        return jsonOf(run)[QStringLiteral("shapesTried")].toDouble();
    };
    EXPECT_GT(tried(QStringLiteral("2")), tried(QStringLiteral("1")));
}

TEST_F(OptimizeCommand, twoRunsGiveTheSameBytes)
{
    // The two runs differ only in the output's name, and their standard output is compared whole,
    // so that name must not appear in it.
    const auto optimize = [&](const QString &output) {
        return calc({QStringLiteral("--truss"), triangle(), QStringLiteral("--optimize"), QStringLiteral("--force"),
                     QStringLiteral("12.5"), QStringLiteral("--no-symmetry"), QStringLiteral("--output"), output});
    };
    const ToolRun first = optimize(path("a.json"));
    const ToolRun second = optimize(path("b.json"));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(contents(path("a.json")), contents(path("b.json")));
    // A file that cannot be read gives empty bytes, so two missing files would pass for equal
    // without this line.
    EXPECT_FALSE(contents(path("a.json")).isEmpty());
}

TEST_F(OptimizeCommand, refusesWithStatusOneAndAReason)
{
    const QString m1Path = m1();
    // Kept to show at the end that no refusal touched the file that was read.
    const QByteArray input = contents(m1Path);
    // Options to add to a search that is otherwise valid, and the whole message they must bring.
    // Since the base command line is good, the added options alone explain the refusal.
    const struct
    {
        const char *name;
        QStringList extra;
        std::string message;
    } cases[] = {
        {"every node fixed",
         {QStringLiteral("--fixed"), QStringLiteral("B,C,D,F,G,H,J")},
         m1Path.toStdString() + ": no node is free to move: every node is the pin, the roller, the load node or fixed"},
        {"every node fixed by two lists",
         {QStringLiteral("--fixed"), QStringLiteral("B,C,D"), QStringLiteral("--fixed"), QStringLiteral("F,G,H,J")},
         m1Path.toStdString() + ": no node is free to move: every node is the pin, the roller, the load node or fixed"},
        {"unknown fixed node",
         {QStringLiteral("--fixed"), QStringLiteral("B,Z")},
         "--fixed names the unknown node 'Z'"},
        {"zero safety",
         {QStringLiteral("--safety"), QStringLiteral("0")},
         "\"0\" is not a safety factor: it must be above zero"},
        {"negative move limit",
         {QStringLiteral("--move-limit"), QStringLiteral("-2")},
         "--move-limit must be above 0, not '-2'"},
        {"zero effort",
         {QStringLiteral("--effort"), QStringLiteral("0")},
         "--effort must be a whole number of 1 or "
         "more, not '0'"},
        {"effort not a number",
         {QStringLiteral("--effort"), QStringLiteral("1.5")},
         "--effort: \"1.5\" is an "
         "invalid integer"},
        {"zero maximum weight",
         {QStringLiteral("--max-weight"), QStringLiteral("0")},
         "--max-weight must be above 0, not '0'"},
        {"maximum weight below the bar and the PVC",
         {QStringLiteral("--max-weight"), QStringLiteral("120")},
         m1Path.toStdString() + ": no shape within the move limit weighs 120 g or less, even with one strand a "
                                "member"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList arguments{QStringLiteral("--truss"),    m1Path,
                              QStringLiteral("--optimize"), QStringLiteral("--force"),
                              QStringLiteral("10"),         QStringLiteral("--json")};
        // The common options come first, and each case only appends to them.
        const ToolRun run = calc(arguments + c.extra);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.message + "\n");
        // With --json the message also goes to standard output, without the line break that ends
        // it on standard error.
        EXPECT_EQ(jsonOf(run)[QStringLiteral("error")].toString().toStdString(), c.message);
    }
    EXPECT_EQ(contents(m1Path), input);

    // A start the analysis cannot solve: one member short.
    const QString unstable = path("unstable.json");
    QFile file(unstable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four nodes give eight equations, two each; four members and three support reactions are only
    // seven unknowns. The member B-D is the one left out.
    file.write(R"({"nodes": {"A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20]},
                   "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"]],
                   "pin": "A", "roller": "C", "load": "B"})");
    file.close();
    const ToolRun run = calc({QStringLiteral("--truss"), unstable, QStringLiteral("--optimize"),
                              QStringLiteral("--force"), QStringLiteral("10")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, unstable.toStdString() + ": a truss with 4 nodes needs 5 members and 3 support reactions; "
                                                "this one has 4, so it is unstable\n");
}

TEST_F(OptimizeCommand, aPortugueseUserReadsItInPortugueseAndTheJsonStaysEnglish)
{
    QObject owner;
    // Ends the test if too few translations were installed, since the Portuguese texts below could
    // not appear.
    ASSERT_GE(installTranslations(owner, {QStringLiteral("pt-BR")}), 3);
    const ToolRun table = calc({QStringLiteral("--truss"), triangle(), QStringLiteral("--optimize"),
                                QStringLiteral("--force"), QStringLiteral("10")});
    ASSERT_EQ(table.status, 0) << table.err;
    for (const char *text : {"antes", "depois", "Macarrão (cm)", "Carga de ruptura (kg)", "Economia:", "movido (cm)"}) {
        EXPECT_NE(table.out.find(text), std::string::npos) << text;
    }
    // D is the small truss's one free node, so fixing it leaves the search nothing to move.
    const ToolRun refused =
        calc({QStringLiteral("--truss"), triangle(), QStringLiteral("--optimize"), QStringLiteral("--force"),
              QStringLiteral("10"), QStringLiteral("--fixed"), QStringLiteral("D"), QStringLiteral("--json")});
    EXPECT_EQ(refused.status, 1);
    const std::string file = triangle().toStdString();
    // Standard error follows the user's language while the JSON below keeps the English sentence,
    // so a script can rely on one wording.
    EXPECT_EQ(refused.err, file + ": nenhum nó está livre para se mover: todo nó é o apoio fixo, o apoio móvel, o "
                                  "nó da carga ou fixado\n");
    EXPECT_EQ(jsonOf(refused)[QStringLiteral("error")].toString().toStdString(),
              file + ": no node is free to move: every node is the pin, the roller, the load node or fixed");
}

TEST_F(OptimizeCommand, usageErrorsExitWithTwo)
{
    // The first has neither a force nor a weight limit, the next two join the search to a model or
    // a sweep, and the rest use options of the search without --optimize.
    const QStringList cases[] = {
        {QStringLiteral("--truss"), m1(), QStringLiteral("--optimize")},
        {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
         QStringLiteral("--optimize")},
        {QStringLiteral("--truss"), m1(), QStringLiteral("--optimize"), QStringLiteral("--sweep"),
         QStringLiteral("1:2:1")},
        {QStringLiteral("--truss"), m1(), QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--output"),
         path("x.json")},
        {QStringLiteral("--truss"), m1(), QStringLiteral("--force"), QStringLiteral("10"),
         QStringLiteral("--no-symmetry")},
        {QStringLiteral("--truss"), m1(), QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--effort"),
         QStringLiteral("2")},
        {QStringLiteral("--truss"), m1(), QStringLiteral("--force"), QStringLiteral("10"),
         QStringLiteral("--max-weight"), QStringLiteral("300")},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const ToolRun run = calc(arguments);
        EXPECT_EQ(run.status, 2);
        // A usage error prints nothing on standard output, unlike the refusals with status 1,
        // which put JSON there when it is asked for.
        EXPECT_TRUE(run.out.empty());
    }
    // The lighter truss never goes over the one read, whatever name reaches it.
    const QByteArray input = contents(m1());
    // The same file under another spelling, so comparing the two names as text would not notice
    // it.
    const ToolRun over = calc({QStringLiteral("--truss"), m1(), QStringLiteral("--optimize"), QStringLiteral("--force"),
                               QStringLiteral("10"), QStringLiteral("--output"), path("./m1.json")});
    EXPECT_EQ(over.status, 2);
    EXPECT_NE(over.err.find("--output"), std::string::npos) << over.err;
    // The status alone would not show whether the file was replaced before the refusal.
    EXPECT_EQ(contents(m1()), input);
}

#ifdef __linux__
// "B3", "T4": built by appending, since GCC 12 at -O3 reports a false -Wrestrict inside
// "T" + std::to_string(i).
std::string nodeName(char row, int i)
{
    std::string name(1, row);
    name += std::to_string(i);
    return name;
}

// A Warren truss of `panels` panels, loaded off the middle so it has no symmetry to halve
// the search: long enough to be interrupted.
QByteArray warrenFile(int panels)
{
    std::string nodes;
    std::string members;
    // Appends one pair of names, with a comma before it unless it is the first, so the list stays
    // valid JSON.
    const auto member = [&](const std::string &a, const std::string &b) {
        members.append(members.empty() ? "" : ",").append("[\"").append(a).append("\",\"").append(b).append("\"]");
    };
    // One more bottom node than there are panels, 27.5 cm apart: 26 panels give B0 to B26.
    for (int i = 0; i <= panels; ++i) {
        nodes.append(i ? "," : "").append("\"B").append(std::to_string(i)).append("\":[");
        nodes.append(std::to_string(27.5 * i)).append(",0]");
    }
    // Each panel adds a top node halfway along it and three members; the top chord adds one fewer
    // than the panels. With 26 panels that makes 53 nodes and 103 members, and 103 plus 3
    // reactions equals 2 times 53, so the truss can be solved.
    for (int i = 0; i < panels; ++i) {
        const std::string top = nodeName('T', i);
        nodes.append(",\"").append(top).append("\":[").append(std::to_string(27.5 * i + 13.75)).append(",20]");
        member(nodeName('B', i), nodeName('B', i + 1));
        member(nodeName('B', i), top);
        member(top, nodeName('B', i + 1));
        // The last top node has no neighbour to its right; a member from it would name a node that
        // does not exist.
        if (i + 1 < panels) {
            member(top, nodeName('T', i + 1));
        }
    }
    // Whole-number division: 26 / 3 is 8, so the load hangs at B8, while the middle is B13.
    return QByteArray::fromStdString("{\"nodes\":{" + nodes + "},\"members\":[" + members +
                                     "],\"pin\":\"B0\",\"roller\":\"B" + std::to_string(panels) + "\",\"load\":\"B" +
                                     std::to_string(panels / 3) + "\"}");
}

// Interrupts a real search and checks that it ends by itself, marks the result as stopped and
// leaves a truss that can be read again.
TEST(OptimizeCommandProcess, ctrlCStopsWithTheBestShapeSoFar)
{
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("warren.json"));
    const QString output = folder.filePath(QStringLiteral("leve.json"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(warrenFile(26));
    file.close();
    QProcess process;
    // A process of its own, so that the signal reaches the tool and not the test program.
    process.start(QStringLiteral(TRELICAS_CALC_PATH),
                  {QStringLiteral("--truss"), input, QStringLiteral("--optimize"), QStringLiteral("--force"),
                   QStringLiteral("10"), QStringLiteral("--output"), output, QStringLiteral("--json")});
    ASSERT_TRUE(process.waitForStarted(30000));
    // Once the tool catches SIGINT (Linux lists the signals a process catches), and a
    // little into the search, which takes far longer than this on its own.
    const QString status = QStringLiteral("/proc/%1/status").arg(process.processId());
    bool catching = false;
    // Looks every 10 ms, at most 3000 times, so about 30 seconds before giving up. A signal sent
    // before the tool catches it would simply kill it.
    for (int i = 0; i < 3000 && !catching; ++i) {
        QFile statusFile(status);
        if (statusFile.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : statusFile.readAll().split('\n')) {
                if (line.startsWith("SigCgt:")) {
                    // The line holds a hexadecimal mask in which signal n has bit n - 1. SIGINT is
                    // 2, so a mask of 2 shifted right by 1 leaves a lowest bit of 1. The first 7
                    // characters are the label.
                    catching = (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGINT - 1) & 1) != 0;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(catching);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    ASSERT_TRUE(process.waitForFinished(30000));
    // A normal exit means the tool caught the signal and returned a code; a process killed by it
    // would count as crashed. The code is 128 plus the signal's number, 2.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // Its best shape written, and 130 as a shell says Ctrl+C, so a script does not carry on.
    EXPECT_EQ(process.exitCode(), 130);
    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    EXPECT_TRUE(json[QStringLiteral("stopped")].toBool());
    // Equal is allowed, since the signal may come before a lighter shape is found.
    EXPECT_LE(json[QStringLiteral("after")][QStringLiteral("spaghetti")].toDouble(),
              json[QStringLiteral("before")][QStringLiteral("spaghetti")].toDouble());
    // Reading the file back shows that it was written in full despite the interruption, and the
    // strand total shows that it is the shape that was printed.
    const ToolRun reread = calc(
        {QStringLiteral("--truss"), output, QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--json")});
    ASSERT_EQ(reread.status, 0) << reread.err;
    EXPECT_EQ(jsonOf(reread)[QStringLiteral("strandTotal")],
              json[QStringLiteral("after")][QStringLiteral("strandTotal")]);
}

// A search its parent told to ignore Ctrl+C (a background job) goes on ignoring it.
TEST(OptimizeCommandProcess, aSearchStartedWithCtrlCIgnoredKeepsIgnoringIt)
{
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("warren.json"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(warrenFile(26));
    file.close();
    QProcess process;
    // env sets SIGINT to be ignored and then becomes the tool. An ignored signal stays ignored
    // across that step, and the process id stays the same, so the checks below look at the tool
    // itself.
    process.start(QStringLiteral("env"), {QStringLiteral("--ignore-signal=INT"), QStringLiteral(TRELICAS_CALC_PATH),
                                          QStringLiteral("--truss"), input, QStringLiteral("--optimize"),
                                          QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--json")});
    ASSERT_TRUE(process.waitForStarted(30000));
    // The search has started once the tool has read its file and holds its translations:
    // by then an installed watch would show among the signals it catches.
    const auto listed = [&](const char *line) {
        QFile statusFile(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!statusFile.open(QIODevice::ReadOnly)) {
            return false;
        }
        for (const QByteArray &entry : statusFile.readAll().split('\n')) {
            if (entry.startsWith(line)) {
                return (entry.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGINT - 1) & 1) != 0;
            }
        }
        return false;
    };
    // A fixed wait, because an ignored signal brings no change in the masks that a loop could
    // watch for.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // Also guards the next check: if the process were gone, the mask of caught signals would read
    // as free of SIGINT for the wrong reason.
    EXPECT_TRUE(listed("SigIgn:"));
    EXPECT_FALSE(listed("SigCgt:"));
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    // The search now has to run to its own end, so it gets twice the time the interrupted one has.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // 0 and not 130: the signal changed nothing, and the result is that of a finished search.
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QJsonDocument::fromJson(process.readAllStandardOutput()).object()[QStringLiteral("stopped")].toBool());
}
#endif

} // namespace
} // namespace trelicas
