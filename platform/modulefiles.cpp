/*
 * Lists candidate paths for a module, built from the running program's folder; whether a file
 * exists there is left to the caller.
 */
#include "modulefiles.h"

#include <QCoreApplication>
#include <QDir>

namespace trelicas {

QStringList moduleFiles(const QString &name)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
#ifdef _WIN32
    return {programFolder.filePath(name + QStringLiteral(".dll"))};
#else
    const QString file = QStringLiteral("lib") + name + QStringLiteral(".so");
    // The order matters: a copy beside the program comes before the private folder's.
    return {programFolder.filePath(file),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(TRELICAS_PRIVATE_LIBRARIES "/") + file))};
#endif
}

} // namespace trelicas
