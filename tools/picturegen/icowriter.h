#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace trelicas {

// Writes a Windows icon file: 256-pixel images PNG-compressed (as Windows expects them),
// smaller ones as 32-bit BGRA bitmaps with an AND mask. Qt's own ICO writer stores every
// size as a bitmap, which is why this exists.
bool writeIco(const QString &path, const std::vector<QImage> &images);

} // namespace trelicas
