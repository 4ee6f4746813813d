#include "resources/pictures.h"
#include "tests/support/qtprinters.h"
#include "truss/modelcatalogue.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

namespace trelicas {
namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number of colour components of a baseline (SOF0) frame; 0 for any other frame.
int baselineComponents(const QByteArray &jpeg)
{
    for (qsizetype i = 2; i + 4 < jpeg.size();) {
        if (static_cast<unsigned char>(jpeg[i]) != 0xFF) {
            return 0;
        }
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return marker == 0xC0 ? jpeg[i + 9] : 0;
        }
        i += 2 + qFromBigEndian<quint16>(jpeg.constData() + i + 2);
    }
    return 0;
}

TEST(ModelPictures, baselineJfifPicturesOfTheirSizes)
{
    const QSize sizes[] = {{400, 222}, {400, 240}, {400, 194}};
    for (const ModelEntry &model : modelCatalogue) {
        SCOPED_TRACE(model.number);
        const QByteArray jpeg =
            bytesOf(QString::fromUtf8(model.picture.data(), static_cast<qsizetype>(model.picture.size())));
        ASSERT_FALSE(jpeg.isEmpty());
        // JFIF 1.01, density in dots per inch, 96 × 96.
        EXPECT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
        EXPECT_EQ(jpeg.mid(11, 2), QByteArray("\x01\x01", 2));
        EXPECT_EQ(jpeg[13], 1);
        EXPECT_EQ(qFromBigEndian<quint16>(jpeg.constData() + 14), 96);
        EXPECT_EQ(qFromBigEndian<quint16>(jpeg.constData() + 16), 96);
        EXPECT_EQ(baselineComponents(jpeg), 3);
        const QImage image = QImage::fromData(jpeg, "JPEG");
        EXPECT_EQ(image.size(), sizes[model.number - 1]);
        // A white ground with dark line work.
        EXPECT_EQ(image.pixelColor(2, 2).lightness(), 255);
    }
}

TEST(ApplicationIcon, sixSizesThe256OnePngCompressed)
{
    const QByteArray ico = bytesOf(applicationIconPath());
    ASSERT_GE(ico.size(), 6 + 6 * 16);
    EXPECT_EQ(qFromLittleEndian<quint16>(ico.constData() + 2), 1);
    ASSERT_EQ(qFromLittleEndian<quint16>(ico.constData() + 4), 6);
    const int sizes[] = {256, 128, 64, 48, 32, 16};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(sizes[i]);
        const char *entry = ico.constData() + 6 + 16 * i;
        EXPECT_EQ(static_cast<unsigned char>(entry[0]), sizes[i] % 256);
        EXPECT_EQ(qFromLittleEndian<quint16>(entry + 6), 32);
        const auto offset = qFromLittleEndian<quint32>(entry + 12);
        const bool png = ico.mid(offset, 4) == QByteArray("\x89PNG", 4);
        EXPECT_EQ(png, sizes[i] == 256);
    }
}

} // namespace
} // namespace trelicas
