#include "reporttarget.h"

#include <QCoreApplication>
#include <QDir>

#ifdef _WIN32
#include <QFileInfo>
#include <windows.h>

#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#endif

namespace trelicas {

QString reportPath()
{
#ifdef _WIN32
    return QStringLiteral("C:/teste.pdf");
#else
    return QDir::home().filePath(QStringLiteral("teste.pdf"));
#endif
}

std::optional<QString> openWithDefaultApplication(const QString &path)
{
#ifdef _WIN32
    // The shell's "open" on the file name in its folder, empty parameters, shown normally.
    const QFileInfo file(path);
    const QByteArray name = file.fileName().toLocal8Bit();
    QString folder = QDir::toNativeSeparators(file.absolutePath());
    if (!folder.endsWith(QLatin1Char('\\'))) {
        folder += QLatin1Char('\\');
    }
    const QByteArray directory = folder.toLocal8Bit();
    ShellExecuteA(nullptr, "open", name.constData(), "", directory.constData(), SW_SHOWNORMAL);
    return std::nullopt;
#else
    // The desktop opens files through xdg-open, which finds the application registered
    // for the type; ask first whether there is one, since a launch that finds none fails
    // out of sight.
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty()) {
        return QCoreApplication::translate("ReportTarget",
                                           "There is no program to open files with (xdg-open is not installed).");
    }
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!mime.isEmpty()) {
        QProcess query;
        query.start(mime, {QStringLiteral("query"), QStringLiteral("default"), type});
        if (query.waitForFinished(3000) && query.exitStatus() == QProcess::NormalExit &&
            query.readAllStandardOutput().trimmed().isEmpty()) {
            return QCoreApplication::translate("ReportTarget", "No program is installed to open %1 files.").arg(type);
        }
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        return QCoreApplication::translate("ReportTarget", "The program that opens %1 files could not be started.")
            .arg(type);
    }
    return std::nullopt;
#endif
}

} // namespace trelicas
