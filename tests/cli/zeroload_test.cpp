// Which way the failure loads count at a load of exactly 0: downwards, as for any load
// written without a minus sign; a typed -0 turns them, as it turns every sign (a minus
// sign is a load upwards). And at 0 a team truss fails where it fails under the smallest
// load down, whose members are all one strand too.
#include "calcrun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelicas {
namespace {

using testing::calc;
using testing::CalcRun;

// Every "direction" the JSON gives: the load's, and each failure load's.
std::vector<QString> directionsIn(const QJsonValue &value)
{
    // Goes depth first: a matching key's value is taken, then every value is searched as well,
    // whatever its key. A string, number or bool is neither object nor array and yields an empty
    // list, which ends the recursion. Keys come in QJsonObject's own sorted order, so the callers
    // compare values and counts, not positions.
    std::vector<QString> found;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto i = object.begin(); i != object.end(); ++i) {
            if (i.key() == QStringLiteral("direction") || i.key() == QStringLiteral("loadDirection")) {
                found.push_back(i.value().toString());
            }
            const std::vector<QString> inner = directionsIn(i.value());
            found.insert(found.end(), inner.begin(), inner.end());
        }
    } else if (value.isArray()) {
        for (const QJsonValue &item : value.toArray()) {
            const std::vector<QString> inner = directionsIn(item);
            found.insert(found.end(), inner.begin(), inner.end());
        }
    }
    return found;
}

// Loads as typed with a comma for the decimal separator, and the direction expected. The zeros
// differ in spelling and sign alone; 10 and -10 stand beside them as plain loads of either sign.
const struct
{
    const char *force;
    const char *direction;
} loads[] = {
    {"0", "down"},  {"0,00", "down"}, {"0e5", "down"}, {"000", "down"},
    {"10", "down"}, {"-0", "up"},     {"-0,00", "up"}, {"-10", "up"},
};

TEST(ZeroLoad, theModelsFailureLoadsCountDownwardsAtZero)
{
    for (const char *model : {"1", "2", "3"}) {
        for (const auto &row : loads) {
            SCOPED_TRACE(std::string("model ") + model + " at " + row.force);
            const CalcRun run = calc(testing::args(
                {"--model", model, "--force", row.force, "--check", "--json", "--decimal-separator", ","}));
            ASSERT_EQ(run.status, 0) << run.err;
            const std::vector<QString> directions =
                directionsIn(QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object());
            // One direction for the load and at least one for a failure load; without this floor
            // an empty list would let the loop below pass unseen.
            ASSERT_GE(directions.size(), 2u) << run.out;
            for (const QString &direction : directions) {
                EXPECT_EQ(direction, QString::fromLatin1(row.direction));
            }
            const CalcRun text =
                calc(testing::args({"--model", model, "--force", row.force, "--check", "--decimal-separator", ","}));
            ASSERT_EQ(text.status, 0) << text.err;
            // Compares two truths, so the sentence must be there for an upward load and missing
            // for a downward one.
            EXPECT_EQ(text.out.find("The load acts upwards") != std::string::npos, std::string(row.direction) == "up");
        }
    }
}

TEST(ZeroLoad, aTeamTrussFailsAtZeroAsUnderTheSmallestLoadDown)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ponte.trelica.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"nodes": {"A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20]},
                   "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
                   "pin": "A", "roller": "C", "load": "B"})");
    file.close();
    // EXPECT rather than ASSERT inside, because a fatal assertion returns without a value and this
    // lambda returns the parsed object.
    const auto json = [&](const char *force) {
        // The point, whatever the system's separator.
        const CalcRun run =
            calc(QStringList{QStringLiteral("--truss"), path, QStringLiteral("--force"), QString::fromLatin1(force),
                             QStringLiteral("--decimal-separator"), QStringLiteral("."), QStringLiteral("--json")});
        EXPECT_EQ(run.status, 0) << run.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    };
    // The smallest positive double, so the reference is a load down that is as near to 0 as can be
    // without being 0.
    const QJsonObject smallest = json("5e-324");
    for (const auto &row : loads) {
        SCOPED_TRACE(row.force);
        // These runs pass a point as the separator, so the two rows with a comma are respelled:
        // "0,00" goes in as 0.00. The other rows have no separator and go as they are.
        const std::string force = std::string(row.force) == "0,00"    ? "0.00"
                                  : std::string(row.force) == "-0,00" ? "-0.00"
                                                                      : row.force;
        const QJsonObject at = json(force.c_str());
        const std::vector<QString> directions = directionsIn(at);
        ASSERT_EQ(directions.size(), 2u);
        for (const QString &direction : directions) {
            EXPECT_EQ(direction, QString::fromLatin1(row.direction));
        }
        // The four downward zeros: one strand in each of the truss's five members, hence 5, and
        // the same failure load as at 5e-324. The rows at 10 and the upward ones are checked for
        // direction only.
        if (force == "0" || force == "0.00" || force == "0e5" || force == "000") {
            EXPECT_EQ(at.value(QStringLiteral("strandTotal")).toInt(), 5);
            EXPECT_EQ(at.value(QStringLiteral("failureLoad")), smallest.value(QStringLiteral("failureLoad")));
        }
    }
}

} // namespace
} // namespace trelicas
