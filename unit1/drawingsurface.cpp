#include "drawingsurface.h"

#include "truss/membersapart.h"

#include <QPaintEvent>
#include <QPainter>

namespace trelicas {

namespace {

const QColor penColour(255, 0, 0);

// A width-1 pen draws single pixels and leaves out the end point (a flat cap does); wider
// pens draw a band with round ends and joins.
QPen memberPen(int width)
{
    if (width <= 1) {
        return QPen(penColour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    }
    return QPen(penColour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

DrawingSurface::DrawingSurface(QWidget *parent) : QWidget(parent) {}

void DrawingSurface::setDiagram(std::vector<DrawOp> diagram)
{
    m_diagram = std::move(diagram);
    update();
}

std::vector<DrawOp> DrawingSurface::paintedDiagram() const
{
    const QFontMetrics metrics(font());
    // About a space between neighbouring texts.
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    const MeasureText measure = [&](std::string_view text) {
        const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return TextExtent{metrics.horizontalAdvance(caption), metrics.height()};
    };
    // Half a line more between two members' texts one above the other than between a
    // member's own two, so that each pair reads as one.
    return withMembersApart(withTextsClear(m_diagram, measure, width(), gap), measure, height(), gap,
                            metrics.height() * 3 / 2);
}

void DrawingSurface::paintEvent(QPaintEvent *)
{
    // Nothing calculated yet, nothing to draw: nor any reason to lay texts out.
    if (m_diagram.empty()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRect(rect());
    const QFontMetrics metrics(font());
    const QColor textColour = palette().color(QPalette::WindowText);
    QPen pen = memberPen(1);
    for (const DrawOp &op : paintedDiagram()) {
        if (const auto *text = std::get_if<DrawText>(&op)) {
            const QString caption = QString::fromStdString(text->text);
            const QRect box(text->at.x, text->at.y, metrics.horizontalAdvance(caption), metrics.height());
            painter.fillRect(box, Qt::white);
            painter.setPen(textColour);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
        } else if (const auto *width = std::get_if<SetPenWidth>(&op)) {
            pen = memberPen(width->width);
        } else if (const auto *line = std::get_if<DrawLine>(&op)) {
            painter.setPen(pen);
            const SurfaceSegment &s = line->segment;
            painter.drawLine(s.from.x, s.from.y, s.to.x, s.to.y);
        }
    }
}

} // namespace trelicas
