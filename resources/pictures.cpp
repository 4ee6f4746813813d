/*
 * Reads pictures and icons built into the program as Qt resources. Greymaps stored uncompressed
 * are wrapped where they lie, others are decoded through QImageReader; the icon functions hand out
 * resource paths.
 */
#include "pictures.h"

#include <QImageReader>
#include <QResource>

namespace trelicas {

QImage readEmbeddedPicture(const QString &resource, const char *format)
{
    QImageReader reader(resource, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage embeddedGreymap(const QString &resource)
{
    QImageReader reader(resource, "pgm");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    const QResource stored(resource);
    // Widened before multiplying, as two ints could overflow. An invalid size of -1 by -1 would
    // give 1 pixel, so isEmpty() is tested first.
    const qint64 pixels = qint64(size.width()) * size.height();
    // One byte a pixel: the raster is the file's last width × height bytes.
    if (size.isEmpty() || !stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression ||
        stored.size() <= pixels) {
        return reader.read();
    }
    // The stride is the width, since greymap rows carry no padding.
    return QImage(stored.data() + (stored.size() - pixels), size.width(), size.height(), size.width(),
                  QImage::Format_Grayscale8);
}

QString applicationIconPath()
{
    return QStringLiteral(":/icons/trelicas.ico");
}

std::vector<IconFile> applicationIconFiles()
{
    std::vector<IconFile> files;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        files.push_back({QStringLiteral(":/icons/trelicas-%1.png").arg(size), size});
    }
    return files;
}

} // namespace trelicas
