// Every answer of the file opener, with stand-ins for xdg-open and xdg-mime: opened (and
// handed the file itself), no launcher, no application for the file's type, and a launch
// that fails.
#include "platform/reporttarget.h"
#include "tests/support/fakeprograms.h"
#include "tests/support/qtprinters.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace trelicas {
namespace {

#ifndef _WIN32
using testing::FakePrograms;

enum class Launcher { missing, opens, cannotStart };
enum class TypeQuery { missing, namesAViewer, namesNone };

struct OpenerCase
{
    const char *name;
    Launcher launcher;
    TypeQuery query;
    const char *file;
    std::optional<QString> answer; // nothing: opened
};

// What a stand-in wrote to `path`, once it is there; empty after a few seconds without.
QByteArray awaited(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            if (text.endsWith('\n')) {
                return text.trimmed();
            }
        }
        QThread::msleep(10);
    }
    return {};
}

TEST_F(FakePrograms, everyAnswerOfTheOpener)
{
    const OpenerCase cases[] = {
        {"a viewer for PDF files opens it", Launcher::opens, TypeQuery::namesAViewer, "teste.pdf", std::nullopt},
        {"opened where the type cannot be asked", Launcher::opens, TypeQuery::missing, "folha.pdf", std::nullopt},
        {"no viewer for PDF files", Launcher::opens, TypeQuery::namesNone, "teste.pdf",
         QStringLiteral("No program is installed to open application/pdf files.")},
        {"no viewer for PNG files", Launcher::opens, TypeQuery::namesNone, "curva.png",
         QStringLiteral("No program is installed to open image/png files.")},
        {"the launcher cannot start", Launcher::cannotStart, TypeQuery::namesAViewer, "teste.pdf",
         QStringLiteral("The program that opens application/pdf files could not be started.")},
        {"no launcher", Launcher::missing, TypeQuery::namesAViewer, "teste.pdf",
         QStringLiteral("There is no program to open files with (xdg-open is not installed).")},
    };
    // Only a platform with the desktop's services launches anything; the offscreen one
    // refuses every launch, so there only the answers before a launch and its failure
    // are seen. The suite runs this test on a platform with them too.
    const QString platform = QGuiApplication::platformName();
    const bool launches = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    // Qt keeps the launcher it finds first for the whole process, so each case keeps the
    // one path and changes what stands there.
    for (const OpenerCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.answer && !launches) {
            continue;
        }
        const QString opened = files.filePath(QStringLiteral("opened"));
        const QString asked = files.filePath(QStringLiteral("asked"));
        QFile::remove(opened);
        QFile::remove(asked);
        QFile::remove(bin().filePath(QStringLiteral("xdg-open")));
        QFile::remove(bin().filePath(QStringLiteral("xdg-mime")));
        const QByteArray record = QFile::encodeName(opened);
        if (c.launcher == Launcher::opens) {
            program("xdg-open", "printf '%s\\n' \"$*\" > '" + record + "'");
        } else if (c.launcher == Launcher::cannotStart) {
            unstartableProgram("xdg-open");
        }
        const QByteArray question = "printf '%s\\n' \"$*\" > '" + QFile::encodeName(asked) + "'";
        if (c.query == TypeQuery::namesAViewer) {
            program("xdg-mime", question + "\necho org.gnome.Evince.desktop");
        } else if (c.query == TypeQuery::namesNone) {
            program("xdg-mime", question);
        }
        const QString path = files.filePath(QString::fromLatin1(c.file));
        const std::optional<QString> answer = openWithDefaultApplication(path);
        EXPECT_EQ(answer, c.answer);
        if (c.query != TypeQuery::missing && c.launcher != Launcher::missing) {
            const QString type =
                QString::fromLatin1(QByteArray(c.file).endsWith(".png") ? "image/png" : "application/pdf");
            EXPECT_EQ(QString::fromUtf8(awaited(asked)), QStringLiteral("query default ") + type);
        }
        if (!c.answer) {
            // Handed the file itself, as a local file's URL or its path.
            const QString argument = QString::fromUtf8(awaited(opened));
            const QUrl url(argument);
            EXPECT_EQ(url.isLocalFile() ? url.toLocalFile() : argument, path);
        }
    }
}

#endif

} // namespace
} // namespace trelicas
