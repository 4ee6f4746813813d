/*
 * Compares the application's window icon, pixel by pixel, with the embedded PNG files it is drawn
 * from. Both the icon's pixmap and the file are brought to premultiplied ARGB32 first, so a
 * difference in storage format alone cannot decide a comparison.
 */
#include "project1/applicationicon.h"
#include "resources/pictures.h"
#include "tests/support/qtprinters.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace trelicas {
namespace {

QImage iconFile(int size)
{
    return readEmbeddedPicture(QStringLiteral(":/icons/trelicas-%1.png").arg(size), "png")
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage shown(const QIcon &icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ApplicationWindowIcon, offersTheTitleBarSizes)
{
    const QIcon icon = applicationWindowIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
}

TEST(ApplicationWindowIcon, eachSizeIsItsOwnFile)
{
    const QIcon icon = applicationWindowIcon();
    for (int size : {16, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(shown(icon, size), iconFile(size));
        // Asked again, the same pixels.
        EXPECT_EQ(shown(icon, size), iconFile(size));
    }
}

TEST(ApplicationWindowIcon, otherSizesComeFromTheNextLargerFileAndNeverGrow)
{
    const QIcon icon = applicationWindowIcon();
    // 20 lies between the files of 16 and 32, so the one of 32 is shrunk smoothly.
    EXPECT_EQ(icon.actualSize(QSize(20, 20)), QSize(20, 20));
    EXPECT_EQ(shown(icon, 20), iconFile(32).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Beyond the largest file the icon stays at 64 instead of being blown up.
    EXPECT_EQ(icon.actualSize(QSize(256, 256)), QSize(64, 64));
    EXPECT_EQ(shown(icon, 256), iconFile(64));
    // The icons are square, so the shorter side of the request decides: 40 by 24 gives 24 by 24.
    EXPECT_EQ(icon.actualSize(QSize(40, 24)), QSize(24, 24));
}

} // namespace
} // namespace trelicas
