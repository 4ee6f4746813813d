/*
 * Works out default locations afresh on each call, from Qt's standard paths on Windows.
 */
#include "documentsfolder.h"

#include <QDir>

#ifdef _WIN32
#include <QStandardPaths>
#endif

namespace trelicas {

QString reportFallbackPath()
{
#ifdef _WIN32
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QString() : QDir(documents).filePath(QStringLiteral("teste.pdf"));
#else
    return {};
#endif
}

QString dialogStartFolder()
{
#ifdef _WIN32
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system can name a Documents folder that does not exist, and the home folder is used
    // then.
    if (!documents.isEmpty() && QDir(documents).exists()) {
        return documents;
    }
#endif
    return QDir::homePath();
}

} // namespace trelicas
