/*
 * Paints one canvas state: grid, members, their texts, nodes, a previewed layout and a legend,
 * each step covering what was painted before it. Everything is read from the state, whose view
 * turns centimetres into screen pixels, and nothing is kept from one painting to the next. Sizing
 * is optional: without it members are thin and grey, and texts and legend are left out. Where the
 * texts go is worked out separately from painting them, so the places can be asked for without a
 * painter. Painting steps share the painter's pen, brush and font, so a step that sets a brush
 * clears it again.
 */
#include "trusspainter.h"

#include "truss/numberformat.h"
#include "truss/trussmember.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace trelicas::editor {

namespace {

constexpr double nodeRadius = 4.5; // px

// Members and legend swatches take their colours from these same constants, so the key cannot
// drift from the drawing.
const QColor tensionColour(220, 0, 0);
const QColor compressionColour(0, 70, 200);
const QColor unsizedColour(90, 90, 90);
const QColor governingColour(255, 200, 0);
const QColor selectionColour(0, 170, 220);
const QColor previewColour(0, 150, 60);

// A grid step of 1, 2 or 5 times a power of ten cm, no finer than the snap, at least
// `pixels` apart on screen.
double gridStep(double scale, double pixels)
{
    // At 10 px per cm, asking for 8 px passes over 0.5 cm (5 px) and gives 1 cm; asking for 60 px
    // passes over 5 cm (50 px) and gives 10 cm.
    for (double decade = 0.1; decade < 1e6; decade *= 10) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            const double step = mantissa * decade;
            if (step >= 0.5 && step * scale >= pixels) {
                return step;
            }
        }
    }
    return 1e6;
}

// How many lines `step` apart lie from `from` to `to` cm, never more than one a pixel of
// the `pixels` across: far from 0 cm a step added to a coordinate can leave it unchanged.
long long gridLineCount(double from, double to, double step, int pixels)
{
    // Counts the multiples of `step` in the range, both ends included: from -4 to 12.3 by 5 gives
    // 2 - 0 + 1 = 3, the lines at 0, 5 and 10.
    const double count = std::floor(to / step) - std::ceil(from / step) + 1;
    // Written as a negation so that a NaN count also ends here instead of reaching the conversion
    // below.
    if (!(count > 0)) {
        return 0;
    }
    // The limit is applied while the count is still a double, since converting one too large for
    // long long would be undefined.
    return static_cast<long long>(std::min(count, pixels + 1.0));
}

} // namespace

QColor utilisationColour(double u)
{
    // Anything above full use is shown in the same red as 1.
    const double t = std::clamp(u, 0.0, 1.0);
    // Green to yellow over the first half, yellow to red over the second.
    const int red = t < 0.5 ? static_cast<int>(std::lround(40 + 430 * t)) : 255;
    // Both halves meet at 0.5 with red 255 and green 170, so the scale has no jump. A quarter
    // gives (148, 170, 0), and 1 gives (255, 0, 0).
    const int green = t < 0.5 ? 170 : static_cast<int>(std::lround(170 - 340 * (t - 0.5)));
    return {std::min(red, 255), std::max(green, 0), 0};
}

std::int32_t penWidthOf(long long strands)
{
    // The count is limited before it is narrowed, so a huge one cannot wrap round to a small or
    // negative width; counts from 1000 up share one width.
    return penWidthClass(static_cast<std::int32_t>(std::min<long long>(strands, 1000)));
}

