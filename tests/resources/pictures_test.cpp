/*
 * Checks the pictures built into the program as resources: the greymaps of the models and the
 * application icon. The greymaps are checked three ways: as raw bytes, as decoded by the image
 * reader, and as images that use the resource's memory directly. The reader's result is the
 * reference for the in-place one, and pointer comparisons show whether pixels were copied. The
 * icon is checked by reading its directory byte by byte. The tests share nothing but the constant
 * tables of models and picture paths.
 */
#include "resources/modelpicturefiles.h"
#include "resources/pictures.h"
#include "tests/support/imagedifference.h"
#include "tests/support/qtprinters.h"
#include "truss/modelcatalogue.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <span>

namespace trelicas {
namespace {

// An unreadable path gives no bytes, so the header or size check that follows fails instead of
// reading past the end.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ModelPictures, greymapsOfTheirSizesOnAWhiteGround)
{
    // Indexed by model number less one. A catalogue with a fourth entry would get a default,
    // invalid QSize here and fail at the header; one with fewer entries would not compile.
    const std::array<QSize, modelCatalogue.size()> sizes{{{400, 222}, {400, 240}, {400, 194}}};
    for (const ModelEntry &model : modelCatalogue) {
        SCOPED_TRACE(model.number);
        const QString path = QString::fromUtf8(picturesOf(model).picture.data(),
                                               static_cast<qsizetype>(picturesOf(model).picture.size()));
        const QByteArray bytes = bytesOf(path);
        const QSize size = sizes.at(static_cast<std::size_t>(model.number - 1));
        // A binary greymap of one byte a pixel: its header, then exactly the pixels.
        const QByteArray header =
            "P5\n" + QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) + "\n255\n";
        EXPECT_TRUE(bytes.startsWith(header));
        // For 400 × 222 the header takes 15 bytes and the pixels 88800, so the file must be
        // exactly 88815 bytes: no comment lines, no padding.
        EXPECT_EQ(bytes.size(), header.size() + size.width() * size.height());

        const QImage image = readEmbeddedPicture(path, "pgm");
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
        // A white ground with dark line work, and the grey of the members between.
        EXPECT_EQ(image.pixelColor(2, 2).lightness(), 255);
        int black = 0, grey = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Rows are fetched one at a time because QImage may pad the end of each. One byte per
            // x holds only for the 8-bit grey format checked above.
            const uchar *line = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                // Each comparison adds 0 or 1. Shades from 40 to 89, such as blurred edges, count
                // as neither black nor grey.
                black += line[x] < 40;
                grey += line[x] >= 90 && line[x] <= 130;
            }
        }
        EXPECT_GT(black, 200);
        EXPECT_GT(grey, 500);
    }
}

TEST(ModelPictures, model1sWindowPictureIsItsPictureStretchedToItsBox)
{
    const ModelEntry &model1 = modelCatalogue[0];
    auto read = [](std::string_view path) {
        return readEmbeddedPicture(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())), "pgm");
    };
    const QImage stretched = read(picturesOf(model1).windowPicture);
    ASSERT_EQ(stretched.size(), QSize(432, 224));
    // The stretch ignores the aspect ratio: 400 to 432 is 8 % wider, 222 to 224 under 1 % taller.
    // Both images are turned into RGB32 first, and one step of rounding per channel is allowed.
    const QImage expected = read(picturesOf(model1).picture)
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(432, 224, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LE(testing::largestChannelDifference(stretched.convertToFormat(QImage::Format_RGB32), expected), 1);
    // The other models name the same file twice, so comparing the paths is enough.
    for (const ModelEntry &model : std::span(modelCatalogue).subspan(1)) {
        EXPECT_EQ(picturesOf(model).windowPicture, picturesOf(model).picture);
    }
}

