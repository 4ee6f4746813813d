/*
 * Builds a second path for the report on Windows, an empty one elsewhere.
 */
#include "documentsfolder.h"

#ifdef _WIN32
#include <QDir>
#include <QStandardPaths>
#endif

namespace trelicas {

QString reportFallbackPath()
{
#ifdef _WIN32
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An unknown folder gives no path, not one in the current directory.
    return documents.isEmpty() ? QString() : QDir(documents).filePath(QStringLiteral("teste.pdf"));
#else
    return {};
#endif
}

} // namespace trelicas