void TrussPainter::paint(QPainter &painter) const
{
    // Grid lines are exactly horizontal or vertical and stay crisp without smoothing; slanted
    // members and round nodes need it. Nodes come after members so that their discs cover the
    // member ends.
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintGrid(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintMembers(painter);
    paintMemberTexts(painter);
    paintNodes(painter);
    paintPreview(painter);
    paintLegend(painter);
}

void TrussPainter::paintLegend(QPainter &painter) const
{
    if (!m_state.sizing) {
        return;
    }
    const QFontMetrics metrics(m_state.font);
    const int line = metrics.height() + 4;
    const double left = 8;
    // Room for three rows above an 8 px bottom margin. Each swatch moves `y` down one row, so the
    // order of the calls is the order on screen.
    double y = m_state.size.height() - 8 - 3 * line;
    painter.setFont(m_state.font);
    const auto swatch = [&](const QColor &colour, const QString &text, int width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(left, y + line / 2.0), QPointF(left + 28, y + line / 2.0));
        painter.setPen(m_state.ink);
        painter.drawText(QRectF(left + 36, y, 360, line), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += line;
    };
    if (m_state.utilisation) {
        // A bar from 0 to 100 % of the strands' capacity.
        y += line;
        const double barWidth = 120;
        // One upright line per pixel, the colour taken at i / 120, so the bar runs through the
        // same function that colours the members.
        for (int i = 0; i < static_cast<int>(barWidth); ++i) {
            painter.setPen(QPen(utilisationColour(i / barWidth), 1));
            painter.drawLine(QPointF(left + i, y + 3), QPointF(left + i, y + line - 3));
        }
        painter.setPen(m_state.ink);
        painter.drawText(QRectF(left + barWidth + 8, y, 360, line), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("0 to 100 % of what its strands carry at the load"));
        return;
    }
    swatch(tensionColour, tr("tension"), 4);
    swatch(compressionColour, tr("compression"), 4);
    swatch(governingColour, tr("fails first as the load grows"), 10);
}

std::vector<DrawOp> TrussPainter::memberTexts() const
{
    std::vector<DrawOp> texts;
    if (!m_state.sizing) {
        return texts;
    }
    const QFontMetrics metrics(m_state.font);
    const auto measure = [&](std::string_view text) {
        return TextExtent{
            metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
            metrics.height()};
    };
    // A member counts as in sight while its middle is within 40 px of the window, so texts at the
    // edge do not vanish while part of them could still show.
    const QRectF visible = QRectF(QRect(QPoint(0, 0), m_state.size)).adjusted(-40, -40, 40, 40);
    // Stops at the shorter list, so a sizing with a different number of members than the draft
    // cannot be read past its end.
    for (std::size_t i = 0; i < m_state.draft.members.size() && i < m_state.sizing->members.size(); ++i) {
        const PlaneTruss::Member &m = m_state.draft.members[i];
        const MemberSizing &sized = m_state.sizing->members[i];
        const PlaneTruss::Node &a = m_state.draft.nodes[static_cast<std::size_t>(m.from)];
        const PlaneTruss::Node &b = m_state.draft.nodes[static_cast<std::size_t>(m.to)];
        const QPointF from = m_state.view.toScreen(a.at.x, a.at.y);
        const QPointF to = m_state.view.toScreen(b.at.x, b.at.y);
        const QPointF middle = (from + to) / 2;
        // Two nodes at the same screen place give a length of 0; the tiny minimum keeps the
        // division below defined.
        const double length = std::max(std::hypot(to.x() - from.x(), to.y() - from.y()), 1e-9);
        // The member's direction turned by a quarter and scaled to length 1. Screen y grows
        // downward, so for a member running right this is (0, 1), which points down and is flipped
        // to (0, -1).
        QPointF normal((from.y() - to.y()) / length, (to.x() - from.x()) / length);
        if (normal.y() > 0 || (normal.y() == 0 && normal.x() > 0)) {
            normal = -normal; // the "e=" text above or left of its member, the "b=" text below or right
        }
        // Texts longer than their member on screen would only cover each other: they wait
        // for a closer view, and the member table holds them meanwhile. So do those of
        // members out of sight.
        std::string forceText = "e=" + formatFixed2(sized.force + 0.0, m_state.settings.decimalSeparator);
        std::string countText = "b=" + std::to_string(sized.strands);
        const int widest = std::max(measure(forceText).width, measure(countText).width);
        if (length < widest + 8 || !visible.contains(middle)) {
            continue;
        }
        // Half the drawn line's width plus a 3 px gap, so texts move outward as the member gets
        // thicker.
        const double clearance = penWidthOf(sized.strands) / 2.0 + 3;
        const auto placed = [&](std::string text, double side) {
            const TextExtent extent = measure(text);
            // Adds half the box's extent along the normal, so the box clears the line at any
            // slope. For a level member 4 px wide and a text 16 px high this is 2 + 3 + 8 = 13 px
            // from the member's axis to the text's centre.
            const double reach =
                clearance + (std::fabs(normal.x()) * extent.width + std::fabs(normal.y()) * extent.height) / 2;
            const QPointF centre = middle + side * reach * normal;
            // Turns the centre into the top left corner in whole pixels, the form in which the
            // drawing operation holds its place.
            const SurfacePoint at{static_cast<std::int32_t>(std::lround(centre.x() - extent.width / 2.0)),
                                  static_cast<std::int32_t>(std::lround(centre.y() - extent.height / 2.0))};
            texts.emplace_back(DrawText{at, std::move(text)});
        };
        placed(std::move(forceText), 1);
        placed(std::move(countText), -1);
    }
    // The list is in member order with "e=" before "b=", and a text gives way to those before it,
    // so this order decides which ones move. It needs the same `measure` as the placing above, or
    // the boxes compared would not be the boxes placed.
    return withTextsClear(std::move(texts), measure, m_state.size.width(), metrics.horizontalAdvance(QLatin1Char(' ')));
}

void TrussPainter::paintGrid(QPainter &painter) const
{
    const CanvasView &view = m_state.view;
    const int width = m_state.size.width();
    const int height = m_state.size.height();
    const double minor = gridStep(view.scale, 8);
    const double major = gridStep(view.scale, 60);
    const QPointF topLeft = view.toCentimetres(QPointF(0, 0));
    const QPointF bottomRight = view.toCentimetres(QPointF(width, height));
    const auto lines = [&](double step, const QColor &colour) {
        painter.setPen(QPen(colour, 1));
        const double firstX = std::ceil(topLeft.x() / step);
        // Each line is found from its number rather than by adding `step` to the last one, so
        // rounding errors do not build up across the window.
        for (long long i = 0, n = gridLineCount(topLeft.x(), bottomRight.x(), step, width); i < n; ++i) {
            const double sx = std::round(view.toScreen((firstX + static_cast<double>(i)) * step, 0).x()) + 0.5;
            painter.drawLine(QPointF(sx, 0), QPointF(sx, height));
        }
        // Centimetres grow upward while pixels grow downward, so the bottom edge holds the smaller
        // y and is where the counting starts.
        const double firstY = std::ceil(bottomRight.y() / step);
        for (long long i = 0, n = gridLineCount(bottomRight.y(), topLeft.y(), step, height); i < n; ++i) {
            const double sy = std::round(view.toScreen(0, (firstY + static_cast<double>(i)) * step).y()) + 0.5;
            painter.drawLine(QPointF(0, sy), QPointF(width, sy));
        }
    };
    // The fine lines go first so that the darker coarse ones cover them where both fall on the
    // same place; the axes through zero then cover both.
    lines(minor, QColor(238, 238, 238));
    lines(major, QColor(214, 214, 214));
    painter.setPen(QPen(QColor(170, 170, 170), 1));
    const QPointF zero = view.toScreen(0, 0);
    painter.drawLine(QPointF(std::round(zero.x()) + 0.5, 0), QPointF(std::round(zero.x()) + 0.5, height));
    painter.drawLine(QPointF(0, std::round(zero.y()) + 0.5), QPointF(width, std::round(zero.y()) + 0.5));
    // The scale of the major lines, in the user's decimal format.
    painter.setPen(m_state.ink);
    painter.drawText(
        QRectF(6, 4, 200, 20), Qt::AlignLeft | Qt::AlignTop,
        tr("grid: %1 cm").arg(QString::fromStdString(formatGeneral(major, m_state.settings.decimalSeparator))));
}

void TrussPainter::paintMembers(QPainter &painter) const
{
    const TrussDraft &d = m_state.draft;
    const auto segment = [&](std::size_t i) {
        const PlaneTruss::Node &a = d.nodes[static_cast<std::size_t>(d.members[i].from)];
        const PlaneTruss::Node &b = d.nodes[static_cast<std::size_t>(d.members[i].to)];
        return QLineF(m_state.view.toScreen(a.at.x, a.at.y), m_state.view.toScreen(b.at.x, b.at.y));
    };
    // Sizes are matched to members by index, so a sizing with another member count is ignored as a
    // whole and the members are painted as unsized.
    const bool sized = m_state.sizing && m_state.sizing->members.size() == d.members.size();
    // All the halos are painted before any member line. In a single pass, the halo of a later
    // member would cover the lines of earlier ones where they meet.
    for (std::size_t i = 0; i < d.members.size(); ++i) {
        const int width = sized ? penWidthOf(m_state.sizing->members[i].strands) : 2;
        if (m_state.selectedMembers.count(static_cast<int>(i))) {
            painter.setPen(QPen(selectionColour, width + 8, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(segment(i));
        }
        // Empty when there is no matching sizing, so nothing is marked as failing; the const
        // reference keeps the chosen list alive for this round of the loop.
        const std::vector<int> &failing = sized ? m_state.sizing->failingMembers : std::vector<int>{};
        if (!m_state.utilisation && std::find(failing.begin(), failing.end(), static_cast<int>(i)) != failing.end()) {
            painter.setPen(QPen(governingColour, width + 10, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(segment(i));
        }
    }
    for (std::size_t i = 0; i < d.members.size(); ++i) {
        QColor colour = unsizedColour;
        int width = 2;
        if (sized) {
            const MemberSizing &m = m_state.sizing->members[i];
            // The sign of the force carries its kind: positive is tension, negative compression,
            // and a member with exactly none keeps the unsized grey.
            colour = m.force > 0 ? tensionColour : (m.force < 0 ? compressionColour : unsizedColour);
            if (m_state.utilisation) {
                colour = utilisationColour(m.utilisation);
            }
            width = penWidthOf(m.strands);
        }
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(segment(i));
    }
    if (m_state.memberBeingDrawn) {
        painter.setPen(QPen(selectionColour, 2, Qt::DashLine));
        painter.drawLine(*m_state.memberBeingDrawn);
    }
}

void TrussPainter::paintNodes(QPainter &painter) const
{
    const TrussDraft &d = m_state.draft;
    const QColor ink = m_state.ink;
    const QFontMetrics metrics(m_state.font);
    for (std::size_t i = 0; i < d.nodes.size(); ++i) {
        const int index = static_cast<int>(i);
        const QPointF at = m_state.view.toScreen(d.nodes[i].at.x, d.nodes[i].at.y);
        painter.setPen(QPen(ink, 1.5));
        // A support or load not yet chosen is -1 and matches no node here. A node that is both pin
        // and roller is drawn as a roller.
        if (index == d.pin || index == d.roller) {
            // A triangle under the node; the roller's stands on a bar.
            const double h = 14;
            QPainterPath triangle;
            triangle.moveTo(at);
            triangle.lineTo(at + QPointF(-h * 0.6, h));
            triangle.lineTo(at + QPointF(h * 0.6, h));
            triangle.closeSubpath();
            painter.fillPath(triangle, QColor(225, 225, 225));
            painter.drawPath(triangle);
            // The roller's ground lies 6 px lower to make room for its wheels, which are centred 3
            // px below the triangle with a radius of 2.5 px and so fit between the two.
            const double ground = index == d.roller ? h + 6 : h;
            if (index == d.roller) {
                for (const double x : {-h * 0.4, 0.0, h * 0.4}) {
                    painter.drawEllipse(at + QPointF(x, h + 3), 2.5, 2.5);
                }
            }
            painter.drawLine(at + QPointF(-h * 0.9, ground), at + QPointF(h * 0.9, ground));
            // Hatching below the ground line: with h at 14, x runs from -12.6 in steps of 4 to
            // 11.4, giving seven short strokes.
            for (double x = -h * 0.9; x < h * 0.9; x += 4) {
                painter.drawLine(at + QPointF(x, ground), at + QPointF(x - 3, ground + 4));
            }
        }
        if (index == d.load) {
            // The load hangs from the node: an arrow pointing down, "F" below its tip.
            const double length = 36;
            const QPointF tail = at + QPointF(0, nodeRadius + 1);
            const QPointF tip = tail + QPointF(0, length);
            painter.setPen(QPen(ink, 2));
            // The shaft ends 4 px short, inside the arrowhead, so that its 2 px width does not
            // blunt the point.
            painter.drawLine(tail, tip - QPointF(0, 4));
            QPainterPath head;
            head.moveTo(tip);
            head.lineTo(tip + QPointF(-5, -10));
            head.lineTo(tip + QPointF(5, -10));
            head.closeSubpath();
            painter.fillPath(head, ink);
            painter.drawText(QRectF(tip.x() - 20, tip.y() + 1, 40, metrics.height()), Qt::AlignHCenter, tr("F"));
        }
        const bool selected = m_state.selectedNodes.count(index) > 0;
        // Set afresh because the load arrow may have changed the pen. The disc comes after support
        // and arrow, so it covers the triangle's apex.
        painter.setPen(QPen(selected ? selectionColour : ink, selected ? 2.5 : 1.5));
        painter.setBrush(selected ? selectionColour.lighter(160) : QColor(Qt::white));
        painter.drawEllipse(at, nodeRadius, nodeRadius);
        // Without this the next node's support outline and wheels would be filled with this node's
        // colour.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(ink);
        QFont bold = m_state.font;
        bold.setBold(true);
        painter.setFont(bold);
        // The text's width is taken off the left so that the name ends 6.5 px left of the node's
        // centre, however long it is.
        painter.drawText(at + QPointF(-nodeRadius - 2 -
                                          QFontMetrics(bold).horizontalAdvance(QString::fromStdString(d.nodes[i].name)),
                                      -nodeRadius - 2),
                         QString::fromStdString(d.nodes[i].name));
        // Keeps the bold face from carrying over to the "F" of a later node.
        painter.setFont(m_state.font);
    }
}

void TrussPainter::paintPreview(QPainter &painter) const
{
    const TrussDraft &d = m_state.draft;
    // The draft's members index straight into the preview, so it needs exactly one place per node.
    // An empty preview, or one left from a draft with another node count, paints nothing.
    if (m_state.preview.size() != d.nodes.size()) {
        return;
    }
    painter.setPen(QPen(previewColour, 2, Qt::DashLine));
    for (const PlaneTruss::Member &member : d.members) {
        const PlaneTruss::Node &a = m_state.preview[static_cast<std::size_t>(member.from)];
        const PlaneTruss::Node &b = m_state.preview[static_cast<std::size_t>(member.to)];
        painter.drawLine(m_state.view.toScreen(a.at.x, a.at.y), m_state.view.toScreen(b.at.x, b.at.y));
    }
    painter.setBrush(previewColour);
    for (const PlaneTruss::Node &node : m_state.preview) {
        painter.drawEllipse(m_state.view.toScreen(node.at.x, node.at.y), 3, 3);
    }
    painter.setBrush(Qt::NoBrush);
}

void TrussPainter::paintMemberTexts(QPainter &painter) const
{
    const QFontMetrics metrics(m_state.font);
    for (const DrawOp &op : memberTexts()) {
        if (const auto *text = std::get_if<DrawText>(&op)) {
            const QString caption = QString::fromStdString(text->text);
            const QRectF box(text->at.x, text->at.y, metrics.horizontalAdvance(caption), metrics.height());
            // The white box hides grid and member lines behind the text. It is measured with the
            // font used for placing, so it covers the area that was kept clear.
            painter.fillRect(box, Qt::white);
            painter.setPen(m_state.ink);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
        }
    }
}

} // namespace trelicas::editor
