// trelicas --help and --version where there is no display at all.
#include "project1/commandline.h"
#include "tests/support/qtprinters.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace trelicas {
namespace {

TEST(CommandLine, helpAndVersionAnswerWithoutADisplay)
{
    struct Asked
    {
        QStringList arguments;
        const char *answer; // how standard output starts
    };
    const Asked cases[] = {
        // The program by its name, though started by its whole path.
        {{QStringLiteral("--help")}, "Usage: trelicas [options]"},
        {{QStringLiteral("-h")}, "Usage: trelicas [options]"},
        {{QStringLiteral("--version")}, "trelicas " TRELICAS_VERSION "\n"},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-v")}, "trelicas " TRELICAS_VERSION "\n"},
    };
    QProcessEnvironment bare;
#ifdef _WIN32
    // Where Windows finds the program's DLLs.
    bare.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
#else
    bare.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
#endif
    bare.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const Asked &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        process.setProcessEnvironment(bare);
        process.start(QStringLiteral(TRELICAS_PATH), c.arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        // Windows' line ends are Windows' own.
        const QByteArray out = process.readAllStandardOutput().replace("\r\n", "\n");
        EXPECT_TRUE(out.startsWith(c.answer)) << out.toStdString();
        EXPECT_TRUE(process.readAllStandardError().isEmpty());
    }
}

// A file is never dropped without a word: after "--" a name starting with '-' is a file,
// and before it an option the window does not know is a usage error.
TEST(CommandLine, everyFileNamedIsOpenedAndNoneIsIgnored)
{
    struct Case
    {
        QStringList arguments; // after the program's name
        QStringList files;
        std::optional<QString> unknown;
    };
    const Case cases[] = {
        {{QStringLiteral("ponte.json")}, {QStringLiteral("ponte.json")}, std::nullopt},
        {{QStringLiteral("--"), QStringLiteral("-x.json")}, {QStringLiteral("-x.json")}, std::nullopt},
        {{QStringLiteral("a.json"), QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("-b.json")},
         {QStringLiteral("a.json"), QStringLiteral("--"), QStringLiteral("-b.json")},
         std::nullopt},
        {{QStringLiteral("-x.json")}, {}, QStringLiteral("-x.json")},
        {{QStringLiteral("a.json"), QStringLiteral("--frobnicate")},
         {QStringLiteral("a.json")},
         QStringLiteral("--frobnicate")},
        {{QStringLiteral("-")}, {}, QStringLiteral("-")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const StartFiles start = startFiles(QStringList{QStringLiteral("trelicas")} + c.arguments);
        EXPECT_EQ(start.files, c.files);
        EXPECT_EQ(start.unknownOption, c.unknown);
    }
}

TEST(CommandLine, anUnknownOptionEndsTheStartWithAUsageError)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TRELICAS_PATH), {QStringLiteral("-x\x1b.json")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2);
    // Qt may note the runtime folder first.
    // Windows ends a line of text with CR LF.
    const QByteArray errors = process.readAllStandardError().replace("\r\n", "\n");
    EXPECT_TRUE(errors.endsWith("trelicas: unknown option '-x\\x1b.json'; a file whose name starts with '-' goes "
                                "after --, as in: trelicas -- -x\\x1b.json\n"))
        << errors.toStdString();
}

} // namespace
} // namespace trelicas
