// What a truss file keeps of its design stands where the command line says nothing, and
// the stock the bridge is cut from weighs it.
#include "calcrun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trelicas {
namespace {

using testing::args;
using testing::calc;
using testing::CalcRun;

// TRELICAS_SOURCE has to be a string literal, since it is joined to the path at compile time. The
// tests that expect a missing force to be refused run this file as it stands, so a force kept in
// it would break them.
const char *const pratt = TRELICAS_SOURCE "/docs/pratt6.trelica.json";

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed run is
// therefore recorded with its error text and the parsing still goes on; output that is not a JSON
// object comes back as an empty object.
QJsonObject jsonOf(const CalcRun &run)
{
    EXPECT_EQ(run.status, 0) << run.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

// The Pratt's file with `design` keys added.
QString prattWith(const QTemporaryDir &folder, const QJsonObject &design)
{
    QFile in(QString::fromUtf8(pratt));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QJsonObject document = QJsonDocument::fromJson(in.readAll()).object();
    // Inserting replaces a key the document already has, so `design` wins over what the Pratt's
    // file says.
    for (auto it = design.begin(); it != design.end(); ++it) {
        document.insert(it.key(), it.value());
    }
    const QString path = folder.filePath(QStringLiteral("pratt.trelica.json"));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(QJsonDocument(document).toJson());
    // `out` is closed as the function returns, which flushes it: the caller can start a run on the
    // path at once.
    return path;
}

// A value for every design key a truss file may keep, none of them the default.
QJsonObject everyDesignKey()
{
    return {{QStringLiteral("force"), 12.5},      {QStringLiteral("safety"), 1.5},
            {QStringLiteral("bar"), 80},          {QStringLiteral("pvc"), 40},
            {QStringLiteral("strandLength"), 20}, {QStringLiteral("strandMass"), 1.2},
            {QStringLiteral("gluePerJoint"), 0.5}};
}

// Adds up strands times length over the members, in cm. A member of 3 strands and 10 cm counts for
// 30 cm of spaghetti, so the expected weights come from the reported members and not from the
// reported totals.
double spaghettiOf(const QJsonObject &json)
{
    double spaghetti = 0;
    for (const QJsonValue member : json[QStringLiteral("members")].toArray()) {
        spaghetti += member[QStringLiteral("strands")].toDouble() * member[QStringLiteral("length")].toDouble();
    }
    return spaghetti;
}

TEST(TeamDesign, aFileWithItsLoadNeedsNoOptionRetyped)
{
    QTemporaryDir folder;
    const QString file = prattWith(folder, everyDesignKey());
    // No --force here: the run can only get its load from the file.
    const QJsonObject kept = jsonOf(calc({QStringLiteral("--truss"), file, QStringLiteral("--json")}));
    const QJsonObject typed =
        jsonOf(calc(args({"--truss", pratt, "--force", "12.5", "--safety", "1.5", "--bar", "80", "--pvc", "40",
                          "--strand-length", "20", "--strand-mass", "1.2", "--glue-per-joint", "0.5", "--json"})));
    // Compares the whole objects, so a design key that reached only some of the figures would show
    // up as well.
    EXPECT_EQ(kept, typed);
    // 12 joints of 0.5 g, the sticks 20 cm of 1.2 g, the bar and the PVC.
    const double spaghetti = spaghettiOf(kept);
    // Tolerances are relative, because the sums may be rounded in another order than the
    // program's.
    EXPECT_NEAR(kept[QStringLiteral("spaghettiLength")].toDouble(), spaghetti, 1e-9 * spaghetti);
    EXPECT_NEAR(kept[QStringLiteral("spaghettiWeight")].toDouble(), spaghetti / 20 * 1.2, 1e-9 * spaghetti);
    // Exact comparison holds here: 0.5 has an exact binary form, and so has 12 * 0.5 = 6.
    EXPECT_EQ(kept[QStringLiteral("glueWeight")].toDouble(), 6.0);
    const double total = spaghetti / 20 * 1.2 + 6 + 120;
    EXPECT_NEAR(kept[QStringLiteral("totalWeight")].toDouble(), total, 1e-9 * total);
    const double failure = kept[QStringLiteral("failureLoad")][QStringLiteral("load")].toDouble();
    // The weight is in grams and the efficiency is per kilogram, hence the division by 1000.
    EXPECT_NEAR(kept[QStringLiteral("efficiency")].toDouble(), failure / (total / 1000), 1e-9 * failure);

    // What is typed stands over the file.
    const QJsonObject over =
        jsonOf(calc({QStringLiteral("--truss"), file, QStringLiteral("--bar"), QStringLiteral("100"),
                     QStringLiteral("--strand-mass"), QStringLiteral("2"), QStringLiteral("--json")}));
    // Only the bar and the strand mass are typed. The file still gives the 20 cm strand, the 6 g
    // of glue and the PVC's 40 g, so the fixed part is 100 + 40 = 140 g.
    EXPECT_NEAR(over[QStringLiteral("totalWeight")].toDouble(), spaghetti / 20 * 2 + 6 + 140, 1e-9 * spaghetti);
}

// The file gets only keys that a sweep takes as options too; the stock options are refused with
// --sweep, so they could not be typed for the comparison.
TEST(TeamDesign, aSweepTakesTheFilesSafetyFactorAndWeights)
{
    QTemporaryDir folder;
    const QString file =
        prattWith(folder, {{QStringLiteral("safety"), 1.5}, {QStringLiteral("bar"), 80}, {QStringLiteral("pvc"), 40}});
    const CalcRun kept = calc({QStringLiteral("--truss"), file, QStringLiteral("--sweep"), QStringLiteral("5:15:5"),
                               QStringLiteral("--csv")});
    const CalcRun typed =
        calc(args({"--truss", pratt, "--sweep", "5:15:5", "--safety", "1.5", "--bar", "80", "--pvc", "40", "--csv"}));
    // Stops here on failure, because two runs that both failed could have the same output and pass
    // the comparison below.
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, typed.out);
    // Without the keys the table must differ; otherwise the equality above would also hold if file
    // and options were both ignored.
    EXPECT_NE(kept.out, calc(args({"--truss", pratt, "--sweep", "5:15:5", "--csv"})).out);
}

TEST(TeamDesign, aFileWithoutItsLoadStillNeedsTheForce)
{
    const CalcRun run = calc(args({"--truss", pratt}));
    // Status 2 goes with options that are missing or do not belong together, status 1 with a value
    // that is refused.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--truss takes --force or --sweep, unless the truss file gives its force"),
              std::string::npos)
        << run.err;
}

