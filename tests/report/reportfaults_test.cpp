// Faults of the report file: whatever goes wrong, an earlier report stays exactly as it
// was, no partial or temporary file is left, and the error text is the exact one.
#include "pdfreader.h"
#include "report/reportexport.h"
#include "tests/support/files.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cstring>
#include <memory>

#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace trelicas::report {
namespace {

const QByteArray earlierReport = "%PDF-1.4 an earlier report, kept byte for byte\n%%EOF\n";

const ReportTexts values{"10", "100", "50", "97", "247"};

QString failureText(const QString &path)
{
    return QStringLiteral("Unable to create file \"%1\"").arg(QDir::toNativeSeparators(path));
}

using testing::contentsOf;
using testing::entriesOf;
using testing::writeFile;

// A save file whose disk fills up after `capacity` bytes.
class FillingSaveFile : public QSaveFile
{
public:
    FillingSaveFile(const QString &path, qint64 capacity) : QSaveFile(path), m_capacity(capacity) {}

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 room = std::min(length, m_capacity - m_written);
        if (room <= 0) {
            return -1;
        }
        const qint64 written = QSaveFile::writeData(data, room);
        m_written += written;
        return written;
    }

private:
    qint64 m_capacity;
    qint64 m_written = 0;
};

class ReportFaultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        writeFile(target(), earlierReport);
    }

    QString target() const { return folder.filePath(QStringLiteral("teste.pdf")); }

    void expectEarlierReportAlone()
    {
        EXPECT_EQ(contentsOf(target()), earlierReport);
        EXPECT_EQ(entriesOf(folder.path()), QStringList{QStringLiteral("teste.pdf")});
    }

    QTemporaryDir folder;
};

TEST_F(ReportFaultTest, diskFillsUpPartWay)
{
    for (qint64 capacity : {0, 1, 4096, 40000}) {
        SCOPED_TRACE(capacity);
        FillingSaveFile file(target(), capacity);
        const auto failure = exportReport(file, values);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(*failure, failureText(target()));
        expectEarlierReportAlone();
    }
}

TEST_F(ReportFaultTest, smallFilesystemFillsUp)
{
    QTemporaryDir mountPoint;
    const QByteArray point = QFile::encodeName(mountPoint.path());
    if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "no permission to mount a small filesystem";
    }
    const QString path = QDir(mountPoint.path()).filePath(QStringLiteral("teste.pdf"));
    writeFile(path, earlierReport);
    const auto failure = exportReport(path, values);
    const QByteArray after = contentsOf(path);
    const QStringList entries = entriesOf(mountPoint.path());
    ::umount(point.constData());
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, failureText(path));
    EXPECT_EQ(after, earlierReport);
    EXPECT_EQ(entries, QStringList{QStringLiteral("teste.pdf")});
}

// Runs trelicas-calc writing its report to `path`, as an ordinary user where the tests
// run as root (root may write anywhere).
QProcess *startCalc(const QString &path)
{
    auto *process = new QProcess;
    QStringList arguments{QStringLiteral("--model"), QStringLiteral("1"),     QStringLiteral("--force"),
                          QStringLiteral("10"),      QStringLiteral("--pdf"), path};
    if (::geteuid() == 0) {
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups"), QStringLiteral(TRELICAS_CALC_PATH)} +
                    arguments;
        process->start(QStringLiteral("setpriv"), arguments);
    } else {
        process->start(QStringLiteral(TRELICAS_CALC_PATH), arguments);
    }
    return process;
}

bool ordinaryUserCanRunCalc()
{
    std::unique_ptr<QProcess> probe(startCalc(QStringLiteral("/proc/probe.pdf")));
    probe->waitForFinished(30000);
    return probe->exitStatus() == QProcess::NormalExit && probe->exitCode() == 1 &&
           probe->readAllStandardError().contains("Unable to create file");
}

class ReportFaultProcessTest : public ReportFaultTest
{
protected:
    void SetUp() override
    {
        ReportFaultTest::SetUp();
        if (!ordinaryUserCanRunCalc()) {
            GTEST_SKIP() << "trelicas-calc cannot be run as an ordinary user here";
        }
    }

    // The tool has room for the reason after the refusal's text.
    void expectRefused(const QString &path, const QString &reason)
    {
        std::unique_ptr<QProcess> process(startCalc(path));
        ASSERT_TRUE(process->waitForFinished(30000));
        EXPECT_EQ(process->exitCode(), 1);
        const QString errors = QString::fromUtf8(process->readAllStandardError());
        EXPECT_TRUE(errors.endsWith(failureText(path) + QStringLiteral(": ") + reason + QLatin1Char('\n')))
            << errors.toStdString();
    }
};

