// Writers and symbolic links: a link another user planted in a shared sticky folder is
// refused as the kernel's protected_symlinks would refuse to follow it, and through any
// link the temporary file is made beside the link's own name, never beside its target.
#include "report/atomicfile.h"
#include "report/reportexport.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace trelicas::report {
namespace {

using testing::contentsOf;
using testing::entriesOf;
using testing::writeFile;

// Serves as both uid and gid of a stranger's link; the tests need it to differ from root, who owns
// the folder and runs the export.
constexpr uid_t nobody = 65534;

// The two contents differ, so reading a file back tells whether it was replaced or left alone.
const QByteArray earlier = "an earlier file, kept byte for byte\n";
const QByteArray written = "the new file\n";

// A save file that tells, while it writes, the folder its temporary file is in (the file
// may have no name yet: the system still knows its folder).
class WatchedSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;
    // Empty until the first write reaches writeData.
    QString temporaryFolder;

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        // The descriptor's entry in /proc links to the open file. A file with no name yet still
        // reads as its folder, a slash and a made-up name, so cutting at the last slash gives the
        // folder in both cases. This has to happen during the write, while the descriptor is open.
        const QString open = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(handle())).symLinkTarget();
        temporaryFolder = open.left(open.lastIndexOf(QLatin1Char('/')));
        return QSaveFile::writeData(data, length);
    }
};

// Runs the writer on a save file the test made itself, so the test can ask that object afterwards
// where it wrote. Nothing returned means success.
std::optional<WriteFailure> writeThrough(QSaveFile &file)
{
    return replaceAtomically(file, [] { return written; });
}

// Link and target live in different folders, so the folder recorded during the write shows which
// of the two the temporary file was made beside.
TEST(WriterLinks, theTemporaryFileIsMadeBesideTheLinksNameAndTheLinkStays)
{
    QTemporaryDir links;
    QTemporaryDir targets;
    const QString target = targets.filePath(QStringLiteral("alvo.json"));
    const QString dangling = targets.filePath(QStringLiteral("ausente.json"));
    writeFile(target, earlier);
    struct Case
    {
        const char *name;
        QString pointsAt;
    };
    const Case cases[] = {{"a link to a file", target}, {"a dangling link", dangling}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString link = links.filePath(QStringLiteral("link.json"));
        // Both cases use the same link name, and QFile::link does not replace an existing entry.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(c.pointsAt, link));
        WatchedSaveFile file(link);
        ASSERT_FALSE(writeThrough(file).has_value());
        // The system reports resolved paths, so the expected folder is resolved too; otherwise a
        // temporary directory reached through a link would differ as text alone.
        EXPECT_EQ(file.temporaryFolder, QFileInfo(links.path()).canonicalFilePath());
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // The bytes arrive through the link: the first case replaces the target, the second
        // creates the file that was missing.
        EXPECT_EQ(contentsOf(c.pointsAt), written);
        EXPECT_EQ(entriesOf(links.path()), QStringList{QStringLiteral("link.json")}) << "a leftover beside the link";
    }
    // After both cases the dangling target exists as well, and no temporary file was left on this
    // side.
    EXPECT_EQ(entriesOf(targets.path()), (QStringList{QStringLiteral("alvo.json"), QStringLiteral("ausente.json")}));
}

// Needs root to give a link away: a shared sticky folder of root's, links of each owner.
TEST(WriterLinks, anotherUsersLinkInASharedStickyFolderIsRefused)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make another user's link";
    }
    QTemporaryDir shared;
    QTemporaryDir privateFolder;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    const QString target = privateFolder.filePath(QStringLiteral("segredo.pdf"));
    const QString dangling = privateFolder.filePath(QStringLiteral("novo.pdf"));
    writeFile(target, earlier);
    struct Case
    {
        const char *name;
        uid_t linkOwner;
        mode_t folderMode;
        QString pointsAt;
        bool refused;
    };
    // The first two rows meet every condition for refusal. Each later row takes one away: the
    // link's owner is also the folder's, the sticky bit is off (0777), or others may not write to
    // the folder (01755).
    const Case cases[] = {
        {"a stranger's link to a file", nobody, 01777, target, true},
        {"a stranger's dangling link", nobody, 01777, dangling, true},
        {"the folder owner's link", 0, 01777, target, false},
        {"a stranger's link, the folder not sticky", nobody, 0777, target, false},
        {"a stranger's link, the folder not shared", nobody, 01755, target, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), c.folderMode), 0);
        // An accepted case writes through the link, so the target and the dangling name are put
        // back before each case; otherwise the checks after a refusal could see an earlier case's
        // report.
        writeFile(target, earlier);
        QFile::remove(dangling);
        const QString link = shared.filePath(QStringLiteral("relatorio.pdf"));
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(c.pointsAt, link));
        // lchown changes the link itself, where chown would follow it to the target and fail on
        // the dangling one.
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), c.linkOwner, c.linkOwner), 0);
        const ReportTexts values{"10", "100", "50", "97", "247"};
        const auto failure = exportReport(link, values);
        if (!c.refused) {
            EXPECT_FALSE(failure.has_value()) << failure->toStdString();
            continue;
        }
        ASSERT_TRUE(failure.has_value());
        // The export gives only the general text; the reason comes from writeProblem below.
        EXPECT_EQ(*failure, QStringLiteral("Unable to create file \"%1\"").arg(link));
        // A refusal must neither change the file the link points at nor create the one it names.
        EXPECT_EQ(contentsOf(target), earlier);
        EXPECT_FALSE(QFileInfo::exists(dangling));
        const auto problem = writeProblem(link);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->reason, QStringLiteral("it is another user's symbolic link in a shared folder"));
    }
}

// Asks writeProblem about each path without exporting, then lists the folder to show that asking
// created nothing.
TEST(WriterLinks, everyTargetIsCheckedBeforeAnythingIsWritten)
{
    QTemporaryDir folder;
    const QString readOnly = folder.filePath(QStringLiteral("ro.pdf"));
    writeFile(readOnly, earlier);
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    struct Case
    {
        const char *name;
        QString path;
        const char *reason; // nothing where it may be written
    };
    // The last two reasons are the system's own texts for ENOENT and ENOTDIR; the two before them
    // are the writer's wording.
    const Case cases[] = {
        {"a new file", folder.filePath(QStringLiteral("novo.pdf")), nullptr},
        {"a read-only file", readOnly, "it is read-only"},
        {"a folder", folder.path(), "it is a folder"},
        {"in a missing folder", folder.filePath(QStringLiteral("nada/novo.pdf")), "No such file or directory"},
        {"beneath a file", readOnly + QStringLiteral("/novo.pdf"), "Not a directory"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = writeProblem(c.path);
        if (c.reason == nullptr) {
            EXPECT_FALSE(problem.has_value());
            continue;
        }
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->message, QStringLiteral("Unable to create file \"%1\"").arg(c.path));
        EXPECT_EQ(problem->reason, QString::fromLatin1(c.reason));
    }
    // The new file was judged writable, yet it must not exist now: a check that tried the path by
    // creating it would show up here.
    EXPECT_EQ(entriesOf(folder.path()), QStringList{QStringLiteral("ro.pdf")});
}

} // namespace
} // namespace trelicas::report
