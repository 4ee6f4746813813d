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

} // namespace trelicas
