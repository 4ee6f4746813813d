// trelicas-calc's runtime folder, however a run ends: a signal, a closed pipe, a kill.
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace trelicas {
namespace {

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString userFolderName()
{
    return QStringLiteral("trelicas-calc-%1").arg(::geteuid());
}

// Starts a long sweep with no runtime folder in its environment and `tmp` as its
// temporary folder, waits until its folder is there, and ends it with `signal` (none:
// lets it finish). Answers whether it ended by that signal.
bool runAndEnd(const QString &tmp, int signal, const QStringList &before)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), tmp);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TRELICAS_CALC_PATH),
                  {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--sweep"),
                   signal == 0 ? QStringLiteral("0:10:1") : QStringLiteral("0:99999:1")});
    if (!process.waitForStarted()) {
        return false;
    }
    if (signal != 0) {
        // Until its folder is there, and for a while after: the sweep runs for most of a
        // second, so the signal comes in the middle of it.
        for (int i = 0; i < 3000 && entriesOf(tmp) == before; ++i) {
            QThread::msleep(1);
        }
        QThread::msleep(100);
        ::kill(static_cast<pid_t>(process.processId()), signal);
    }
    process.waitForFinished(30000);
    EXPECT_FALSE(process.readAllStandardError().contains("XDG_RUNTIME_DIR"));
    return signal == 0 ? process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
                       : process.exitStatus() == QProcess::CrashExit;
}

struct Ending
{
    const char *name;
    int signal;
};

const Ending endings[] = {
    {"finished", 0},          {"interrupted", SIGINT}, {"terminated", SIGTERM},
    {"pipe closed", SIGPIPE}, {"hung up", SIGHUP},     {"killed", SIGKILL},
};

TEST(CalcRuntimeFolder, everyRunOfAUserSharesOneFolder)
{
    QTemporaryDir tmp;
    for (const Ending &ending : endings) {
        SCOPED_TRACE(ending.name);
        for (int run = 0; run < 2; ++run) {
            EXPECT_TRUE(runAndEnd(tmp.path(), ending.signal, {}));
            EXPECT_EQ(entriesOf(tmp.path()), QStringList{userFolderName()});
        }
    }
    struct stat status
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(tmp.filePath(userFolderName())).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700U);
}

TEST(CalcRuntimeFolder, aFolderOpenToOthersIsNotUsedAndItsStandInGoesWithTheRun)
{
    // Someone made the user's folder first, open to all: each run makes its own instead,
    // and takes it away on every ending it can see.
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkdir(userFolderName()));
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.filePath(userFolderName())).constData(), 0777), 0);
    const QStringList planted{userFolderName()};
    for (const Ending &ending : endings) {
        if (ending.signal == SIGKILL) {
            continue; // a kill cannot be seen, so its folder stays: the reason for the shared one
        }
        SCOPED_TRACE(ending.name);
        EXPECT_TRUE(runAndEnd(tmp.path(), ending.signal, planted));
        EXPECT_EQ(entriesOf(tmp.path()), planted);
    }
    EXPECT_TRUE(entriesOf(tmp.filePath(userFolderName())).isEmpty());
}

TEST(CalcRuntimeFolder, aGivenRuntimeFolderIsUsedAsItIs)
{
    QTemporaryDir tmp;
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), tmp.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TRELICAS_CALC_PATH),
                  {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(entriesOf(tmp.path()).isEmpty());
    EXPECT_TRUE(process.readAllStandardError().isEmpty());
}

} // namespace
} // namespace trelicas
