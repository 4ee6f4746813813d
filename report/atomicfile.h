#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QSaveFile;

namespace trelicas::report {

// Writes what `contents` makes to the save file's target, replacing an earlier file only
// once the new one is complete: a failure part-way leaves the earlier file exactly as it
// was and no partial file behind. A target that is a device, FIFO, socket or folder is
// refused and left alone. Returns the error text on failure:
// Unable to create file "PATH" (PATH in the system's native form).
[[nodiscard]] std::optional<QString> writeAtomically(QSaveFile &file, const std::function<QByteArray()> &contents);

} // namespace trelicas::report
