#include "atomicfile.h"

#include "platform/filereplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

namespace trelicas::report {

namespace {

WriteFailure failureAt(const QString &path, const QString &reason)
{
    return WriteFailure{QStringLiteral("Unable to create file \"%1\"").arg(QDir::toNativeSeparators(path)), reason};
}

// A name beside `path`, in its folder, that nothing has yet.
QString unusedNameBeside(const QString &path)
{
    const QFileInfo info(path);
    for (;;) {
        QString name = info.dir().filePath(
            QStringLiteral(".%1.%2.new").arg(info.fileName()).arg(QRandomGenerator::global()->generate64(), 0, 36));
        if (!QFileInfo::exists(name) && !isSymbolicLink(name)) {
            return name;
        }
    }
}

// The file a chain of links ends at, whether it exists or not.
QString linkedFile(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth) {
        file.setFile(file.symLinkTarget());
    }
    return file.filePath();
}

} // namespace

std::optional<WriteFailure> writeProblem(const QString &path)
{
    if (auto refusal = replacementRefusal(path)) {
        return failureAt(path, *refusal);
    }
    if (auto refusal = folderRefusal(path)) {
        return failureAt(path, *refusal);
    }
    return std::nullopt;
}

std::optional<WriteFailure> replaceAtomically(QSaveFile &file, const std::function<QByteArray()> &contents)
{
    const QString target = file.fileName();
    const auto failure = [&](const QString &reason) {
        return failureAt(target, reason);
    };
    // The save file's rename would replace a device, FIFO or socket with a regular file,
    // and would replace a read-only file for the administrator.
    if (const auto refusal = replacementRefusal(target)) {
        return failure(*refusal);
    }
    // The save file would write its temporary file beside a link's target, a folder the
    // link's owner picked: it is written where the link's own name is, then renamed onto
    // the target, so the link stays a link.
    const bool link = isSymbolicLink(target);
    const QString finalName = link ? linkedFile(target) : target;
    if (link) {
        file.setFileName(unusedNameBeside(target));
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
    std::optional<QString> problem = keepAttributesOf(target, file.handle());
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
    if (link) {
        if (auto renameProblem = renameOver(file.fileName(), finalName)) {
            QFile::remove(file.fileName());
            return failure(*renameProblem);
        }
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
