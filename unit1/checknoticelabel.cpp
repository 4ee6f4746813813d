#include "checknoticelabel.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace trelicas {

namespace {

constexpr QColor warningRed(204, 0, 0);
constexpr int gap = 8;

// A font wider than the designed one (only Liberation Sans installed, say) must not push
// the notice's last line out of its box: the notice steps down in size until it fits.
void shrinkToFit(QLabel &label, const QFont &designed)
{
    QFont font = designed;
    const bool inPoints = font.pointSizeF() > 0;
    const double full = inPoints ? font.pointSizeF() : font.pixelSize();
    const int width = label.contentsRect().width();
    const int height = label.contentsRect().height();
    for (double size = full; size >= 0.6 * full; size -= full / 20) {
        if (inPoints) {
            font.setPointSizeF(size);
        } else {
            font.setPixelSize(static_cast<int>(size));
        }
        label.setFont(font);
        if (label.heightForWidth(width) <= height) {
            return;
        }
    }
}

} // namespace

QRect checkNoticeBox(const CheckNoticeRoom &room)
{
    int left = room.left;
    for (const QRect &control : room.beside) {
        left = std::max(left, control.right() + 1 + gap);
    }
    const QPoint topLeft(left, room.above.bottom() + 1 + gap);
    const QPoint bottomRight(room.client.width() - 1 - gap, room.client.height() - 1 - gap / 2);
    return {topLeft, bottomRight};
}

QLabel *addCheckNoticeLabel(QWidget &window, const QRect &box)
{
    // Not a tab stop: Ctrl+Shift+S reaches the sheet from the keyboard.
    auto *label = new QLabel(&window);
    label->setObjectName(QStringLiteral("checkNotice"));
    label->setGeometry(box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return label;
}

void showCheckNotice(QLabel &label, const CheckNotice &notice, const QPalette &windowColours, const QFont &windowFont)
{
    QPalette colours = windowColours;
    if (notice.kind == CheckNotice::Kind::warning) {
        colours.setColor(QPalette::WindowText, warningRed);
    }
    label.setPalette(colours);
    label.setText(notice.text);
    shrinkToFit(label, windowFont);
}

} // namespace trelicas
