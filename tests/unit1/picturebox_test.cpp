/*
 * Paints a PictureBox off screen and compares the pixels with the picture it was given, at natural
 * size, stretched, at equal size and with no picture. Images are converted to one 32-bit format
 * first, because a grey image and a grabbed one could not be compared directly.
 */
#include "tests/support/imagedifference.h"
#include "tests/support/qtprinters.h"
#include "unit1/picturebox.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace trelicas {
namespace {

// A grey picture with detail in every row and column, so a misplaced band shows.
QImage testPicture(QSize size)
{
    QImage picture(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Neighbours differ by 7 across and 13 down, wrapping at 256: the pixel at (40, 0) is
            // 280 % 256 = 24. A shift by one row or column therefore changes the values.
            picture.scanLine(y)[x] = static_cast<uchar>((x * 7 + y * 13) % 256);
        }
    }
    return picture;
}

QImage painted(PictureBox &box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The size and the stretching are set before the picture, and the box is never shown: grab paints
// it without a window.
std::unique_ptr<PictureBox> boxShowing(const QImage &picture, QSize size, bool stretch)
{
    auto box = std::make_unique<PictureBox>();
    box->resize(size);
    box->setStretch(stretch);
    box->setImage(picture);
    return box;
}

TEST(PictureBox, atNaturalSizeFromTheTopLeftCorner)
{
    // The box is 16 pixels wider and 6 taller than the picture. The points (410, 10) and (10, 197)
    // lie in those two strips, which must keep the window's colour.
    const QImage picture = testPicture({400, 194});
    const auto box = boxShowing(picture, {416, 200}, false);
    const QImage shown = painted(*box);
    EXPECT_EQ(shown.copy(0, 0, 400, 194), picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(shown.pixelColor(410, 10), box->palette().color(QPalette::Window));
    EXPECT_EQ(shown.pixelColor(10, 197), box->palette().color(QPalette::Window));
}

TEST(PictureBox, stretchedAsTheSmoothlyScaledPicture)
{
    const QImage picture = testPicture({400, 222});
    const auto box = boxShowing(picture, {432, 224}, true);
    const QImage expected =
        picture.convertToFormat(QImage::Format_RGB32).scaled(432, 224, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage shown = painted(*box);
    ASSERT_EQ(shown.size(), expected.size());
    // Two steps per channel are allowed, since the box and the image may round their scaling
    // differently.
    EXPECT_LE(testing::largestChannelDifference(shown, expected), 2);
}

TEST(PictureBox, aPictureOfTheBoxsSizeIsShownAsItIs)
{
    const QImage picture = testPicture({120, 70});
    // Stretching is on, yet a picture of equal size must come through exactly, without the
    // tolerance of the test above.
    EXPECT_EQ(painted(*boxShowing(picture, {120, 70}, true)), picture.convertToFormat(QImage::Format_RGB32));
}

TEST(PictureBox, withoutAPictureOnlyTheBackground)
{
    const auto box = boxShowing(QImage(), {50, 40}, false);
    QImage background(50, 40, QImage::Format_RGB32);
    background.fill(box->palette().color(QPalette::Window));
    EXPECT_EQ(painted(*box), background);
}

} // namespace
} // namespace trelicas