TEST(TeamDesign, theShapeSearchTakesTheFilesDesignAsTheCalculationDoes)
{
    QTemporaryDir folder;
    const QString file = prattWith(folder, everyDesignKey());
    const CalcRun kept =
        calc({QStringLiteral("--truss"), file, QStringLiteral("--optimize"), QStringLiteral("--json")});
    const CalcRun typed =
        calc(args({"--truss", pratt, "--optimize", "--force", "12.5", "--safety", "1.5", "--bar", "80", "--pvc", "40",
                   "--strand-length", "20", "--strand-mass", "1.2", "--glue-per-joint", "0.5", "--json"}));
    ASSERT_EQ(kept.status, 0) << kept.err;
    const QJsonObject keptJson = jsonOf(kept);
    // Only the starting bridge is compared between the two runs, not the shape the search arrives
    // at.
    EXPECT_EQ(keptJson[QStringLiteral("before")], jsonOf(typed)[QStringLiteral("before")]);
    // The design load is force times safety factor, 12.5 * 1.5 = 18.75, which a double holds
    // exactly.
    EXPECT_EQ(keptJson[QStringLiteral("designLoad")].toDouble(), 12.5 * 1.5);
    // The start weighed as --truss weighs the file itself.
    const QJsonObject sized = jsonOf(calc({QStringLiteral("--truss"), file, QStringLiteral("--json")}));
    EXPECT_NEAR(keptJson[QStringLiteral("before")][QStringLiteral("totalWeight")].toDouble(),
                sized[QStringLiteral("totalWeight")].toDouble(),
                1e-9 * sized[QStringLiteral("totalWeight")].toDouble());

    // The search has its own message, which does not offer --sweep as the other one does.
    const CalcRun noForce = calc(args({"--truss", pratt, "--optimize"}));
    EXPECT_EQ(noForce.status, 2);
    EXPECT_NE(noForce.err.find("--optimize takes --force, unless the truss file gives its force"), std::string::npos)
        << noForce.err;
}

