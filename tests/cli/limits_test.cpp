// The limits at their edges, through trelicas-calc: the largest truss file, node count and
// member count it reads and the smallest it refuses, and the most loads a sweep runs, for
// a model and a team's truss, against one more.
#include "calcrun.h"
#include "tests/support/generatedtruss.h"
#include "truss/sweep.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace trelicas {
namespace {

using testing::calc;
using testing::CalcRun;
using testing::stripTrussFile;

constexpr std::size_t mebibyte = 1024 * 1024;

// The helper returns a value, so it uses EXPECT: GoogleTest's ASSERT macros need a void function.
// The local QFile closes on return, so the text is on disk before a run opens the path.
QString written(const QTemporaryDir &folder, const char *name, const std::string &text)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

TEST(Limits, theLargestTrussFileIsReadAndOneMoreOfAnythingIsNot)
{
    QTemporaryDir folder;
    // 500 nodes and 997 members in exactly 1 MiB: the largest of all three at once.
    const QString largest = written(folder, "largest.json", stripTrussFile(500, 0, mebibyte));
    const CalcRun run = calc({QStringLiteral("--truss"), largest, QStringLiteral("--force"), QStringLiteral("10"),
                              QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(json[QStringLiteral("members")].toArray().size(), 997);
    struct OverCase
    {
        const char *file;
        std::string text;
        const char *said;
    };
    // Node and member counts go over one at a time, so the message must name the limit under test.
    // A strip of n nodes has 2n - 3 members before extras: 501 nodes give 999, still below 2000,
    // and 400 nodes give 797, so 1204 more make 2001.
    const OverCase cases[] = {
        {"bytes.json", stripTrussFile(5, 0, mebibyte + 1), "the file is over 1 MiB"},
        {"nodes.json", stripTrussFile(501), "501 nodes; at most 500"},
        {"members.json", stripTrussFile(400, 2001 - 797), "2001 members; at most 2000"},
    };
    for (const OverCase &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = written(folder, c.file, c.text);
        const CalcRun over = calc({QStringLiteral("--truss"), path, QStringLiteral("--force"), QStringLiteral("10")});
        // The options are well formed and the file's content is refused, hence status 1 and not
        // the 2 of a usage error. On the next line, rfind from position 0 can match only at the
        // start, so the message must open with the file's path.
        EXPECT_EQ(over.status, 1);
        EXPECT_EQ(over.err.rfind(path.toStdString() + ": ", 0), 0U) << over.err;
        EXPECT_NE(over.err.find(c.said), std::string::npos) << over.err;
        EXPECT_TRUE(over.out.empty());
    }
}

TEST(Limits, aSweepRunsAtMostOneHundredThousandLoads)
{
    struct RangeCase
    {
        const char *range;
        NumberSettings settings;
        long loads; // 0: refused
    };
    // Both ends count, so a range holds (last - first) / step + 1 loads: 0:99999:1 is 100000 and
    // 0,5:50000:0,5 is 49999,5 / 0,5 + 1, also 100000. Steps such as 0.1 and 0.001 have no exact
    // binary form, so a count that merely cut the quotient down could lose the last load.
    const RangeCase cases[] = {
        {"0:99999:1", {}, 100000},
        {"0:100000:1", {}, 0},
        {"1:100000:1", {}, 100000},
        {"0:9999.9:0.1", {}, 100000},
        {"0:10000:0.1", {}, 0},
        {"0.001:100:0.001", {}, 100000},
        {"0.001:100.001:0.001", {}, 0},
        {"0,5:50000:0,5", {",", "."}, 100000},
        {"0,5:50000,5:0,5", {",", "."}, 0},
        {"7:7:1", {}, 1},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.range);
        const Checked<SweepRange> range = readSweepRange(c.range, c.settings);
        // A wrong verdict ends the whole test here, which keeps value() to accepted ranges and
        // message() to refused ones.
        ASSERT_EQ(range.accepted(), c.loads > 0) << (range.accepted() ? "" : range.message());
        if (range.accepted()) {
            EXPECT_EQ(range.value().count, c.loads);
        }
    }
}

TEST(Limits, theLongestSweepRunsWholeForAModelAndATeamsTruss)
{
    QTemporaryDir folder;
    // A model, by tenths: one header and a line a load, the last at its end.
    const CalcRun model = calc(testing::args({"--model", "3", "--sweep", "0:9999.9:0.1", "--csv"}));
    ASSERT_EQ(model.status, 0) << model.err;
    EXPECT_EQ(std::count(model.out.begin(), model.out.end(), '\n'), 100001);
    // The text ends in a newline, so the search from size - 2 skips it and finds the newline that
    // opens the last line. The two positions agree only if that last line is the row for 9999.9.
    EXPECT_EQ(model.out.rfind("\n9999.9,"), model.out.rfind('\n', model.out.size() - 2));
    EXPECT_EQ(calc(testing::args({"--model", "3", "--sweep", "0:10000:0.1", "--csv"})).status, 2);
    // A team's truss, in JSON.
    const QString truss = testing::exportedModel(folder, 3);
    const CalcRun team = calc({QStringLiteral("--truss"), truss, QStringLiteral("--sweep"),
                               QStringLiteral("1:100000:1"), QStringLiteral("--json")});
    ASSERT_EQ(team.status, 0) << team.err;
    const QJsonArray rows =
        QJsonDocument::fromJson(QByteArray::fromStdString(team.out)).object()[QStringLiteral("sweep")].toArray();
    ASSERT_EQ(rows.size(), 100000);
    // toString() gives an empty string for a JSON number, so this also requires the force to be
    // written as text, and without an exponent.
    EXPECT_EQ(rows.last().toObject()[QStringLiteral("force")].toString(), QStringLiteral("100000"));
    const CalcRun over = calc({QStringLiteral("--truss"), truss, QStringLiteral("--sweep"),
                               QStringLiteral("1:100001:1"), QStringLiteral("--json")});
    EXPECT_EQ(over.status, 2);
    EXPECT_TRUE(over.out.empty());
}

} // namespace
} // namespace trelicas
