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

// Writes what `contents` makes to the save file's target, replacing an earlier file only
// once the new one is complete, with the earlier file's mode, owner and group: a failure
// part-way (a full disk at any step) leaves the earlier file exactly as it was and no
// partial file behind. A target that is a device, FIFO, socket or folder, or a file this
// user may not write, is refused and left alone.
[[nodiscard]] std::optional<WriteFailure> replaceAtomically(QSaveFile &file,
                                                            const std::function<QByteArray()> &contents);

// The same, answering the refusal's text alone.
[[nodiscard]] std::optional<QString> writeAtomically(QSaveFile &file, const std::function<QByteArray()> &contents);

} // namespace trelicas::report
