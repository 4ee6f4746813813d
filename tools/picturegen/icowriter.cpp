/*
 * Encodes the images first, then lays out the icon in memory: a 6-byte header, a 16-byte directory
 * record per image and the encoded images in the same order. A record holds its image's length and
 * offset, which is why encoding has to come before the directory. Images are taken as square,
 * since sizes come from the width alone.
 */
#include "icowriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

namespace trelicas {

namespace {

QByteArray bitmapEntry(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
    out << quint32(40) << qint32(size) << qint32(size * 2) << quint16(1) << quint16(32) << quint32(0) << quint32(0)
        << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    // Bitmap rows are stored bottom up; the mask further down keeps the same order.
    for (int y = size - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
        }
    }
    // A mask row has one bit a pixel, padded to 4 bytes: 48 pixels give (79 / 32) * 4 = 8 bytes,
    // not 6.
    const int maskStride = ((size + 31) / 32) * 4;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) {
                // The leftmost pixel is the high bit: x = 10 sets 0x20 in byte 1. A set bit marks
                // a fully transparent pixel.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
    return data;
}

QByteArray pngEntry(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "png");
    return data;
}

} // namespace

bool writeIco(const QString &path, const std::vector<QImage> &images)
{
    std::vector<QByteArray> entries;
    for (const QImage &image : images) {
        entries.push_back(image.width() >= 256 ? pngEntry(image) : bitmapEntry(image));
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // The first image follows the directory: with six images at 6 + 96 = 102.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        // The size fields are one byte wide, so 256 is stored as 0.
        out << quint8(size >= 256 ? 0 : size) << quint8(size >= 256 ? 0 : size) << quint8(0) << quint8(0) << quint16(1)
            << quint16(32) << quint32(entries[i].size()) << offset;
        offset += static_cast<quint32>(entries[i].size());
    }
    for (const QByteArray &entry : entries) {
        out.writeRawData(entry.constData(), static_cast<int>(entry.size()));
    }
    QFile target(path);
    return target.open(QIODevice::WriteOnly) && target.write(file) == file.size();
}

} // namespace trelicas
