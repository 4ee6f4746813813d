#include "cli/calccommand.h"
#include "tests/support/qtprinters.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace trelicas {
namespace {

struct CalcRun
{
    int status = -1;
    std::string out;
    std::string err;
};

CalcRun calc(QStringList arguments)
{
    arguments.prepend(QStringLiteral("trelicas-calc"));
    std::ostringstream out;
    std::ostringstream err;
    CalcRun run;
    run.status = runCalcCommand(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

QStringList args(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *a : list) {
        result << QString::fromUtf8(a);
    }
    return result;
}

TEST(CalcCommand, printsTheTableWithTotals)
{
    const CalcRun run = calc(args({"--model", "1", "--force", "10"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("A–D"), std::string::npos);
    EXPECT_NE(run.out.find("e=-7.09"), std::string::npos);
    EXPECT_NE(run.out.find("Total de fios de macarrão: 97\n"), std::string::npos);
    EXPECT_NE(run.out.find("Peso Total (g): 247\n"), std::string::npos);
}

TEST(CalcCommand, tableColumnsNeverTouch)
{
    // A 19-character force text: its column widens so two spaces still stand before b=.
    const CalcRun run = calc(args({"--model", "1", "--force", "29990.68211123179"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("e=-29990.6821112318  b=1114"), std::string::npos) << run.out;
    std::size_t from = 0;
    while ((from = run.out.find("e=", from)) != std::string::npos) {
        const std::size_t end = run.out.find(' ', from);
        EXPECT_EQ(run.out.compare(end, 2, "  "), 0) << run.out.substr(from, 40);
        from = end;
    }
}

TEST(CalcCommand, refusedInputGoesToStandardErrorAndJson)
{
    const CalcRun run = calc(args({"--model", "2", "--force", "10", "--pvc", "50 ", "--json"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "\"50 \" is an invalid integer\n");
    EXPECT_EQ(run.out, "{\"error\":\"\\\"50 \\\" is an invalid integer\"}\n");
    const CalcRun plain = calc(args({"--model", "2", "--force", "x"}));
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(plain.err, "\"x\" is an invalid float\n");
    EXPECT_TRUE(plain.out.empty());
}

TEST(CalcCommand, separatorsFromTheOptions)
{
    const CalcRun run = calc(
        args({"--model", "1", "--force", "12,5", "--decimal-separator", ",", "--thousands-separator", ".", "--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(json[QStringLiteral("report")].toArray()[0].toString(), QStringLiteral("12,5"));
}

TEST(CalcCommand, usageErrorsExitWithTwo)
{
    const std::initializer_list<const char *> cases[] = {
        {"--force", "10"},
        {"--model", "1"},
        {"--model", "4", "--force", "10"},
        {"--model", "12", "--force", "10"},
        {"--model", "1", "--force", "10", "--colour"},
        {"--model", "1", "--force", "10", "extra"},
        {"--model", "1", "--force", "10", "--decimal-separator", ""},
    };
    for (const auto &c : cases) {
        const CalcRun run = calc(args(c));
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("trelicas-calc: "), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(CalcCommand, helpAndVersion)
{
    const CalcRun help = calc(args({"--help"}));
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--force <TEXT>"), std::string::npos);
    const CalcRun version = calc(args({"--version"}));
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("trelicas-calc ", 0), 0U);
}

TEST(CalcCommand, helpAllIsTheHelp)
{
    const CalcRun help = calc(args({"--help"}));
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
        if (c.status == 2) {
            EXPECT_EQ(run.err.rfind(std::string("trelicas-calc: ") + c.option, 0), 0U) << run.err;
        }
    }
}

TEST(CalcCommandCheck, showsTheStaticsBesideTheTable)
{
    const CalcRun run = calc(args({"--model", "1", "--force", "10", "--check"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("8   A–D            38.89         -7.09       18           -7.07       25  *\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Strand total: table 97, check 111\n"), std::string::npos);
    EXPECT_NE(run.out.find("Total weight (g): table 247, check 261\n"), std::string::npos);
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
    const QJsonArray rows = json[QStringLiteral("check")].toArray();
    ASSERT_EQ(rows.size(), 13);
    const QJsonObject cd = rows[8].toObject();
    EXPECT_EQ(cd[QStringLiteral("member")].toString(), QStringLiteral("C-D"));
    EXPECT_NEAR(cd[QStringLiteral("length")].toDouble(), 34.0, 0.01);
    EXPECT_EQ(cd[QStringLiteral("tableStrands")].toInt(), 19);
    EXPECT_EQ(cd[QStringLiteral("checkStrands")].toInt(), 2);
    EXPECT_TRUE(cd[QStringLiteral("differs")].toBool());
    EXPECT_TRUE(cd[QStringLiteral("signDiffers")].toBool());
    const QJsonObject totals = json[QStringLiteral("checkTotals")].toObject();
    EXPECT_EQ(totals[QStringLiteral("tableStrands")].toInt(), 135);
    EXPECT_EQ(totals[QStringLiteral("tableWeight")].toInt(), 285);
    EXPECT_EQ(totals[QStringLiteral("checkStrands")].toInt(), 111);
    EXPECT_EQ(totals[QStringLiteral("checkWeight")].toInt(), 261);
}

TEST(CalcCommandCheck, predictsTheFailureLoadBothWays)
{
    const CalcRun text = calc(args({"--model", "1", "--force", "10", "--check"}));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Failure load (kg), built with the table's strands: table 10.68 (D–F), check 5.55 (A–D)\n"),
              std::string::npos)
        << text.out;
    const CalcRun json = calc(args({"--model", "1", "--force", "10", "--check", "--json"}));
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    const QJsonObject failure = document[QStringLiteral("failureLoad")].toObject();
    EXPECT_NEAR(failure[QStringLiteral("table")][QStringLiteral("load")].toDouble(), 10.677, 0.001);
    EXPECT_EQ(failure[QStringLiteral("table")][QStringLiteral("member")].toString(), QStringLiteral("D-F"));
    EXPECT_NEAR(failure[QStringLiteral("check")][QStringLiteral("load")].toDouble(), 5.547, 0.001);
    EXPECT_EQ(failure[QStringLiteral("check")][QStringLiteral("member")].toString(), QStringLiteral("A-D"));
    // Each member row carries its force as a number beside its text.
    const QJsonObject ad = document[QStringLiteral("members")].toArray()[7].toObject();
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
    file.write(R"({"nodes": {"A": [0, 0]}, "colour": "red"})");
    file.close();
    const CalcRun refused = calc({QStringLiteral("--truss"), bad, QStringLiteral("--force"), QStringLiteral("10")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, bad.toStdString() + ": unknown key 'colour'\n");
    EXPECT_EQ(calc({QStringLiteral("--truss"), bad, QStringLiteral("--model"), QStringLiteral("1"),
                    QStringLiteral("--force"), QStringLiteral("1")})
                  .status,
              2);
}

TEST(CalcCommandSweep, oneLinePerLoad)
{
    // At 12.5 and 25 kg only A–D and H–I differ: by statics 8.84 and 17.68 kg over 38.9 cm
    // take 28 and 39 strands, where the table's 27.5 cm gives 20 and 28.
    const CalcRun csv = calc(args({"--model", "1", "--sweep", "0:25:12.5", "--csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "force,tableStrands,tableWeight,checkStrands,checkWeight\n"
                       "0,17,167,17,167\n"
                       "12.5,107,257,123,273\n"
                       "25,151,301,173,323\n");
    const CalcRun comma = calc(args(
        {"--model", "1", "--sweep", "0:1:0,5", "--csv", "--decimal-separator", ",", "--thousands-separator", "."}));
    ASSERT_EQ(comma.status, 0) << comma.err;
    EXPECT_NE(comma.out.find("\"0,5\","), std::string::npos) << comma.out;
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
        if (c.loads < 0) {
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.err.find(std::string("'") + c.range + "'"), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("more than 100000 loads"), std::string::npos) << run.err;
            continue;
        }
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = std::count(run.out.begin(), run.out.end(), '\n');
        EXPECT_EQ(lines, c.loads + 1);
        const std::size_t lastLine = run.out.rfind('\n', run.out.size() - 2) + 1;
        EXPECT_EQ(run.out.substr(lastLine, run.out.find(',', lastLine) - lastLine), c.last);
    }
}

TEST(CalcCommandSweep, everyJsonFieldAgreesWithTheCheckOfItsLoad)
{
    for (const char *model : {"1", "2", "3"}) {
        SCOPED_TRACE(model);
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
            EXPECT_EQ(row.size(), 5);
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
    ASSERT_EQ(image.size(), QSize(1200, 800));
    // The table's curves blue, the check's red, on white.
    int blue = 0, red = 0;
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
    EXPECT_EQ(calc(args({"--model", "1", "--force", "1", "--plot", "x.png"})).status, 2);
}

TEST(CalcCommandSweep, usageErrors)
{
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
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    QJsonParseError error{};
    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(json[QStringLiteral("strandTotal")].toInt(), 97);
    EXPECT_EQ(json[QStringLiteral("totalWeight")].toInt(), 247);
    const QJsonArray members = json[QStringLiteral("members")].toArray();
    ASSERT_EQ(members.size(), 17);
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

TEST(CalcCommandProcess, unwritableReportIsRefused)
{
    QProcess process;
    process.start(QStringLiteral(TRELICAS_CALC_PATH),
                  {QStringLiteral("--model"), QStringLiteral("2"), QStringLiteral("--force"), QStringLiteral("10"),
                   QStringLiteral("--pdf"), QStringLiteral("/proc/out.pdf")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("Unable to create file \"/proc/out.pdf\"\n"));
}

// Runs the tool itself with `environment` changes, standard output to `output` if given.
struct ProcessRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

ProcessRun runCalc(const QStringList &arguments, const QStringList &unset = {},
                   const QList<QPair<QString, QString>> &set = {}, const QString &output = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : unset) {
        environment.remove(name);
    }
    for (const auto &[name, value] : set) {
        environment.insert(name, value);
    }
    process.setProcessEnvironment(environment);
    if (!output.isEmpty()) {
        process.setStandardOutputFile(output);
    }
    process.start(QStringLiteral(TRELICAS_CALC_PATH), arguments);
    ProcessRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

TEST(CalcCommandProcess, alwaysHeadlessWhateverTheEnvironmentSays)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    const QStringList report{QStringLiteral("--model"), QStringLiteral("1"),     QStringLiteral("--force"),
                             QStringLiteral("10"),      QStringLiteral("--pdf"), path};
    const QStringList display{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                              QStringLiteral("XDG_RUNTIME_DIR")};
    struct EnvironmentCase
    {
        const char *name;
        QList<QPair<QString, QString>> set;
        QStringList extra;
    };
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
        QFile::remove(path);
        const ProcessRun run = runCalc(report + c.extra, display, c.set);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(QFile::exists(path));
    }
}

TEST(CalcCommandProcess, aWriteErrorOnStandardOutputIsAFailure)
{
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full here";
    }
    const ProcessRun run =
        runCalc({QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10")}, {},
                {}, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("trelicas-calc: write error: ")) << run.err.toStdString();
}

TEST(CalcCommandProcess, speaksTheLanguageOfTheLocale)
{
    const QStringList tooLarge{QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"),
                               QStringLiteral("1e300")};
    const auto in = [](const char *locale) {
        return QList<QPair<QString, QString>>{{QStringLiteral("LC_ALL"), QString::fromLatin1(locale)},
                                              {QStringLiteral("LANGUAGE"), QString()}};
    };
    const ProcessRun portuguese = runCalc(tooLarge, {}, in("pt_BR.UTF-8"));
    EXPECT_EQ(portuguese.status, 1);
    EXPECT_EQ(portuguese.err.toStdString(),
              "\"1e300\" está fora do intervalo: uma barra precisaria de mais de 2147483647 fios\n");
    const ProcessRun english = runCalc(tooLarge, {}, in("C.UTF-8"));
    EXPECT_EQ(english.status, 1);
    EXPECT_EQ(english.err.toStdString(),
              "\"1e300\" is out of range: a member would need more than 2147483647 strands\n");
    // JSON stays English.
    const ProcessRun json = runCalc(tooLarge + QStringList{QStringLiteral("--json")}, {}, in("pt_BR.UTF-8"));
    EXPECT_EQ(json.out.toStdString(),
              "{\"error\":\"\\\"1e300\\\" is out of range: a member would need more than 2147483647 strands\"}\n");
}

} // namespace
} // namespace trelicas
