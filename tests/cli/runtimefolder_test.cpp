// trelicas-calc's runtime folder, however a run ends: a signal, a closed pipe, a kill.
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

bool isPrivateFolder(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 0777) == 0700;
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

// Whether `signal` is in the mask of the "SigIgn:" or "SigCgt:" line of /proc/PID/status.
bool signalListed(qint64 pid, const char *line, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray &entry : status.readAll().split('\n')) {
        if (entry.startsWith(line)) {
            return ((entry.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1) != 0;
        }
    }
    return false;
}

TEST(CalcRuntimeFolder, aSignalTheParentIgnoredStaysIgnoredWhenTheFolderIsTheRunsOwn)
{
    // Someone planted the user's folder, so the run makes its own and watches its endings;
    // yet a nohup job still outlives a hang-up, and an ignored SIGPIPE is a write error.
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkdir(userFolderName()));
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.filePath(userFolderName())).constData(), 0777), 0);
    struct Ignored
    {
        const char *name;
        int signal;
        const char *ignoring; // the name `env --ignore-signal` takes
    };
    const Ignored cases[] = {{"hang-up", SIGHUP, "HUP"}, {"Ctrl+C", SIGINT, "INT"}};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), tmp.path());
    const QStringList sweep{QStringLiteral(TRELICAS_CALC_PATH), QStringLiteral("--model"), QStringLiteral("1"),
                            QStringLiteral("--sweep"), QStringLiteral("0:99999:1")};
    for (const Ignored &c : cases) {
        SCOPED_TRACE(c.name);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("env"),
                      QStringList{QStringLiteral("--ignore-signal=%1").arg(QLatin1String(c.ignoring))} + sweep);
        ASSERT_TRUE(process.waitForStarted());
        bool handling = false;
        for (int i = 0; i < 3000 && !handling; ++i) {
            handling = signalListed(process.processId(), "SigCgt:", SIGTERM);
            QThread::msleep(1);
        }
        ASSERT_TRUE(handling) << "the run never watched its endings";
        EXPECT_TRUE(signalListed(process.processId(), "SigIgn:", c.signal));
        EXPECT_FALSE(signalListed(process.processId(), "SigCgt:", c.signal));
        ::kill(static_cast<pid_t>(process.processId()), c.signal);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(entriesOf(tmp.path()), QStringList{userFolderName()});
    }
    // A reader that stops after one byte: the rest of the table is a write error.
    QProcess piped;
    piped.setProcessEnvironment(environment);
    piped.start(QStringLiteral("bash"),
                QStringList{QStringLiteral("-c"),
                            QStringLiteral("env --ignore-signal=PIPE \"$@\" | head -c 1 >/dev/null; "
                                           "exit \"${PIPESTATUS[0]}\""),
                            QStringLiteral("bash")} +
                    sweep);
    ASSERT_TRUE(piped.waitForFinished(60000));
    EXPECT_EQ(piped.exitCode(), 1);
    EXPECT_TRUE(piped.readAllStandardError().contains("trelicas-calc: write error: Broken pipe"));
    EXPECT_EQ(entriesOf(tmp.path()), QStringList{userFolderName()});
}

TEST(CalcRuntimeFolder, anUnusableTemporaryFolderFallsBackToTmpWithoutAWord)
{
    // Qt would take it for the root folder and make runtime-USER there.
    for (const char *tmp : {"/nonexistent", "relative/tmp", "/proc/self/status"}) {
        SCOPED_TRACE(tmp);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), QString::fromLatin1(tmp));
        process.setProcessEnvironment(environment);
        const bool rootFolderHadOne = QFileInfo::exists(QStringLiteral("/runtime-root"));
        process.start(QStringLiteral(TRELICAS_CALC_PATH), {QStringLiteral("--model"), QStringLiteral("1"),
                                                           QStringLiteral("--force"), QStringLiteral("10")});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(process.readAllStandardError(), QByteArray());
        if (!rootFolderHadOne) {
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/runtime-root")));
        }
        EXPECT_TRUE(isPrivateFolder(QStringLiteral("/tmp/") + userFolderName()));
    }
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