TEST(EmbeddedGreymap, inPlaceWhereStoredUncompressedAndACopyElsewhere)
{
    const QString model2 = QString::fromUtf8(modelPictureFiles[1].picture.data(),
                                             static_cast<qsizetype>(modelPictureFiles[1].picture.size()));
    const QResource stored(model2);
    const QImage inPlace = embeddedGreymap(model2);
    EXPECT_EQ(inPlace, readEmbeddedPicture(model2, "pgm"));
    // The pixels are the last 400 × 240 = 96000 bytes of the file, so this address lies just past
    // the header. Equal pointers prove that nothing was copied; constBits is needed, as bits()
    // could detach the image into a copy.
    EXPECT_EQ(inPlace.constBits(), stored.data() + stored.size() - 400 * 240);

    // The same file on disk is read into an image of its own.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("model2.pgm"));
    ASSERT_TRUE(QFile::copy(model2, copy));
    const QImage read = embeddedGreymap(copy);
    EXPECT_EQ(read, inPlace);
    EXPECT_NE(read.constBits(), inPlace.constBits());

    // Not a greymap: nothing.
    EXPECT_TRUE(embeddedGreymap(QStringLiteral(":/icons/trelicas-32.png")).isNull());
}

TEST(EmbeddedPictures, everyGreymapInPlaceIsTheOneTheImageReaderDecodes)
{
    for (const ModelPictureFiles &files : modelPictureFiles) {
        for (std::string_view path : {files.picture, files.windowPicture}) {
            const QString resource = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
            SCOPED_TRACE(resource.toStdString());
            const QResource stored(resource);
            const QImage inPlace = embeddedGreymap(resource);
            // Stops here on a null image, whose size of 0 × 0 would make the address check below
            // meaningless.
            ASSERT_FALSE(inPlace.isNull());
            EXPECT_EQ(inPlace, readEmbeddedPicture(resource, "pgm"));
            EXPECT_EQ(inPlace.constBits(), stored.data() + stored.size() - inPlace.width() * inPlace.height());
        }
    }
}

TEST(EmbeddedPictures, readOnlyInTheFormatNamed)
{
    const QString model1 = QString::fromUtf8(modelPictureFiles[0].picture.data(),
                                             static_cast<qsizetype>(modelPictureFiles[0].picture.size()));
    EXPECT_FALSE(readEmbeddedPicture(model1, "pgm").isNull());
    // The same bytes named as another format are not guessed at.
    EXPECT_TRUE(readEmbeddedPicture(model1, "png").isNull());
    EXPECT_TRUE(readEmbeddedPicture(QStringLiteral(":/pictures/none.pgm"), "pgm").isNull());
    const QImage icon = readEmbeddedPicture(QStringLiteral(":/icons/trelicas-32.png"), "png");
    EXPECT_EQ(icon.size(), QSize(32, 32));
}

TEST(ApplicationIcon, sixSizesThe256OnePngCompressed)
{
    const QByteArray ico = bytesOf(applicationIconPath());
    // An icon file starts with a 6-byte header, then has 16 bytes for each image: 102 bytes for
    // six. Everything read below up to the offsets lies within them.
    ASSERT_GE(ico.size(), 6 + 6 * 16);
    EXPECT_EQ(qFromLittleEndian<quint16>(ico.constData() + 2), 1);
    ASSERT_EQ(qFromLittleEndian<quint16>(ico.constData() + 4), 6);
    const int sizes[] = {256, 128, 64, 48, 32, 16};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(sizes[i]);
        const char *entry = ico.constData() + 6 + 16 * i;
        // The width has a single byte, so 256 is stored as 0, which is what 256 % 256 gives. The
        // cast keeps 128 from reading as −128 where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(entry[0]), sizes[i] % 256);
        EXPECT_EQ(qFromLittleEndian<quint16>(entry + 6), 32);
        const auto offset = qFromLittleEndian<quint32>(entry + 12);
        const bool png = ico.mid(offset, 4) == QByteArray("\x89PNG", 4);
        // Compared both ways: the largest image must start with the PNG signature and the five
        // smaller ones must not.
        EXPECT_EQ(png, sizes[i] == 256);
    }
}

} // namespace
} // namespace trelicas
