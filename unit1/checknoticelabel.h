#pragma once

#include "checknotice.h"

#include <QRect>
#include <QSize>

#include <vector>

class QFont;
class QLabel;
class QPalette;
class QWidget;

namespace trelicas {

// Where the window has room for the notice: right of `left` and of every control in
// `beside`, under `above`, and inside the client area `client`.
struct CheckNoticeRoom
{
    int left = 0;
    std::vector<QRect> beside;
    QRect above;
    QSize client;
};

QRect checkNoticeBox(const CheckNoticeRoom &room);

// The notice's label on `window` in `box`: word-wrapped rich text whose link the mouse
// reaches. Empty until a notice is shown.
QLabel *addCheckNoticeLabel(QWidget &window, const QRect &box);

// Shows `notice` on `label`: a warning in red, anything else in the window's colours; in
// the window's font, or smaller where that font would run the text out of its box.
void showCheckNotice(QLabel &label, const CheckNotice &notice, const QPalette &windowColours, const QFont &windowFont);

} // namespace trelicas
