// Every writer of the programs held to one standard: trelicas-calc's --pdf, --sheet, --plot
// and --export-truss, and the window's report and build sheet. A full disk at any size,
// a kill at any moment, a target that is an input, read-only or another user's: each
// ends with the earlier file exactly as it was and a clear message, or a right result.
#include "pdfreader.h"
#include "platform/filereplacement.h"
#include "tests/support/files.h"
#include "tests/support/qtprinters.h"
#include "tests/support/recordingerrorbox.h"
#include "truss/trussfile.h"
#include "unit1/tform1.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trelicas {
namespace {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

const QByteArray earlier = "an earlier file, kept byte for byte\n";

using testing::contentsOf;
using testing::entriesOf;
using testing::writeFile;

struct stat statusOf(const QString &path)
{
    struct stat status
    {
    };
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

void chown(const QString &path, uid_t owner, gid_t group)
{
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, group), 0);
}

void chmod(const QString &path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

bool isOnePagePdf(const QString &path)
{
    const testing::PdfPage page = testing::readPdf(path);
    return page.loaded && page.pageCount == 1 && !page.words.empty();
}

// A build sheet or a template takes as many pages as its truss needs.
bool isPdfWithWords(const QString &path)
{
    const testing::PdfPage page = testing::readPdf(path);
    return page.loaded && page.pageCount >= 1 && !page.words.empty();
}

bool isPng(const QString &path)
{
    return contentsOf(path).startsWith("\x89PNG") && !QImage(path).isNull();
}

bool isTrussFile(const QString &path)
{
    const QByteArray bytes = contentsOf(path);
    return readTrussFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), "t").accepted();
}

enum class Kind { tool, windowReport, windowSheet };

struct Writer
{
    const char *name;
    Kind kind;
    const char *fileName;
    QStringList arguments; // for the tool: TARGET and INPUT stand for the paths
    bool (*complete)(const QString &path);
    bool readsInput = false;
};

const Writer writers[] = {
    {"--pdf",
     Kind::tool,
     "teste.pdf",
     {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
      QStringLiteral("--pdf"), QStringLiteral("TARGET")},
     isOnePagePdf},
    {"--sheet",
     Kind::tool,
     "folha.pdf",
     {QStringLiteral("--truss"), QStringLiteral("INPUT"), QStringLiteral("--force"), QStringLiteral("10"),
      QStringLiteral("--sheet"), QStringLiteral("TARGET")},
     isPdfWithWords,
     true},
    {"--template",
     Kind::tool,
     "molde.pdf",
     {QStringLiteral("--truss"), QStringLiteral("INPUT"), QStringLiteral("--force"), QStringLiteral("10"),
      QStringLiteral("--template"), QStringLiteral("TARGET")},
     isPdfWithWords,
     true},
    {"--plot",
     Kind::tool,
     "curva.png",
     {QStringLiteral("--truss"), QStringLiteral("INPUT"), QStringLiteral("--sweep"), QStringLiteral("1:40:1"),
      QStringLiteral("--plot"), QStringLiteral("TARGET")},
     isPng,
     true},
    {"--export-truss",
     Kind::tool,
     "modelo.json",
     {QStringLiteral("--model"), QStringLiteral("2"), QStringLiteral("--export-truss"), QStringLiteral("TARGET")},
     isTrussFile},
    {"the window's report", Kind::windowReport, "teste.pdf", {}, isOnePagePdf},
    {"the window's build sheet", Kind::windowSheet, "folha.pdf", {}, isPdfWithWords},
};

// How one write ended: the tool's status and standard error, or for the window 0 and
// nothing, or 1 and what its box said.
struct Outcome
{
    int status = -1;
    QString message;
    bool crashed = false;
};

struct Conditions
{
    qint64 fileSizeLimit = -1; // bytes, or none
    bool ordinaryUser = false;
};

class WriterFaultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Anyone may reach and write in the folder, so an ordinary user meets the target.
        chmod(folder.path(), 0777);
        ASSERT_TRUE(inputFolder.isValid());
        chmod(inputFolder.path(), 0755);
        QProcess exporter;
        exporter.start(QStringLiteral(TRELICAS_CALC_PATH),
                       {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--export-truss"), input()});
        ASSERT_TRUE(exporter.waitForFinished(30000));
        ASSERT_EQ(exporter.exitCode(), 0);
        chmod(input(), 0644);
        m_inputBytes = contentsOf(input());
    }

    QString input() const { return inputFolder.filePath(QStringLiteral("ponte.json")); }
    QString target(const Writer &writer) const { return folder.filePath(QString::fromLatin1(writer.fileName)); }

    QStringList argumentsFor(const Writer &writer, const QString &path, const QString &inputPath) const
    {
        QStringList arguments = writer.arguments;
        arguments.replaceInStrings(QStringLiteral("TARGET"), path);
        arguments.replaceInStrings(QStringLiteral("INPUT"), inputPath);
        return arguments;
    }

    static bool isRoot() { return ::geteuid() == 0; }

    std::unique_ptr<QProcess> startTool(const Writer &writer, const QString &path, const Conditions &conditions,
                                        const QString &inputPath = {}) const
    {
        auto process = std::make_unique<QProcess>();
        QStringList arguments = argumentsFor(writer, path, inputPath.isEmpty() ? input() : inputPath);
        QString program = QStringLiteral(TRELICAS_CALC_PATH);
        if (conditions.ordinaryUser) {
            arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                    QStringLiteral("--clear-groups"), program} +
                        arguments;
            program = QStringLiteral("setpriv");
        }
        const qint64 limit = conditions.fileSizeLimit;
        process->setChildProcessModifier([limit] {
            if (limit >= 0) {
                const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
                ::setrlimit(RLIMIT_FSIZE, &size);
            }
        });
        process->start(program, arguments);
        return process;
    }

    // The window, made once per test, with its model 1 calculated at 10 kg.
    TForm1 &window()
    {
        if (!m_window) {
            m_window = std::make_unique<TForm1>(NumberSettings{".", ","});
            m_window->setErrorBox(std::make_unique<testing::RecordingErrorBox>(m_boxes));
            m_window->findChild<QRadioButton *>(QStringLiteral("Tmodelo1"))->setChecked(true);
            m_window->findChild<QLineEdit *>(QStringLiteral("Tforca"))->setText(QStringLiteral("10"));
            m_window->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        }
        return *m_window;
    }

    Outcome writeInWindow(const Writer &writer, const QString &path, const Conditions &conditions)
    {
        TForm1 &form = window();
        form.setReportTarget({path, [](const QString &) {
                                  return std::optional<QString>();
                              }});
        form.setAskSavePath([path](const QString &) { return path; });
        const QStringList &said = writer.kind == Kind::windowReport ? m_boxes->texts : m_boxes->warnings;
        const qsizetype before = said.size();
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        if (conditions.fileSizeLimit >= 0) {
            treatFileSizeLimitAsWriteError();
            const rlimit size{static_cast<rlim_t>(conditions.fileSizeLimit), saved.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        if (writer.kind == Kind::windowReport) {
            form.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        } else {
            form.saveBuildSheetAction()->trigger();
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        Outcome outcome;
        outcome.status = said.size() > before ? 1 : 0;
        outcome.message = outcome.status == 0 ? QString() : said.back();
        return outcome;
    }

    Outcome write(const Writer &writer, const QString &path, const Conditions &conditions = {},
                  const QString &inputPath = {})
    {
        if (writer.kind != Kind::tool) {
            return writeInWindow(writer, path, conditions);
        }
        const std::unique_ptr<QProcess> process = startTool(writer, path, conditions, inputPath);
        Outcome outcome;
        if (!process->waitForFinished(60000)) {
            return outcome;
        }
        outcome.crashed = process->exitStatus() != QProcess::NormalExit;
        outcome.status = process->exitCode();
        outcome.message = QString::fromUtf8(process->readAllStandardError());
        return outcome;
    }

    // The refusal each writer gives for `path`.
    static void expectRefusedWithItsMessage(const Writer &writer, const Outcome &outcome, const QString &path)
    {
        EXPECT_FALSE(outcome.crashed);
        EXPECT_EQ(outcome.status, 1);
        const QString native = QDir::toNativeSeparators(path);
        switch (writer.kind) {
        case Kind::tool:
        case Kind::windowReport:
            EXPECT_TRUE(outcome.message.contains(QStringLiteral("Unable to create file \"%1\"").arg(native)))
                << outcome.message.toStdString();
            break;
        case Kind::windowSheet:
            EXPECT_TRUE(
                outcome.message.startsWith(QStringLiteral("Could not save the build sheet to %1: ").arg(native)))
                << outcome.message.toStdString();
            break;
        }
    }

    // The earlier file alone where it was, byte for byte.
    void expectEarlierAlone(const QString &path)
    {
        EXPECT_EQ(contentsOf(path), earlier);
        EXPECT_EQ(entriesOf(folder.path()), QStringList{QFileInfo(path).fileName()});
        EXPECT_EQ(contentsOf(input()), m_inputBytes);
    }

    void reset(const QString &path)
    {
        for (const QString &entry : entriesOf(folder.path())) {
            QFile::remove(folder.filePath(entry));
        }
        writeFile(path, earlier);
        chmod(path, 0644);
    }

    // Whether an ordinary user can run the tool here (the build must be reachable).
    bool ordinaryUserCanRun()
    {
        if (!isRoot()) {
            return false;
        }
        const std::unique_ptr<QProcess> probe =
            startTool(writers[0], QStringLiteral("/proc/probe.pdf"), {.ordinaryUser = true});
        probe->waitForFinished(30000);
        return probe->exitStatus() == QProcess::NormalExit && probe->exitCode() == 1;
    }

    QTemporaryDir folder;
    QTemporaryDir inputFolder;

private:
    QByteArray m_inputBytes;
    std::shared_ptr<testing::RecordingErrorBox::Log> m_boxes = std::make_shared<testing::RecordingErrorBox::Log>();
    std::unique_ptr<TForm1> m_window;
};

TEST_F(WriterFaultTest, aFullDiskAtAnySizeKeepsTheEarlierFile)
{
    // The disk takes this many bytes of the new file and refuses the next: from a small
    // document held whole in a buffer (refused only when flushed) to room for all.
    const qint64 sizes[] = {0, 1, 100, 4095, 4096, 4097, 20000, 100000, 1 << 20};
    for (const Writer &writer : writers) {
        for (const qint64 size : sizes) {
            SCOPED_TRACE(std::string(writer.name) + ", " + std::to_string(size) + " bytes");
            const QString path = target(writer);
            reset(path);
            const Outcome outcome = write(writer, path, {.fileSizeLimit = size});
            if (outcome.status == 0 && !outcome.crashed) {
                EXPECT_TRUE(writer.complete(path));
                EXPECT_EQ(entriesOf(folder.path()), QStringList{QFileInfo(path).fileName()});
                EXPECT_LE(QFileInfo(path).size(), size);
                continue;
            }
            expectRefusedWithItsMessage(writer, outcome, path);
            expectEarlierAlone(path);
        }
        // With a megabyte every output fits.
        EXPECT_TRUE(writer.complete(target(writer))) << writer.name;
    }
}

TEST_F(WriterFaultTest, aSmallFilesystemThatFillsUpKeepsTheEarlierFile)
{
    // A real full disk: a filesystem of a few pages, the earlier file in its first.
    QTemporaryDir mountPoint;
    const QByteArray point = QFile::encodeName(mountPoint.path());
    for (const char *size : {"size=4k", "size=16k", "size=64k", "size=2m"}) {
        SCOPED_TRACE(size);
        if (::mount("tmpfs", point.constData(), "tmpfs", 0, size) != 0) {
            GTEST_SKIP() << "mounting a filesystem needs root";
        }
        for (const Writer &writer : writers) {
            SCOPED_TRACE(writer.name);
            const QString path = QDir(mountPoint.path()).filePath(QString::fromLatin1(writer.fileName));
            writeFile(path, earlier);
            const Outcome outcome = write(writer, path);
            const QStringList entries = entriesOf(mountPoint.path());
            if (outcome.status == 0) {
                EXPECT_TRUE(writer.complete(path));
            } else {
                expectRefusedWithItsMessage(writer, outcome, path);
                EXPECT_EQ(contentsOf(path), earlier);
            }
            EXPECT_EQ(entries, QStringList{QString::fromLatin1(writer.fileName)});
            QFile::remove(path);
        }
        ::umount(point.constData());
    }
}

TEST_F(WriterFaultTest, aKillAtAnyMomentLeavesTheEarlierFileOrACompleteOne)
{
    // Kills spread over each writer's own run time (a sanitizer build is slower); the
    // window's writers are the same functions, run in the tool here.
    for (const Writer &writer : writers) {
        if (writer.kind != Kind::tool) {
            continue;
        }
        SCOPED_TRACE(writer.name);
        const QString path = target(writer);
        reset(path);
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(write(writer, path).status, 0);
        const qint64 runTime = std::max<qint64>(timer.elapsed(), 10);
        int earlierKept = 0;
        for (int step = 0; step <= 8; ++step) {
            const auto delay = static_cast<unsigned long>(runTime * step / 7);
            SCOPED_TRACE(delay);
            reset(path);
            const std::unique_ptr<QProcess> process = startTool(writer, path, {});
            ASSERT_TRUE(process->waitForStarted());
            QThread::msleep(delay);
            process->kill();
            process->waitForFinished();
            const bool kept = contentsOf(path) == earlier;
            earlierKept += kept ? 1 : 0;
            EXPECT_TRUE(kept || writer.complete(path));
            // A kill in the moment between naming the finished file and renaming it
            // over the target leaves that complete file beside it.
            QStringList entries = entriesOf(folder.path());
            entries.removeOne(QString::fromLatin1(writer.fileName));
            EXPECT_LE(entries.size(), 1) << entries.join(QLatin1Char(' ')).toStdString();
            for (const QString &left : entries) {
                EXPECT_TRUE(writer.complete(folder.filePath(left))) << left.toStdString();
            }
        }
        EXPECT_GT(earlierKept, 0);
    }
}

TEST_F(WriterFaultTest, anOutputThatIsAnInputIsAUsageErrorAndWritesNothing)
{
    // The team's truss file named as the output: by its name, through a link, through a
    // hard link, and by another spelling of its path.
    const QString link = folder.filePath(QStringLiteral("ligacao.json"));
    const QString hard = folder.filePath(QStringLiteral("outro-nome.json"));
    ASSERT_TRUE(QFile::link(input(), link));
    ASSERT_EQ(::link(QFile::encodeName(input()).constData(), QFile::encodeName(hard).constData()), 0);
    const QString respelled = inputFolder.path() + QStringLiteral("/./ponte.json");
    struct Naming
    {
        const char *name;
        QString target;
        QString input;
    };
    const Naming namings[] = {
        {"the same name", input(), input()},      {"a link as the output", link, input()},
        {"a link as the input", input(), link},   {"a hard link", hard, input()},
        {"another spelling", respelled, input()},
    };
    const QByteArray before = contentsOf(input());
    for (const Writer &writer : writers) {
        if (!writer.readsInput) {
            continue; // nothing it reads can be named as its output
        }
        for (const Naming &naming : namings) {
            SCOPED_TRACE(std::string(writer.name) + ", " + naming.name);
            const Outcome outcome = write(writer, naming.target, {}, naming.input);
            EXPECT_EQ(outcome.status, 2);
            EXPECT_TRUE(outcome.message.contains(QStringLiteral("is the same file as --truss")))
                << outcome.message.toStdString();
            EXPECT_EQ(contentsOf(input()), before);
            EXPECT_EQ(entriesOf(inputFolder.path()), QStringList{QStringLiteral("ponte.json")});
        }
    }
}

TEST_F(WriterFaultTest, aReadOnlyTargetIsRefusedEvenForTheAdministrator)
{
    // The file's own bits say no: refused by name and through a link, and the file keeps
    // its mode; for an ordinary user and for root alike.
    const bool ordinary = ordinaryUserCanRun();
    for (const Writer &writer : writers) {
        for (const bool asOrdinaryUser : {false, true}) {
            if (asOrdinaryUser && (!ordinary || writer.kind != Kind::tool)) {
                continue; // the window runs in this process, as this user
            }
            for (const bool throughALink : {false, true}) {
                SCOPED_TRACE(std::string(writer.name) + (asOrdinaryUser ? ", as an ordinary user" : "") +
                             (throughALink ? ", through a link" : ""));
                const QString path = target(writer);
                reset(path);
                chmod(path, 0444);
                QString named = path;
                if (throughALink) {
                    named = folder.filePath(QStringLiteral("link-") + QString::fromLatin1(writer.fileName));
                    ASSERT_TRUE(QFile::link(path, named));
                }
                const Outcome outcome = write(writer, named, {.ordinaryUser = asOrdinaryUser});
                expectRefusedWithItsMessage(writer, outcome, named);
                EXPECT_EQ(contentsOf(path), earlier);
                EXPECT_EQ(statusOf(path).st_mode & 07777, 0444U);
                if (throughALink) {
                    EXPECT_EQ(QFileInfo(named).symLinkTarget(), path);
                    QFile::remove(named);
                }
                EXPECT_EQ(entriesOf(folder.path()), QStringList{QString::fromLatin1(writer.fileName)});
            }
        }
    }
}

TEST_F(WriterFaultTest, aReplacedFileKeepsItsModeOwnerAndGroup)
{
    struct Target
    {
        const char *name;
        mode_t mode;
        uid_t owner;
        gid_t group;
        bool needsRoot;
    };
    const Target targets[] = {
        {"private to its owner", 0600, ::geteuid(), ::getegid(), false},
        {"readable by the group", 0640, ::geteuid(), ::getegid(), false},
        {"another user's, open to all", 0666, nobody, nogroup, true},
        {"another user's, with its group", 0662, nobody, nogroup, true},
    };
    for (const Writer &writer : writers) {
        for (const Target &t : targets) {
            SCOPED_TRACE(std::string(writer.name) + ", " + t.name);
            if (t.needsRoot && !isRoot()) {
                continue; // only root makes a file another user's
            }
            const QString path = target(writer);
            reset(path);
            chown(path, t.owner, t.group);
            chmod(path, t.mode);
            const Outcome outcome = write(writer, path);
            ASSERT_EQ(outcome.status, 0) << outcome.message.toStdString();
            EXPECT_TRUE(writer.complete(path));
            const struct stat after = statusOf(path);
            EXPECT_EQ(after.st_mode & 07777, t.mode);
            EXPECT_EQ(after.st_uid, t.owner);
            EXPECT_EQ(after.st_gid, t.group);
            EXPECT_EQ(entriesOf(folder.path()), QStringList{QString::fromLatin1(writer.fileName)});
        }
    }
}

TEST_F(WriterFaultTest, anotherUsersFileIsNotTakenOver)
{
    // Root's file, open to all, in a folder open to all: an ordinary user could rename a
    // new file over it, but the new one would be his; refused instead. And a file of
    // another user that only he may write is read-only to root too.
    if (!ordinaryUserCanRun()) {
        GTEST_SKIP() << "needs root, to run the tool as an ordinary user";
    }
    for (const Writer &writer : writers) {
        SCOPED_TRACE(writer.name);
        const QString path = target(writer);
        if (writer.kind == Kind::tool) {
            reset(path);
            chmod(path, 0666);
            const Outcome outcome = write(writer, path, {.ordinaryUser = true});
            expectRefusedWithItsMessage(writer, outcome, path);
            expectEarlierAlone(path);
            EXPECT_EQ(statusOf(path).st_uid, 0U);
        }
        reset(path);
        chown(path, nobody, nogroup);
        chmod(path, 0644);
        const Outcome asRoot = write(writer, path);
        expectRefusedWithItsMessage(writer, asRoot, path);
        expectEarlierAlone(path);
        EXPECT_EQ(statusOf(path).st_uid, nobody);
    }
}

} // namespace
} // namespace trelicas
