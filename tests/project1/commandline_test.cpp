// trelicas --help and --version where there is no display at all.
#include "tests/support/qtprinters.h"

#include <QProcess>

#include <gtest/gtest.h>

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

} // namespace
} // namespace trelicas
