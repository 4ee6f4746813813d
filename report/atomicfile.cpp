#include "atomicfile.h"

#include "platform/filereplacement.h"

#include <QDir>
#include <QSaveFile>

namespace trelicas::report {

std::optional<WriteFailure> replaceAtomically(QSaveFile &file, const std::function<QByteArray()> &contents)
{
    const auto failure = [&](const QString &reason) {
        return WriteFailure{
            QStringLiteral("Unable to create file \"%1\"").arg(QDir::toNativeSeparators(file.fileName())), reason};
    };
    // The save file's rename would replace a device, FIFO or socket with a regular file,
    // and would replace a read-only file for the administrator.
    if (const auto refusal = replacementRefusal(file.fileName())) {
        return failure(*refusal);
    }
    // The document is complete in memory before the file is touched, so the temporary
    // file lives only for one write.
    const QByteArray bytes = contents();
    if (!file.open(QIODevice::WriteOnly)) {
        return failure(file.errorString());
    }
    // Every step is checked: a small document stays in the save file's buffer until the
    // flush, whose failure the commit would not notice, and a disk may refuse only when
    // asked to keep what it took. A commit after cancelling removes the temporary file.
    std::optional<QString> problem = keepAttributesOf(file.fileName(), file.handle());
    if (!problem && (file.write(bytes) != bytes.size() || !file.flush())) {
        problem = file.errorString();
    }
    if (!problem) {
        problem = syncToDisk(file.handle());
    }
    if (problem) {
        file.cancelWriting();
        file.commit();
        return failure(*problem);
    }
    if (!file.commit()) {
        return failure(file.errorString());
    }
    return std::nullopt;
}

std::optional<QString> writeAtomically(QSaveFile &file, const std::function<QByteArray()> &contents)
{
    if (auto failure = replaceAtomically(file, contents)) {
        return std::move(failure->message);
    }
    return std::nullopt;
}

} // namespace trelicas::report
