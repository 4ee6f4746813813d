/*
 * Paints a truss template onto PDF pages at full size, in millimetres from the paper's corner, and
 * saves the result. templatePdf sets up the writer and one painter, then sends a tiled drawing
 * through paintMap first and each tile through paintTile; a drawing that fits one page goes
 * straight to paintTile. MmPainter holds the millimetre scale that the paint functions share, and
 * a Placement turns the drawing's coordinates, y up, into page coordinates, y down. Pens and
 * brushes stay set from one paint function to the next, so each sets what it needs before it
 * draws. saveTemplate hands the making of the PDF to the atomic writer, and exportTemplate keeps
 * just the message of a failure.
 */
#include "templateexport.h"

#include "platform/terminaltext.h"
#include "reportexport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace trelicas::report {

namespace {

// Device pixels per inch: the PDF writer turns them into points exactly, so a
// millimetre painted is a millimetre on the page.
constexpr int resolution = 1200;
// 1200 / 25.4 is about 47.24 pixels to a millimetre. It holds only while the writer has the same
// `resolution`, which templatePdf sets before it paints.
constexpr double pixelsPerMm = resolution / 25.4;

// A name is the team's: its control and bidirectional characters are shown, as on the
// build sheet, not acted on.
QString text(const std::string &utf8)
{
    return QString::fromStdString(escapeControlCharacters(utf8));
}

// The size is in points, which Qt turns into pixels by the device's resolution. Draw with it
// through MmPainter::text: under the millimetre scale the letters would come out some 47 times too
// large.
QFont templateFont(int points, bool bold = false)
{
    QFont font = reportFont(ReportFont::report, FontUse::page);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Paints in millimetres on the page; texts in points, placed in millimetres.
class MmPainter
{
public:
    // The scale is set once, here, and every page relies on it, so code that changes the transform
    // has to put it back. The QPainter is held by reference and must outlive this object.
    explicit MmPainter(QPainter &painter) : m_painter(painter) { toMm(); }

    QPainter &operator*() { return m_painter; }
    QPainter *operator->() { return &m_painter; }

    // `flags` place the text in `box` (mm).
    void text(const QRectF &box, int flags, const QString &words, const QFont &font, const QColor &colour = Qt::black)
    {
        // Save and restore bracket the change of transform, font and pen, so a text leaves the
        // millimetre scale and the caller's pen as they were.
        m_painter.save();
        m_painter.resetTransform();
        m_painter.setFont(font);
        m_painter.setPen(colour);
        // With the scale off the box has to be turned into pixels by hand: a left edge at 10 mm
        // becomes 472.4 pixels.
        const QRectF pixels(box.left() * pixelsPerMm, box.top() * pixelsPerMm, box.width() * pixelsPerMm,
                            box.height() * pixelsPerMm);
        // The box only anchors the words: with TextDontClip a translation longer than the box runs
        // past it rather than being cut. A clip set on the painter, such as a tile's window, still
        // applies.
        m_painter.drawText(pixels, flags | Qt::TextDontClip, words);
        m_painter.restore();
    }

private:
    void toMm() { m_painter.setTransform(QTransform::fromScale(pixelsPerMm, pixelsPerMm)); }
    QPainter &m_painter;
};

// The width is in millimetres, as the painter's scale applies to pens too. A round cap lengthens a
// line by half its width at both ends, so lines that must end exactly, as bundles and dashes do,
// ask for a flat one.
QPen penOf(double width, const QColor &colour = Qt::black, Qt::PenStyle style = Qt::SolidLine,
           Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPen pen(colour, width, style, cap, Qt::RoundJoin);
    return pen;
}

// Where a point of the drawing (mm, y up) falls on the page (mm, y down).
struct Placement
{
    double originX; // page mm of the drawing's x = 0
    double originY; // page mm of the drawing's y = 0
    double scale = 1;
    QRectF window; // page mm a tile shows; none on the map, which shows all

    // Only y is turned over: with originY = 200 and scale 1, a point 50 mm up in the drawing falls
    // 150 mm down the page.
    QPointF at(double x, double y) const { return {originX + x * scale, originY - y * scale}; }
    QPointF at(const TemplateNode &node) const { return at(node.x, node.y); }
    // Whether anything painted within `room` mm of `box` can reach the window: a large
    // truss's tile paints only its own part.
    bool shows(const QRectF &box, double room) const
    {
        // Normalized first, because a member may run right to left: a box from x = 100 to 50 grown
        // by 35 must span 15 to 135, but unnormalized it would shrink to 65 to 85. The growth also
        // gives a level member or a single point an area, without which intersects() is false.
        return window.isNull() || window.intersects(box.normalized().adjusted(-room, -room, room, room));
    }
};

// Room round a member or a joint for its label.
constexpr double labelRoom = 35; // mm

// Puts the tile's lower left corner on the window's lower left corner, at scale 1. With the window
// at 10 mm and tile.left = 180, the drawing's x = 200 falls at 10 - 180 + 200 = 30 mm on the page.
Placement placementOf(const TrussTemplate &drawing, const TemplateTile &tile)
{
    const PageWindow &w = drawing.window;
    return {w.left - tile.left, w.top + w.height + tile.bottom, 1, QRectF(w.left, w.top, w.width, w.height)};
}

// Members' ends, both supports and the load are indices into `nodes`, so reordering that list
// means renumbering all of them.
const TemplateNode &nodeAt(const TrussTemplate &drawing, int index)
{
    return drawing.nodes.at(static_cast<std::size_t>(index));
}

// Members first as their bundles, then the joints' circles, then every centre line on
// top, so that no fill hides a line to lay a strand on.
bool showsMember(const TrussTemplate &drawing, const Placement &place, const TemplateMember &member)
{
    return place.shows(QRectF(place.at(nodeAt(drawing, member.from)), place.at(nodeAt(drawing, member.to))),
                       member.width / 2 + labelRoom);
}

// An empty box at the centre, grown by the radius and the label's room on each side. The name's
// box ends 0.72 radius + 30.5 mm to the right of the centre, which stays within that.
bool showsNode(const Placement &place, const TemplateNode &node)
{
    return place.shows(QRectF(place.at(node), QSizeF()), node.radius + labelRoom);
}

void paintMembers(MmPainter &painter, const TrussTemplate &drawing, const Placement &place)
{
    for (const TemplateMember &member : drawing.members) {
        if (!showsMember(drawing, place, member)) {
            continue;
        }
        // A bundle is a single line drawn with a pen as wide as the bundle. The flat cap ends it
        // at the joint's centre; a round one would carry it half a width further.
        painter->setPen(penOf(member.width, QColor(214, 224, 238), Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(place.at(nodeAt(drawing, member.from)), place.at(nodeAt(drawing, member.to)));
    }
    // Circles are left unfilled so that the bundles meeting in a joint stay visible inside it.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(penOf(0.35, QColor(60, 60, 60)));
    for (const TemplateNode &node : drawing.nodes) {
        if (showsNode(place, node)) {
            painter->drawEllipse(place.at(node), node.radius, node.radius);
        }
    }
    // A second walk over the members, not a line drawn with each bundle: a bundle painted later
    // would cover the centre lines already drawn where they cross or meet.
    painter->setPen(penOf(0.2));
    for (const TemplateMember &member : drawing.members) {
        if (!showsMember(drawing, place, member)) {
            continue;
        }
        painter->drawLine(place.at(nodeAt(drawing, member.from)), place.at(nodeAt(drawing, member.to)));
    }
}

// Each member's name and strands beside its middle, off the bundle; each node's name
// beside its circle.
void paintNames(MmPainter &painter, const TrussTemplate &drawing, const Placement &place)
{
    const QFont memberFont = templateFont(7);
    for (const TemplateMember &member : drawing.members) {
        if (!showsMember(drawing, place, member)) {
            continue;
        }
        const QPointF a = place.at(nodeAt(drawing, member.from));
        const QPointF b = place.at(nodeAt(drawing, member.to));
        const QPointF middle = (a + b) / 2;
        const QPointF along = b - a;
        // The floor keeps the division defined when both ends fall on one point; `across` is then
        // zero and the label sits on that point.
        const double length = std::max(std::hypot(along.x(), along.y()), 1e-9);
        QPointF across(-along.y() / length, along.x() / length);
        // Page y grows downwards, so a positive y points below the member. For `along` = (30, 40)
        // the normal is (-0.8, 0.6) and is turned to (0.8, -0.6). An upright member has y = 0 and
        // isn't turned: its label is on the right if it runs up the page, on the left if down.
        if (across.y() > 0) {
            across = -across; // above the member
        }
        // Half the bundle's width brings the label to the bundle's edge and 2.5 mm more clears it:
        // 5.5 mm from the centre line for a 6 mm bundle.
        const QPointF centre = middle + across * (member.width / 2 + 2.5);
        painter.text(QRectF(centre.x() - 20, centre.y() - 2, 40, 4), Qt::AlignCenter,
                     QStringLiteral("%1 \u00d7%2").arg(text(member.name)).arg(member.strands), memberFont,
                     QColor(20, 60, 140));
    }
    const QFont nodeFont = templateFont(10, true);
    for (const TemplateNode &node : drawing.nodes) {
        if (!showsNode(place, node)) {
            continue;
        }
        // 0.72 is a little over the cosine of 45 degrees, so the point lies just outside the
        // circle at its upper right. For a radius of 10 it is 7.7 mm right and 7.7 mm up, 10.9 mm
        // from the centre. The name's box has its lower left corner there.
        const QPointF at = place.at(node) + QPointF(node.radius * 0.72 + 0.5, -node.radius * 0.72 - 0.5);
        painter.text(QRectF(at.x(), at.y() - 5, 30, 5), Qt::AlignLeft | Qt::AlignBottom, text(node.name), nodeFont);
    }
}

// The pin's triangle with hatching, the roller's triangle on two wheels, and the load's
// arrow from its node the way it acts.
void paintSupportsAndLoad(MmPainter &painter, const TrussTemplate &drawing, const Placement &place)
{
    // Nothing is skipped here for lying outside the tile, unlike members and names: the clip set
    // by paintTile cuts off what doesn't belong on the page.
    painter->setPen(penOf(0.35));
    painter->setBrush(Qt::NoBrush);
    for (const int support : {drawing.pin, drawing.roller}) {
        const TemplateNode &node = nodeAt(drawing, support);
        // The triangle's tip touches the bottom of the joint's circle, and all the support's
        // measures count down from there.
        const QPointF top = place.at(node) + QPointF(0, node.radius);
        const QPointF left = top + QPointF(-6, 9);
        const QPointF right = top + QPointF(6, 9);
        painter->drawPolygon(QPolygonF({top, left, right}));
        double ground = 9;
        // When one node is both pin and roller the loop draws the same pin twice and no wheels.
        if (support == drawing.roller && drawing.roller != drawing.pin) {
            // Wheels of radius 1.5 centred at 10.5 touch the triangle's base at 9 and the ground
            // line at 12.
            painter->drawEllipse(top + QPointF(-3, 10.5), 1.5, 1.5);
            painter->drawEllipse(top + QPointF(3, 10.5), 1.5, 1.5);
            ground = 12;
        }
        painter->drawLine(top + QPointF(-8, ground), top + QPointF(8, ground));
        // Six strokes, at x = -7, -4.5, -2, 0.5, 3 and 5.5, each slanting 2 mm left and 2 mm down
        // from the ground line.
        for (double x = -7; x <= 7; x += 2.5) {
            painter->drawLine(top + QPointF(x, ground), top + QPointF(x - 2, ground + 2));
        }
    }
    const TemplateNode &loaded = nodeAt(drawing, drawing.loadNode);
    const double direction = drawing.upward ? -1 : 1; // the arrow's way on the page, y down
    // From the joint the way the load pulls it, like the weight hung from it: clear of
    // the members that rise from a loaded bottom node.
    const QPointF tail = place.at(loaded) + QPointF(0, direction * loaded.radius);
    // For a joint of radius 5 loaded downwards the arrow runs from 5 to 27 mm below the centre.
    // The head's base is set back by `direction`, so it is right for both ways.
    const QPointF tip = tail + QPointF(0, direction * 22);
    painter->setPen(penOf(0.6, QColor(170, 20, 20)));
    painter->drawLine(tail, tip);
    painter->setBrush(QColor(170, 20, 20));
    painter->drawPolygon(QPolygonF({tip, tip + QPointF(-2, -direction * 5), tip + QPointF(2, -direction * 5)}));
    painter.text(QRectF(tail.x() + 2, (tail.y() + tip.y()) / 2 - 2.5, 30, 5), Qt::AlignLeft | Qt::AlignVCenter,
                 QCoreApplication::translate("Template", "load"), templateFont(8, true), QColor(170, 20, 20));
    painter->setBrush(Qt::NoBrush);
}

// Names go last, so that no bundle, support or arrow is painted over them.
void paintDrawing(MmPainter &painter, const TrussTemplate &drawing, const Placement &place)
{
    paintMembers(painter, drawing, place);
    paintSupportsAndLoad(painter, drawing, place);
    paintNames(painter, drawing, place);
}

// The 10 cm bar: a solid bar to measure end to end, centimetre ticks below it.
void paintScaleBar(MmPainter &painter, const TrussTemplate &drawing)
{
    const double left = templateMargin;
    // The bar lies in the footer band kept free below the window, 6 mm under the band's upper
    // edge.
    const double top = drawing.pageHeight - templateMargin - templateFooter + 6;
    // Filled without an outline: a pen straddles the edge, so one 0.35 mm wide would make the bar
    // measure 100.35 mm.
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawRect(QRectF(left, top, templateScaleBar, 1.5));
    for (int cm = 0; cm <= 10; ++cm) {
        const double height = cm % 5 == 0 ? 4 : 2.5;
        // A tick starts at its centimetre, except the last, moved back by its own 0.3 mm so that
        // it ends flush with the bar at 100 mm. The ticks are spaced for a bar of exactly that
        // length. Heights count from the bar's top, hence the 1.5 taken off.
        painter->drawRect(QRectF(left + cm * 10 - (cm == 10 ? 0.3 : 0), top + 1.5, 0.3, height - 1.5));
    }
    painter->setBrush(Qt::NoBrush);
    const QFont font = templateFont(8);
    painter.text(QRectF(left - 5, top + 4.2, 10, 4), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("0"), font);
    painter.text(QRectF(left + templateScaleBar - 10, top + 4.2, 20, 4), Qt::AlignHCenter | Qt::AlignTop,
                 QCoreApplication::translate("Template", "10 cm"), font);
    // The terms cancel so that this text ends 10 mm from the paper's right edge, whatever the
    // page's width, and wraps before it.
    painter.text(QRectF(left + templateScaleBar + 8, top - 2, drawing.pageWidth - left - templateScaleBar - 18, 12),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                 QCoreApplication::translate(
                     "Template", "This bar must measure 10 cm: if it does not, the printer scaled the page."),
                 font);
}

// The title and, beside it, the page's reference, with the words to print it unscaled.
void paintHeader(MmPainter &painter, const TrussTemplate &drawing, const QString &reference, const QString &detail)
{
    const double width = drawing.pageWidth - 2 * templateMargin;
    // Both values go in with one arg() call, so a "%2" inside a title is printed as it is and not
    // replaced by the load. The 30 mm left free on the right belong to the reference.
    painter.text(QRectF(templateMargin, templateMargin, width - 30, 6), Qt::AlignLeft | Qt::AlignTop,
                 QCoreApplication::translate("Template", "Full-size template - %1, load of %2 kg")
                     .arg(text(drawing.title), text(drawing.load)),
                 templateFont(10, true));
    painter.text(QRectF(templateMargin, templateMargin + 6, width - 30, 6), Qt::AlignLeft | Qt::AlignTop,
                 QCoreApplication::translate("Template", "print at actual size (100 %)") + QStringLiteral("   ") +
                     detail,
                 templateFont(9, true), QColor(170, 20, 20));
    painter.text(QRectF(templateMargin + width - 30, templateMargin, 30, 12), Qt::AlignRight | Qt::AlignTop, reference,
                 templateFont(20, true));
}

// A circle and cross at each corner of the window, for laying one tile on the next.
void paintRegistrationMarks(MmPainter &painter, const PageWindow &w)
{
    // Thicker than a centre line, so that no mark is taken for a member.
    painter->setPen(penOf(0.25));
    painter->setBrush(Qt::NoBrush);
    // The marks reach 4 mm beyond the window, so they have to be painted after paintTile has
    // lifted its clip; under it only a quarter of each would remain.
    for (const QPointF corner : {QPointF(w.left, w.top), QPointF(w.left + w.width, w.top),
                                 QPointF(w.left, w.top + w.height), QPointF(w.left + w.width, w.top + w.height)}) {
        painter->drawEllipse(corner, 2, 2);
        painter->drawLine(corner - QPointF(4, 0), corner + QPointF(4, 0));
        painter->drawLine(corner - QPointF(0, 4), corner + QPointF(0, 4));
    }
}

// Where a neighbour's window starts or ends, dashed, with its reference.
void paintOverlaps(MmPainter &painter, const TrussTemplate &drawing, const TemplateTile &tile)
{
    const PageWindow &w = drawing.window;
    painter->setPen(penOf(0.25, QColor(90, 90, 90), Qt::DashLine, Qt::FlatCap));
    const QFont font = templateFont(8, true);
    const QColor grey(90, 90, 90);
    const auto name = [](int row, int column) {
        return text(tileRowName(row) + std::to_string(column + 1));
    };
    if (tile.column > 0) {
        // Tiles advance by the window's width less the overlap. With a window of 190 mm and an
        // overlap of 10 the left neighbour ends at 190 and this tile starts at 180, so the
        // neighbour's edge lies 10 mm inside this one.
        const double x = w.left + templateOverlap;
        painter->drawLine(QPointF(x, w.top), QPointF(x, w.top + w.height));
        painter.text(QRectF(w.left + 0.5, w.top + 1, templateOverlap, 5), Qt::AlignLeft | Qt::AlignTop,
                     name(tile.row, tile.column - 1), font, grey);
    }
    if (tile.column + 1 < drawing.columns) {
        const double x = w.left + w.width - templateOverlap;
        painter->drawLine(QPointF(x, w.top), QPointF(x, w.top + w.height));
        painter.text(QRectF(x, w.top + 1, templateOverlap - 0.5, 5), Qt::AlignRight | Qt::AlignTop,
                     name(tile.row, tile.column + 1), font, grey);
    }
    // Row 0 is the top of the drawing, so the row above has the smaller number. These names stand
    // at the middle of the edge, away from the side neighbours' names in the corners.
    if (tile.row > 0) {
        const double y = w.top + templateOverlap;
        painter->drawLine(QPointF(w.left, y), QPointF(w.left + w.width, y));
        painter.text(QRectF(w.left + w.width / 2 - 10, w.top + 1, 20, 5), Qt::AlignHCenter | Qt::AlignTop,
                     name(tile.row - 1, tile.column), font, grey);
    }
    if (tile.row + 1 < drawing.rows) {
        const double y = w.top + w.height - templateOverlap;
        painter->drawLine(QPointF(w.left, y), QPointF(w.left + w.width, y));
        painter.text(QRectF(w.left + w.width / 2 - 10, y + 1, 20, 5), Qt::AlignHCenter | Qt::AlignTop,
                     name(tile.row + 1, tile.column), font, grey);
    }
}

void paintTile(MmPainter &painter, const TrussTemplate &drawing, const TemplateTile &tile)
{
    const PageWindow &w = drawing.window;
    const QString detail =
        drawing.full ? QCoreApplication::translate("Template", "one page, 1:1")
                     : QCoreApplication::translate("Template", "tile %1 of %2 (%3 rows, %4 columns), %5 mm overlap")
                           .arg(text(tile.reference))
                           .arg(drawing.tiles.size())
                           .arg(drawing.rows)
                           .arg(drawing.columns)
                           .arg(templateOverlap);
    paintHeader(painter, drawing, drawing.full ? QString() : text(tile.reference), detail);
    // The clip cuts the drawing exactly at the window; the tests by shows() merely spare work. It
    // is lifted before the frame, marks and scale bar, which lie on or outside the window's edge.
    painter->save();
    painter->setClipRect(QRectF(w.left, w.top, w.width, w.height));
    paintDrawing(painter, drawing, placementOf(drawing, tile));
    painter->restore();
    painter->setPen(penOf(0.15, QColor(150, 150, 150)));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(w.left, w.top, w.width, w.height));
    if (!drawing.full) {
        paintOverlaps(painter, drawing, tile);
        paintRegistrationMarks(painter, w);
    }
    paintScaleBar(painter, drawing);
}

// The first page: the whole drawing reduced, each tile's window over it with its
// reference, and how to put the tiles together.
void paintMap(MmPainter &painter, const TrussTemplate &drawing)
{
    paintHeader(painter, drawing, QString(), QCoreApplication::translate("Template", "assembly map"));
    const PageWindow &w = drawing.window;
    const double step = templateOverlap;
    // The first tile must exist and be the top left one: the whole grid is measured from its
    // corner.
    const double gridLeft = drawing.tiles.front().left;
    const double gridTop = drawing.tiles.front().bottom + w.height;
    // Neighbours share an overlap, so it counts once more than the steps: three columns of 190 mm
    // overlapping by 10 span 3 * 180 + 10 = 550 mm, not 570.
    const double gridWidth = drawing.columns * (w.width - step) + step;
    const double gridHeight = drawing.rows * (w.height - step) + step;
    const double textRoom = 22;
    // The tighter direction decides. In a 190 by 250 mm window a grid of 550 by 490 gives min(190
    // / 550, 228 / 490), about 0.345, so it fills the width.
    const double scale = std::min(w.width / gridWidth, (w.height - textRoom) / gridHeight);
    const double left = w.left + (w.width - gridWidth * scale) / 2;
    const double top = w.top + textRoom;
    // These origins send the grid's upper left corner to (left, top). The reduction is in the
    // points and not in the painter, so pens and texts keep their size on the paper.
    const Placement place{left - gridLeft * scale, top + gridTop * scale, scale, QRectF()};
    painter.text(
        QRectF(w.left, w.top, w.width, textRoom - 2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QCoreApplication::translate(
            "Template",
            "%1 tiles, %2 rows by %3 columns, each overlapping the next by %4 mm. Print every page at actual "
            "size (100 %), not \"fit to page\", and check each scale bar with a ruler. Cut each tile along its "
            "frame, lay it over its neighbour up to the dashed line with the registration marks on each other, "
            "and tape them together. Lay the strands on the blue bundles and glue the joints in the circles.")
            .arg(drawing.tiles.size())
            .arg(drawing.rows)
            .arg(drawing.columns)
            .arg(templateOverlap),
        templateFont(9));
    painter->setPen(penOf(0.3));
    for (const TemplateMember &member : drawing.members) {
        painter->drawLine(place.at(nodeAt(drawing, member.from)), place.at(nodeAt(drawing, member.to)));
    }
    for (const TemplateTile &tile : drawing.tiles) {
        // The drawing's y points up, so a tile's upper edge is its bottom plus the window's
        // height.
        const QPointF corner = place.at(tile.left, tile.bottom + w.height);
        const QRectF box(corner, QSizeF(w.width * scale, w.height * scale));
        painter->setPen(penOf(0.25, QColor(20, 60, 140)));
        painter->drawRect(box);
        painter.text(box.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignTop, text(tile.reference),
                     templateFont(9, true), QColor(20, 60, 140));
    }
    paintScaleBar(painter, drawing);
}

// QPageSize expects the upright size and the orientation turns it: a 420 by 297 mm page goes in as
// 297 by 420, landscape. The margins are zero so that painted millimetres count from the paper's
// corner.
QPageLayout pageLayoutOf(const TrussTemplate &drawing)
{
    const bool landscape = drawing.pageWidth > drawing.pageHeight;
    const QSizeF portrait(std::min(drawing.pageWidth, drawing.pageHeight),
                          std::max(drawing.pageWidth, drawing.pageHeight));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

QByteArray templatePdf(const TrussTemplate &drawing)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer before `pdf` is returned; the
        // document is complete only once they have finished.
        QPdfWriter writer(&buffer);
        writer.setCreator(creatorText());
        writer.setTitle(QCoreApplication::translate("Template", "Full-size template - %1, load of %2 kg")
                            .arg(text(drawing.title), text(drawing.load)));
        writer.setResolution(resolution);
        // The layout has to be set before the painter starts, since that opens the first page.
        writer.setPageLayout(pageLayoutOf(drawing));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        MmPainter mm(painter);
        if (!drawing.full) {
            paintMap(mm, drawing);
            writer.newPage();
        }
        for (std::size_t i = 0; i < drawing.tiles.size(); ++i) {
            // The first tile takes the page already open, either the document's first or the one
            // begun after the map, so no blank page appears.
            if (i > 0) {
                writer.newPage();
            }
            paintTile(mm, drawing, drawing.tiles[i]);
        }
    }
    return pdf;
}

std::optional<WriteFailure> saveTemplate(const QString &path, const TrussTemplate &drawing)
{
    QSaveFile file(path);
    // The PDF is made inside the callback, so replaceAtomically decides when the bytes are
    // produced. The lambda refers to `drawing`, which needs to live only for this call.
    return replaceAtomically(file, [&] { return templatePdf(drawing); });
}

QString templateNotSavedText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Template", "Could not save the full-size template to %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

std::optional<QString> exportTemplate(const QString &path, const TrussTemplate &drawing)
{
    if (auto failure = saveTemplate(path, drawing)) {
        return std::move(failure->message);
    }
    return std::nullopt;
}

} // namespace trelicas::report
