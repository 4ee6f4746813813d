#include "picturebox.h"

#include <QPainter>

namespace trelicas {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void PictureBox::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    const QRect target = m_stretch ? rect() : QRect(QPoint(0, 0), m_image.size());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != m_image.size());
    // A band at a time: the painter converts a whole greymap, or scales a whole
    // picture, on a pool of threads that costs more to start than a picture this size
    // takes to paint. The bands meet exactly; the result is the same pixels.
    constexpr int band = 32;
    for (int top = 0; top < target.height(); top += band) {
        painter.setClipRect(0, top, target.width(), band);
        painter.drawImage(target, m_image);
    }
}

} // namespace trelicas