TEST(TeamDesign, theStockOptionsAreReadLikeTheForceAndRefusedWhereNoBridgeIsCut)
{
    // Each row is a command line, its exit status and a part of its error text. The argument lists
    // live as long as `cases` because the braces initialize it directly. Zero and negative values
    // get the "above zero" message, while 1e-320 is above zero and so reaches the range check.
    const struct
    {
        std::initializer_list<const char *> arguments;
        int status;
        const char *err;
    } cases[] = {
        {{"--truss", pratt, "--force", "10", "--strand-length", "0"},
         1,
         "the strand length must be a finite number of cm above zero"},
        {{"--truss", pratt, "--force", "10", "--strand-mass", "-1"},
         1,
         "the strand mass must be a finite number of g above zero"},
        {{"--truss", pratt, "--force", "10", "--glue-per-joint", "-0.5"},
         1,
         "the glue per joint must be a finite number of g, zero or more"},
        {{"--truss", pratt, "--force", "10", "--strand-length", "x"}, 1, "\"x\" is an invalid float"},
        // Stock whose weight a double cannot hold, in every mode the options go with.
        {{"--truss", pratt, "--force", "10", "--strand-length", "1e-320"},
         1,
         "the strand length must be from 0.1 to 1000 cm"},
        {{"--truss", pratt, "--force", "10", "--strand-length", "1001"},
         1,
         "the strand length must be from 0.1 to 1000 cm"},
        {{"--compare", pratt, "--force", "10", "--strand-mass", "1e308"},
         1,
         "the strand mass must be from 0.01 to 1000 g"},
        {{"--model", "1", "--force", "10", "--check", "--strand-mass", "0.009"},
         1,
         "the strand mass must be from 0.01 to 1000 g"},
        {{"--truss", pratt, "--force", "10", "--glue-per-joint", "1e307"},
         1,
         "the glue per joint must be at most 1000 g"},
        {{"--model", "1", "--force", "10", "--strand-length", "20"},
         2,
         "--strand-length goes with --check, --sheet, --truss or --compare"},
        {{"--model", "1", "--force", "10", "--glue-per-joint", "1"},
         2,
         "--glue-per-joint goes with --check, --sheet, --truss or --compare"},
        // A team's sweep counts strands: a stock typed with it would be a figure ignored.
        {{"--truss", pratt, "--sweep", "0:10:5", "--strand-length", "20"}, 2, "--sweep goes without --strand-length"},
        {{"--truss", pratt, "--sweep", "0:10:5", "--strand-mass", "3"}, 2, "--sweep goes without --strand-mass"},
        {{"--truss", pratt, "--sweep", "0:10:5", "--glue-per-joint", "5"}, 2, "--sweep goes without --glue-per-joint"},
    };
    for (const auto &c : cases) {
        const CalcRun run = calc(args(c.arguments));
        // Prints the expected message on a mismatch, which tells which row failed.
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

// Expected lengths are summed from the rows of the check, once with the table's strands and once
// with the check's, and then set against the reported totals.
TEST(TeamDesign, theModelsCheckWeighsBothBridgesByLengthBesideTheSpecifiedWeights)
{
    const QJsonObject json =
        jsonOf(calc(args({"--model", "1", "--force", "10", "--check", "--strand-length", "50", "--json"})));
    const QJsonObject totals = json[QStringLiteral("checkTotals")].toObject();
    double table = 0;
    double check = 0;
    for (const QJsonValue row : json[QStringLiteral("check")].toArray()) {
        table += row[QStringLiteral("tableStrands")].toDouble() * row[QStringLiteral("length")].toDouble();
        check += row[QStringLiteral("checkStrands")].toDouble() * row[QStringLiteral("length")].toDouble();
    }
    EXPECT_NEAR(totals[QStringLiteral("tableSpaghettiLength")].toDouble(), table, 1e-9 * table);
    EXPECT_NEAR(totals[QStringLiteral("checkSpaghettiLength")].toDouble(), check, 1e-9 * check);
    // Only the length is typed, so a strand keeps its default mass of 1 g: 2500 cm would be 2500 /
    // 50 = 50 g, and 200 g with the fixed 150.
    EXPECT_NEAR(totals[QStringLiteral("tableWeightByLength")].toDouble(), table / 50 + 150, 1e-9 * table);
    EXPECT_NEAR(totals[QStringLiteral("checkWeightByLength")].toDouble(), check / 50 + 150, 1e-9 * check);
    // The specified weights stay: one strand, one gram.
    EXPECT_EQ(json[QStringLiteral("totalWeight")].toInt(), 247);
    // The totals repeat the top-level figure, and the 50 cm strand must move neither of them.
    EXPECT_EQ(totals[QStringLiteral("tableWeight")].toInt(), 247);
}

} // namespace
} // namespace trelicas
