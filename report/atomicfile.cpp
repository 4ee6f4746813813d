#include "atomicfile.h"

#include "platform/filereplacement.h"

#include <QDir>
#include <QSaveFile>

namespace trelicas::report {

std::optional<QString> writeAtomically(QSaveFile &file, const std::function<QByteArray()> &contents)
{
    const QString failure =
        QStringLiteral("Unable to create file \"%1\"").arg(QDir::toNativeSeparators(file.fileName()));
    // The save file's rename would replace a device, FIFO or socket with a regular file,
    // and would replace a read-only file for the administrator.
    if (!mayReplace(file.fileName())) {
        return failure;
    }
    // The document is complete in memory before the file is touched, so the temporary
    // file lives only for one write.
    const QByteArray bytes = contents();
    if (!file.open(QIODevice::WriteOnly)) {
        return failure;
    }
    // Every step is checked: a small document stays in the save file's buffer until the
    // flush, whose failure the commit would not notice, and a disk may refuse only when
    // asked to keep what it took. A commit after cancelling removes the temporary file.
    if (!keepAttributesOf(file.fileName(), file.handle()) || file.write(bytes) != bytes.size() || !file.flush() ||
        !syncToDisk(file.handle())) {
        file.cancelWriting();
        file.commit();
        return failure;
    }
    if (!file.commit()) {
        return failure;
    }
    return std::nullopt;
}

} // namespace trelicas::report
