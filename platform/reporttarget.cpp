#include "reporttarget.h"

#include <QCoreApplication>
#include <QDir>

#ifdef _WIN32
#include <QFileInfo>
#include <windows.h>

#include <shellapi.h>

#include <string>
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
    // The full path, as UTF-16: the shell takes a bare name for a web address, and the
    // ANSI code page has no π or ł.
    const std::wstring file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
    const auto answer =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // Above 32 is success; at or below, the shell's reason.
    if (answer > 32) {
        return std::nullopt;
    }
    const QString type = QFileInfo(path).suffix().toUpper();
    if (answer == SE_ERR_NOASSOC || answer == SE_ERR_ASSOCINCOMPLETE) {
        return QCoreApplication::translate("ReportTarget", "No program is installed to open %1 files.").arg(type);
    }
    return QCoreApplication::translate("ReportTarget", "The program that opens %1 files could not be started.")
        .arg(type);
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
