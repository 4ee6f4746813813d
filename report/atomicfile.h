#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QSaveFile;

namespace trelicas::report {

// Why a file was not written: the exact text of the refusal,
// Unable to create file "PATH" (PATH in the system's native form), and the reason in the
// system's words, for a message that has room for it.
struct WriteFailure
{
    QString message;
    QString reason;
};

// Why a new file cannot be written at `path`, known before anything is written: what
// replaceAtomically refuses, and a folder that is missing or not this user's to write in.
// Nothing where it may be tried (a write may still fail, a full disk).
[[nodiscard]] std::optional<WriteFailure> writeProblem(const QString &path);

// Writes what `contents` makes to the save file's target, replacing an earlier file only
// once the new one is complete, with the earlier file's mode, owner and group: a failure
// part-way (a full disk at any step) leaves the earlier file exactly as it was and no
// partial file behind. A target that is a device, FIFO, socket or folder, or a file this
// user may not write, is refused and left alone. Through a symbolic link the temporary file
// is written beside the link's own name, never beside its target, and renamed onto the
// target (a target on another file system is refused with the system's reason); another
// user's link in a shared sticky folder is refused.
[[nodiscard]] std::optional<WriteFailure> replaceAtomically(QSaveFile &file,
                                                            const std::function<QByteArray()> &contents);

// The same, answering the refusal's text alone.
[[nodiscard]] std::optional<QString> writeAtomically(QSaveFile &file, const std::function<QByteArray()> &contents);

} // namespace trelicas::report
