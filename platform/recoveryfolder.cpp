/*
 * Finds the recovery folder, creating it on demand, and tells whether it holds files; the check
 * goes through the same lookup, so it creates the folder too.
 */
#include "recoveryfolder.h"

#include <QDir>
#include <QStandardPaths>

namespace trelicas {

QString recoveryFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty()) {
        return {};
    }
    const QString folder = QDir(data).filePath(QStringLiteral("recovery"));
    return QDir().mkpath(folder) ? folder : QString();
}

bool recoveryFolderHoldsFiles()
{
    const QString folder = recoveryFolder();
    // The empty path is ruled out first, since QDir would take it for the current folder.
    return !folder.isEmpty() && !QDir(folder).isEmpty(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace trelicas
