#include "pictures.h"

#include <QImageReader>
#include <QResource>

#include <cctype>
#include <optional>

namespace trelicas {

QImage readEmbeddedPicture(const QString &resource, const char *format)
{
    QImageReader reader(resource, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

namespace {

// The width and height in a binary greymap's header ("P5", width, height, 255, each
// after white space), and where its pixels start; nothing for any other header (one
// with a comment, another depth), which QImageReader reads instead.
struct GreymapHeader
{
    int width = 0;
    int height = 0;
    qint64 pixelsAt = 0;
};

std::optional<GreymapHeader> greymapHeader(const uchar *data, qint64 size)
{
    qint64 at = 2;
    if (size < at || data[0] != 'P' || data[1] != '5') {
        return std::nullopt;
    }
    const auto number = [&]() -> std::optional<int> {
        const qint64 start = at;
        while (at < size && std::isspace(data[at])) {
            ++at;
        }
        if (at == start) {
            return std::nullopt;
        }
        int value = 0;
        const qint64 digits = at;
        while (at < size && std::isdigit(data[at]) && value < 1'000'000) {
            value = value * 10 + (data[at++] - '0');
        }
        return at > digits ? std::optional<int>(value) : std::nullopt;
    };
    const std::optional<int> width = number();
    const std::optional<int> height = number();
    const std::optional<int> depth = number();
    if (!width || !height || depth != 255 || at >= size || !std::isspace(data[at])) {
        return std::nullopt;
    }
    return GreymapHeader{*width, *height, at + 1};
}

} // namespace

QImage embeddedGreymap(const QString &resource)
{
    // The header by hand: QImageReader would first look through every image plugin.
    const QResource stored(resource);
    if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression) {
        const std::optional<GreymapHeader> header = greymapHeader(stored.data(), stored.size());
        if (header && header->width > 0 && header->height > 0 &&
            stored.size() - header->pixelsAt == qint64(header->width) * header->height) {
            return QImage(stored.data() + header->pixelsAt, header->width, header->height, header->width,
                          QImage::Format_Grayscale8);
        }
    }
    return readEmbeddedPicture(resource, "pgm");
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
