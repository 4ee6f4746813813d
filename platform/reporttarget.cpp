#include "reporttarget.h"

#include <QDir>

#ifdef _WIN32
#include <QFileInfo>
#include <windows.h>

#include <shellapi.h>
#else
#include <QDesktopServices>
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

void openWithDefaultApplication(const QString &path)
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
#else
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

} // namespace trelicas
