// A team truss's results looked at a second way: the failure load and the member that
// fails first, found here from the printed members, under a downward and an upward load;
// an exported model's supports and load node against its coordinates; and every column
// of a team sweep, in CSV and JSON, against one run per load.
#include "calcrun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace trelicas {
namespace {

using testing::calc;
using testing::CalcRun;

// Turns a run's standard output into its JSON object. EXPECT rather than ASSERT, because a fatal
// assertion can't be used in a function that returns a value. A failed run is therefore recorded
// and the caller carries on; output that doesn't parse comes back as an empty object, in which
// every key reads as undefined.
QJsonObject jsonOf(const CalcRun &run)
{
    EXPECT_EQ(run.status, 0) << run.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

// Same contract as jsonOf, for a file on disk: a file that can't be opened fails the test but
// still yields an empty object.
QJsonObject fileJson(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The material constants that the expected failure loads are worked out from. The defaults serve
// the exported models, whose cases pass `{}`; a truss with its own "strand" entry has to repeat
// the same three values in its case.
struct Strand
{
    double capacity = 4.267;
    double modulus = 279056;
    double radius = 0.09;
};

// Works the failure load out again from each run's own printed forces, strand counts and lengths,
// then compares it with the load and member the run reports.
TEST(TeamResults, theFailureLoadIsTheSmallestAnyMemberFailsAtInEitherDirection)
{
    // Holds every truss file of the test and deletes them when it goes out of scope, so it has to
    // outlive the runs that read them.
    QTemporaryDir folder;
    const QString own = folder.filePath(QStringLiteral("ponte.json"));
    {
        // The inner block closes the file, and so flushes it, before any run opens it by path.
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"nodes": {"A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20]},
            "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
            "pin": "A", "roller": "C", "load": "B",
            "strand": {"capacity": 5, "modulus": 300000, "radius": 0.1}})");
    }
    struct TrussCase
    {
        QString file;
        Strand strand;
    };
    // The last case's strand must match the one written into ponte.json, since the expected value
    // uses this copy and the run uses the file's.
    const TrussCase trusses[] = {
        {testing::exportedModel(folder, 1), {}},
        {testing::exportedModel(folder, 2), {}},
        {testing::exportedModel(folder, 3), {}},
        {own, {5, 300000, 0.1}},
    };
    for (const TrussCase &t : trusses) {
        for (const char *force : {"10", "-10", "3.7", "-3.7", "-0.25"}) {
            SCOPED_TRACE(t.file.toStdString() + " at " + force);
            const QJsonObject json = jsonOf(calc({QStringLiteral("--truss"), t.file, QStringLiteral("--force"),
                                                  QString::fromLatin1(force), QStringLiteral("--json")}));
            // Only the size of the load is divided out below, so the force per unit keeps its
            // printed sign. Turning the load round turns tension into compression, and a different
            // member may then fail first.
            const double load = std::fabs(std::stod(force));
            // The part of the compression limit that all members share: modulus times radius to
            // the fourth power, which for ponte.json is 300000 * 0.0001 = 30.
            const double stiffness = t.strand.modulus * std::pow(t.strand.radius, 4);
            // Each member's force grows with the load in its own direction: it fails where
            // that force reaches what its strands carry.
            double smallest = std::numeric_limits<double>::infinity();
            std::vector<std::pair<QString, double>> fails;
            for (const QJsonValue &value : json[QStringLiteral("members")].toArray()) {
                const QJsonObject m = value.toObject();
                const double perKg = m[QStringLiteral("force")].toDouble() / load;
                const double n = m[QStringLiteral("strands")].toDouble();
                const double length = m[QStringLiteral("length")].toDouble();
                // An unloaded member never fails, however large the load, and its limit would
                // otherwise be divided by zero.
                if (perKg == 0) {
                    continue;
                }
                // Tension grows with the strand count and ignores length; compression grows with
                // the count squared and falls with the length squared. With ponte.json's strand,
                // 10 strands 20 long carry 10 * 5 = 50 pulled, but only 100 * 30 / 400 = 7.5
                // pushed.
                const double carried = perKg > 0 ? n * t.strand.capacity : n * n * stiffness / (length * length);
                // The load at which this member fails: one that carries 7.5 and takes -0.5 per
                // unit of load fails at 15.
                fails.emplace_back(m[QStringLiteral("member")].toString(), carried / std::fabs(perKg));
                smallest = std::min(smallest, fails.back().second);
            }
            const QJsonObject failure = json[QStringLiteral("failureLoad")].toObject();
            ASSERT_FALSE(failure.isEmpty());
            // Compares sizes only, so the sign of the reported load is not checked here. The
            // tolerance is relative, as the failure loads differ in scale.
            EXPECT_NEAR(std::fabs(failure[QStringLiteral("load")].toDouble()), smallest, 1e-9 * smallest);
            // The member named is one that fails there (twins fail together).
            bool named = false;
            // Both conditions must hold for the same entry: the reported name, and a failure load
            // equal to the smallest within the tolerance. In a symmetric truss, A-D and D-C tie,
            // and either name passes.
            for (const auto &[member, at] : fails) {
                named = named || (member == failure[QStringLiteral("member")].toString() &&
                                  std::fabs(at - smallest) <= 1e-9 * smallest);
            }
            EXPECT_TRUE(named) << failure[QStringLiteral("member")].toString().toStdString();
        }
    }
}

TEST(TeamResults, anExportedModelHasItsSupportsAndLoadWhereItsGeometryPutsThem)
{
    QTemporaryDir folder;
    for (int model : {1, 2, 3}) {
        SCOPED_TRACE(model);
        const QJsonObject file = fileJson(testing::exportedModel(folder, model));
        const QJsonObject nodes = file[QStringLiteral("nodes")].toObject();
        const auto at = [&](const QString &name) {
            const QJsonArray xy = nodes[name].toArray();
            return std::pair{xy[0].toDouble(), xy[1].toDouble()};
        };
        // The bottom chord is the lowest row of nodes; the pin is its left end, the
        // roller its right end, and the load hangs at its middle.
        double bottom = std::numeric_limits<double>::infinity(), left = bottom, right = -bottom;
        for (const QString &name : nodes.keys()) {
            bottom = std::min(bottom, at(name).second);
        }
        // Needs a second pass, because the lowest row is known only once every node has been seen.
        for (const QString &name : nodes.keys()) {
            if (at(name).second == bottom) {
                left = std::min(left, at(name).first);
                right = std::max(right, at(name).first);
            }
        }
        const auto pin = at(file[QStringLiteral("pin")].toString());
        const auto roller = at(file[QStringLiteral("roller")].toString());
        const auto load = at(file[QStringLiteral("load")].toString());
        EXPECT_EQ(pin, std::pair(left, bottom));
        EXPECT_EQ(roller, std::pair(right, bottom));
        // Exact comparison: a node must stand precisely at the midpoint, as 27.5 does between 0
        // and 55.
        EXPECT_EQ(load, std::pair((left + right) / 2, bottom));
    }
}

// Sends each built-in model through export and back in as a team truss, then sets it against the
// same model's own check at the same force.
TEST(TeamResults, anExportedModelReadBackGivesTheChecksLengthsForcesAndStrands)
{
    QTemporaryDir folder;
    for (int model : {1, 2, 3}) {
        for (const char *force : {"10", "-7.5"}) {
            SCOPED_TRACE("model " + std::to_string(model) + " at " + force);
            const QJsonArray team = jsonOf(calc({QStringLiteral("--truss"), testing::exportedModel(folder, model),
                                                 QStringLiteral("--force"), QString::fromLatin1(force),
                                                 QStringLiteral("--json")}))[QStringLiteral("members")]
                                        .toArray();
            const QJsonArray check =
                jsonOf(calc({QStringLiteral("--model"), QString::number(model), QStringLiteral("--force"),
                             QString::fromLatin1(force), QStringLiteral("--check"),
                             QStringLiteral("--json")}))[QStringLiteral("check")]
                    .toArray();
            // Members are paired by position, so both lists need the same length and the same
            // order.
            ASSERT_EQ(team.size(), check.size());
            for (qsizetype i = 0; i < team.size(); ++i) {
                const QJsonObject t = team[i].toObject();
                const QJsonObject c = check[i].toObject();
                EXPECT_EQ(t[QStringLiteral("member")], c[QStringLiteral("member")]);
                EXPECT_DOUBLE_EQ(t[QStringLiteral("length")].toDouble(), c[QStringLiteral("length")].toDouble());
                // The check's statics columns are the ones compared, not its table columns.
                EXPECT_NEAR(t[QStringLiteral("force")].toDouble(), c[QStringLiteral("staticsForce")].toDouble(), 1e-12);
                EXPECT_EQ(t[QStringLiteral("strands")].toInt(), c[QStringLiteral("checkStrands")].toInt());
            }
        }
    }
}

TEST(TeamResults, everyColumnOfATeamSweepIsThatOfItsLoad)
{
    QTemporaryDir folder;
    const QString truss = testing::exportedModel(folder, 2);
    // Start, end and step: 2 + 4 * 2.5 = 12, so the end is itself a row and there are five.
    // `loads` has to list the same values, spelled as the sweep prints them.
    const QStringList range{QStringLiteral("--truss"), truss,
                            QStringLiteral("--sweep"), QStringLiteral("2:12:2.5"),
                            QStringLiteral("--bar"),   QStringLiteral("120"),
                            QStringLiteral("--pvc"),   QStringLiteral("35")};
    const char *loads[] = {"2", "4.5", "7", "9.5", "12"};
    // One run per load gives its strand total and its weight by length; the weights by
    // strand count add the bar and the PVC.
    std::vector<long long> strands;
    std::vector<double> byLength;
    for (const char *load : loads) {
        const QJsonObject one = jsonOf(calc({QStringLiteral("--truss"), truss, QStringLiteral("--force"),
                                             QString::fromLatin1(load), QStringLiteral("--bar"), QStringLiteral("120"),
                                             QStringLiteral("--pvc"), QStringLiteral("35"), QStringLiteral("--json")}));
        strands.push_back(one[QStringLiteral("strandTotal")].toInteger());
        // These runs get the same bar and PVC as the sweep, so this total is compared as it
        // stands, with nothing added.
        byLength.push_back(one[QStringLiteral("totalWeight")].toDouble());
    }
    const QJsonArray rows =
        jsonOf(calc(range + QStringList{QStringLiteral("--json")}))[QStringLiteral("sweep")].toArray();
    ASSERT_EQ(rows.size(), 5);
    const CalcRun csv = calc(range + QStringList{QStringLiteral("--csv")});
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string line;
    // Takes the header off the stream, leaving the loop below one line per load.
    std::getline(lines, line);
    EXPECT_EQ(line, "force,tableStrands,tableWeight,checkStrands,checkWeight,tableWeightByLength,checkWeightByLength");
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(loads[i]);
        const QJsonObject row = rows[static_cast<qsizetype>(i)].toObject();
        // Each strand adds one to the weight by count: 40 strands give 40 + 120 + 35 = 195.
        const long long weight = strands[i] + 120 + 35;
        EXPECT_EQ(row[QStringLiteral("force")].toString(), QString::fromLatin1(loads[i]));
        EXPECT_EQ(row[QStringLiteral("tableStrands")].toInteger(), strands[i]);
        // A team sweep's table and check columns must agree, so both are held to the same single
        // run.
        EXPECT_EQ(row[QStringLiteral("checkStrands")].toInteger(), strands[i]);
        EXPECT_EQ(row[QStringLiteral("tableWeight")].toInteger(), weight);
        EXPECT_EQ(row[QStringLiteral("checkWeight")].toInteger(), weight);
        EXPECT_EQ(row[QStringLiteral("tableWeightByLength")].toDouble(), byLength[i]);
        EXPECT_EQ(row[QStringLiteral("checkWeightByLength")].toDouble(), byLength[i]);
        ASSERT_TRUE(std::getline(lines, line));
        // The first five CSV fields as exact text; load 2 with 40 strands would read
        // "2,40,195,40,195,".
        const std::string byCount = std::string(loads[i]) + "," + std::to_string(strands[i]) + "," +
                                    std::to_string(weight) + "," + std::to_string(strands[i]) + "," +
                                    std::to_string(weight) + ",";
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. It is fatal because the substr below relies on the prefix being there.
        ASSERT_EQ(line.rfind(byCount, 0), 0U) << line;
        const std::string lengths = line.substr(byCount.size());
        const std::size_t comma = lengths.find(',');
        ASSERT_NE(comma, std::string::npos) << line;
        // The CSV weights are parsed from text and allowed a tiny relative difference, while the
        // JSON ones above must be equal.
        EXPECT_NEAR(std::stod(lengths.substr(0, comma)), byLength[i], 1e-12 * byLength[i]);
        EXPECT_NEAR(std::stod(lengths.substr(comma + 1)), byLength[i], 1e-12 * byLength[i]);
    }
    // No line may follow the fifth load's.
    EXPECT_FALSE(std::getline(lines, line));
}

} // namespace
} // namespace trelicas