TEST_F(ReportFaultProcessTest, folderIsNotWritable)
{
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    if (::geteuid() != 0) {
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    // As root, the earlier report is root's and read-only to the ordinary user running the tool.
    expectRefused(target(), ::geteuid() == 0 ? QStringLiteral("it is read-only") : QStringLiteral("Permission denied"));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expectEarlierReportAlone();
}

TEST_F(ReportFaultProcessTest, targetIsReadOnly)
{
    // Anyone may create files in the folder, but the earlier report may not be written.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                             QFile::WriteOther | QFile::ExeOther);
    QFile::setPermissions(target(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    expectRefused(target(), QStringLiteral("it is read-only"));
    QFile::setPermissions(target(), QFile::ReadOwner | QFile::WriteOwner);
    expectEarlierReportAlone();
}

// A report that a PDF reader opens whole: one page, with its title and its values.
bool isCompleteReport(const QString &path)
{
    const testing::PdfPage page = testing::readPdf(path);
    return page.loaded && page.pageCount == 1 && page.find(QStringLiteral("Relatório")) &&
           page.find(QStringLiteral("97")) && page.find(QStringLiteral("247"));
}

QStringList reportArguments(const QString &path)
{
    return {QStringLiteral("--model"), QStringLiteral("1"),     QStringLiteral("--force"),
            QStringLiteral("10"),      QStringLiteral("--pdf"), path};
}

TEST_F(ReportFaultTest, killedWhileWriting)
{
    // Killed at every moment of its run, the tool leaves the earlier report or a
    // complete new one, and nothing partial. The moments span this build's own run time,
    // so a slow (sanitizer) build is killed while it writes too.
    QElapsedTimer timer;
    timer.start();
    QProcess whole;
    whole.start(QStringLiteral(TRELICAS_CALC_PATH), reportArguments(target()));
    ASSERT_TRUE(whole.waitForFinished(60000));
    const qint64 runTime = std::max<qint64>(timer.elapsed(), 10);
    ASSERT_TRUE(isCompleteReport(target()));
    int earlierKept = 0;
    for (int step = 0; step <= 24; ++step) {
        const auto delay = static_cast<unsigned long>(runTime * step / 20);
        SCOPED_TRACE(delay);
        writeFile(target(), earlierReport);
        QProcess process;
        process.start(QStringLiteral(TRELICAS_CALC_PATH), reportArguments(target()));
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(delay);
        process.kill();
        process.waitForFinished();
        const QByteArray after = contentsOf(target());
        earlierKept += after == earlierReport ? 1 : 0;
        EXPECT_TRUE(after == earlierReport || isCompleteReport(target()));
        // Any writer that renames over the target names its finished file for a moment
        // first; a kill in that moment leaves that complete file beside the target.
        QStringList entries = entriesOf(folder.path());
        entries.removeOne(QStringLiteral("teste.pdf"));
        EXPECT_LE(entries.size(), 1) << entries.join(QLatin1Char(' ')).toStdString();
        for (const QString &left : entries) {
            EXPECT_TRUE(left.startsWith(QLatin1String("teste.pdf.")) && isCompleteReport(folder.filePath(left)))
                << left.toStdString();
            QFile::remove(folder.filePath(left));
        }
    }
    // Some kills came before the new report was in place.
    EXPECT_GT(earlierKept, 0);
}

// A node of each kind that is not a regular file, made in `folder`; false where this
// user may not make it.
enum class NodeKind { fifo, socket, directory, device };

bool makeNode(const QString &path, NodeKind kind)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case NodeKind::fifo:
        return ::mkfifo(name.constData(), 0666) == 0;
    case NodeKind::directory:
        return ::mkdir(name.constData(), 0777) == 0;
    case NodeKind::device:
        // The null device's numbers, in a scratch folder: never the machine's own node.
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case NodeKind::socket: {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (socket < 0 || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
            return false;
        }
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        const bool bound = ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(socket);
        return bound;
    }
    }
    return false;
}

mode_t nodeType(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

TEST_F(ReportFaultTest, targetsThatAreNotRegularFilesAreRefused)
{
    // Anyone may reach the folder, so the unprivileged run meets the node itself.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                             QFile::WriteOther | QFile::ExeOther);
    const bool unprivilegedReachable = ordinaryUserCanRunCalc();
    struct NodeCase
    {
        const char *name;
        NodeKind kind;
        mode_t type;
        const char *reason; // as the tool gives it
    };
    const NodeCase cases[] = {
        {"fifo", NodeKind::fifo, S_IFIFO, "it is not a regular file"},
        {"socket", NodeKind::socket, S_IFSOCK, "it is not a regular file"},
        {"directory", NodeKind::directory, S_IFDIR, "it is a folder"},
        {"character device", NodeKind::device, S_IFCHR, "it is not a regular file"},
    };
    for (const NodeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        if (!makeNode(path, c.kind)) {
            ASSERT_EQ(c.kind, NodeKind::device) << "could not make the node";
            continue; // only root makes device nodes
        }
        const auto failure = exportReport(path, values);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(*failure, failureText(path));
        EXPECT_EQ(nodeType(path), c.type);
        // The tool, as this user and as an ordinary one.
        QProcess process;
        process.start(QStringLiteral(TRELICAS_CALC_PATH), reportArguments(path));
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardError().endsWith(
            (failureText(path) + QStringLiteral(": ") + QString::fromLatin1(c.reason) + QLatin1Char('\n')).toUtf8()));
        EXPECT_EQ(nodeType(path), c.type);
        if (unprivilegedReachable) {
            std::unique_ptr<QProcess> ordinary(startCalc(path));
            ASSERT_TRUE(ordinary->waitForFinished(30000));
            EXPECT_EQ(ordinary->exitCode(), 1);
            EXPECT_EQ(nodeType(path), c.type);
        }
    }
}

TEST_F(ReportFaultTest, aLinkToARegularFileKeepsTheLink)
{
    const QString link = folder.filePath(QStringLiteral("link.pdf"));
    ASSERT_TRUE(QFile::link(target(), link));
    ASSERT_FALSE(exportReport(link, values).has_value());
    EXPECT_EQ(nodeType(link), static_cast<mode_t>(S_IFLNK));
    EXPECT_TRUE(isCompleteReport(target()));
}

} // namespace
} // namespace trelicas::report
