#include "cli/calccommand.h"
#include "tests/support/qtprinters.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
} // namespace trelicas
