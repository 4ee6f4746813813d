// Every writer of trelicas-calc run as an ordinary user (nobody, where the tests run as
// root, since root may write anywhere): a target it may not replace is refused with the
// exact text, the earlier file stays byte for byte, and nothing is left beside it.
#include "tests/support/files.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace trelicas::report {
namespace {

const QByteArray earlier = "an earlier file, kept byte for byte\n";
// The same number goes to setpriv below as the user and group to run under. The two must agree, or
// a file handed over with chown would not belong to the tool's own user.
constexpr uid_t nobody = 65534;

struct ToolRun
{
    // Stays −1 when the program did not start, crashed or ran out of time, so such a run can pass
    // neither for success (0) nor for a refusal (1).
    int status = -1;
    QString err;
};

// trelicas-calc with `arguments`, as nobody where this is root.
ToolRun runAsOrdinaryUser(const QStringList &arguments)
{
    QProcess process;
    // setpriv changes the ids and then becomes the tool itself, so the exit code and error text
    // read below are the tool's. Clearing the groups matters: root's supplementary groups would
    // otherwise still grant access.
    if (::geteuid() == 0) {
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral(TRELICAS_CALC_PATH)} +
                          arguments);
    } else {
        process.start(QStringLiteral(TRELICAS_CALC_PATH), arguments);
    }
    // waitForFinished also returns false when the program could not be started, so a system
    // without setpriv ends here too.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

using testing::contentsOf;
using testing::writeFile;

// Each set names owner, group and others alike. Started by root, the tool reaches root's folders
// through the bits for others; started by an ordinary user, it goes through the owner's bits.
const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions traversable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

struct Situation
{
    const char *name;
    QFile::Permissions folder;
    QFile::Permissions target;
    bool targetIsTheUsers; // owned by the user who runs the tool
    bool needsRoot;        // to make a file of another owner
    const char *reason;    // the one the tool gives after its refusal
};

struct Writer
{
    const char *name;
    QStringList arguments; // the target's path follows
};

TEST(WritersAsAnOrdinaryUser, refuseWhatTheyMayNotReplaceAndKeepIt)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // QTemporaryDir makes its folder for the owner alone. Without these bits nobody could reach
    // the case folders or read the truss file inside.
    QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | readable | traversable);
    const QString truss = base.filePath(QStringLiteral("ponte.json"));
    {
        QProcess exporter;
        exporter.start(QStringLiteral(TRELICAS_CALC_PATH),
                       {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--export-truss"), truss});
        ASSERT_TRUE(exporter.waitForFinished(60000));
        ASSERT_EQ(exporter.exitCode(), 0);
        QFile::setPermissions(truss, QFile::WriteOwner | readable);
    }
    // A harmless run first, so that a machine where the switch of user or the executable's folder
    // stands in the way skips the test instead of failing every case.
    const ToolRun probe = runAsOrdinaryUser({QStringLiteral("--version")});
    if (probe.status != 0) {
        GTEST_SKIP() << "trelicas-calc cannot be run as an ordinary user here";
    }
    // In the first case the file may be written but the folder may not. In the other two the
    // folder is open to all, and the system would let a rename replace the target, so the refusal
    // has to come from the file's own permissions.
    const Situation situations[] = {
        // Its own file, but no way to put a new one in its place at once.
        {"read-only folder", readable | traversable, QFile::ReadOwner | QFile::WriteOwner | readable, true, false,
         "Permission denied"},
        {"read-only file", readable | traversable | writable, readable, true, false, "it is read-only"},
        {"another user's file", readable | traversable | writable, QFile::ReadOwner | QFile::WriteOwner | readable,
         false, true, "it is read-only"},
    };
    const Writer writers[] = {
        {"report",
         {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
          QStringLiteral("--pdf")}},
        {"build sheet",
         {QStringLiteral("--model"), QStringLiteral("2"), QStringLiteral("--force"), QStringLiteral("10"),
          QStringLiteral("--sheet")}},
        {"team sheet",
         {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("10"),
          QStringLiteral("--sheet")}},
        {"plot",
         {QStringLiteral("--model"), QStringLiteral("3"), QStringLiteral("--sweep"), QStringLiteral("1:3:1"),
          QStringLiteral("--plot")}},
        {"team plot",
         {QStringLiteral("--truss"), truss, QStringLiteral("--sweep"), QStringLiteral("1:3:1"),
          QStringLiteral("--plot")}},
        {"truss file", {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--export-truss")}},
    };
    const bool root = ::geteuid() == 0;
    int situation = 0;
    for (const Situation &s : situations) {
        if (s.needsRoot && !root) {
            continue;
        }
        for (const Writer &w : writers) {
            SCOPED_TRACE(std::string(w.name) + ", " + s.name);
            // A fresh folder for each pair, so no run sees what another left: 3 situations × 6
            // writers give case1 to case18 as root, 12 folders otherwise.
            const QString folder = base.filePath(QStringLiteral("case%1").arg(++situation));
            ASSERT_TRUE(QDir().mkdir(folder));
            const QString target = QDir(folder).filePath(QStringLiteral("alvo.pdf"));
            writeFile(target, earlier);
            QFile::setPermissions(target, s.target);
            if (root && s.targetIsTheUsers) {
                ASSERT_EQ(::chown(QFile::encodeName(target).constData(), nobody, nobody), 0);
            }
            // The folder is closed last. An ordinary user could no longer create the target in it
            // once its write bit is gone.
            QFile::setPermissions(folder, s.folder);
            const ToolRun run = runAsOrdinaryUser(w.arguments + QStringList{target});
            // Opened again before any check, since the temporary folder can only be removed at the
            // end if its owner may delete entries here.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            EXPECT_EQ(run.status, 1);
            // Only the end is compared, so other lines may come before the refusal on standard
            // error.
            EXPECT_TRUE(run.err.endsWith(
                QStringLiteral("Unable to create file \"%1\": %2\n").arg(target, QString::fromLatin1(s.reason))))
                << run.err.toStdString();
            EXPECT_EQ(contentsOf(target), earlier);
            // Hidden and system entries are asked for because a half-written temporary file may
            // have a name starting with a dot, which a plain listing leaves out.
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{QStringLiteral("alvo.pdf")});
        }
    }
}

} // namespace
} // namespace trelicas::report
