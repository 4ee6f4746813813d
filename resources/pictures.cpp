#include "pictures.h"

#include <QImageReader>

namespace trelicas {

QImage readEmbeddedPicture(const QString &resource, const char *format)
{
    QImageReader reader(resource, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
