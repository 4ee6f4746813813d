#include "atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace trelicas::report {

std::optional<QString> writeAtomically(QSaveFile &file, const std::function<QByteArray()> &contents)
{
    const QString failure =
        QStringLiteral("Unable to create file \"%1\"").arg(QDir::toNativeSeparators(file.fileName()));
    // The save file's rename would replace a device, FIFO or socket with a regular file;
    // only a regular file (or a link to one) is a document to replace.
    const QFileInfo existing(file.fileName());
    if (existing.exists() && !existing.isFile()) {
        return failure;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        return failure;
    }
    // The document is complete in memory before the file is touched, and the PDF writer
    // does not report write errors: one checked write, then the rename over the target.
    const QByteArray bytes = contents();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
    }
    if (!file.commit()) {
        return failure;
    }
    return std::nullopt;
}

} // namespace trelicas::report
