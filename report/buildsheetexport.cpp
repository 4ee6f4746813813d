/*
 * Draws a build sheet as an A4 PDF in memory and saves it by replacing the target file in one
 * step. paintSheet fixes the order: title, scaled drawing, members' table, summary lines, notes,
 * then the workbench tables. One SheetWriter passes through these steps and carries the height
 * reached on the page, while the painter carries font and pen from one step to the next, so moving
 * a step changes where and how the later ones are drawn. The drawing must come before the notes,
 * which explain any names it had to leave out. Coordinates are in points, which holds only because
 * buildSheetPdf sets the writer to 72 dots per inch.
 */
#include "buildsheetexport.h"

#include "atomicfile.h"
#include "platform/terminaltext.h"
#include "reportexport.h"
#include "truss/numberformat.h"
#include "truss/strandrule.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace trelicas::report {

namespace {

// Points on an A4 page.
constexpr double pageWidth = 595;
// Kept by the coordinates alone, since the page layout has no margins of its own. Between the two
// sides 595 - 80 = 515 points remain.
constexpr double margin = 40;

// A text of the core for the page: the names in it are a file's, so a control character or
// a change of writing direction is shown as its escape rather than acted on.
QString text(const std::string &utf8)
{
    return QString::fromStdString(escapeControlCharacters(utf8));
}

QFont sheetFont(ReportFont face, int points, bool bold = false)
{
    QFont font = reportFont(face, FontUse::page);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Where the truss's nodes fall in `area`: to scale, y upwards.
struct TrussView
{
    QRectF area;
    // The smallest x and y among the nodes, in the truss's own units; they land on the area's
    // lower left corner.
    double left = 0;
    double bottom = 0;
    // Points on the page for one unit of the truss, the same in both directions so that angles
    // stay true.
    double scale = 1;

    QPointF at(const SheetNode &node) const
    {
        // The page's y grows downwards, hence the subtraction from the bottom edge. With an area
        // from (60, 80) to (495, 230), a scale of 4.35 and the lowest corner at 0, the node (100,
        // 30) falls at x = 60 + 435 = 495 and y = 230 - 130.5 = 99.5.
        return QPointF(area.left() + (node.at.x - left) * scale, area.bottom() - (node.at.y - bottom) * scale);
    }
};

TrussView trussView(const std::vector<SheetNode> &nodes, const QRectF &area)
{
    // The extremes start inside out, so the first node replaces all four. With no nodes the
    // extents stay negative and the floor of 1 below takes their place.
    double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
    for (const SheetNode &node : nodes) {
        left = std::min(left, node.at.x);
        right = std::max(right, node.at.x);
        bottom = std::min(bottom, node.at.y);
        top = std::max(top, node.at.y);
    }
    // The tighter direction decides: a truss 100 wide and 30 high in 435 by 150 points gets
    // min(4.35, 5) = 4.35. The floor of 1 unit keeps a single node, or a truss with no height,
    // from dividing by zero.
    const double scale =
        std::min(area.width() / std::max(right - left, 1.0), area.height() / std::max(top - bottom, 1.0));
    return TrussView{area, left, bottom, scale};
}

// Line widths from 0.6 to 4 points by strands; red where the table gives too few.
void paintMembers(QPainter &painter, const BuildSheet &sheet, const TrussView &view)
{
    // Widths are relative to the thickest member of this sheet, so the same strand count can look
    // different on another sheet.
    long long most = 1;
    for (const SheetMember &member : sheet.members) {
        most = std::max(most, member.strands);
    }
    for (const SheetMember &member : sheet.members) {
        // With at most 5 strands, a member of 1 is 0.6 wide, one of 3 is 0.6 + 3.4 * 2 / 4 = 2.3
        // and one of 5 is 4. The inner floor of 1 avoids dividing by zero when no member has more
        // than one strand.
        const double width =
            0.6 + 3.4 * static_cast<double>(member.strands - 1) / static_cast<double>(std::max(most - 1, 1LL));
        painter.setPen(QPen(member.fewerByTheTable ? QColor(200, 30, 30) : QColor(40, 40, 40), width, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        // Members refer to nodes by index, and at() throws for an index outside the list instead
        // of reading past it.
        painter.drawLine(view.at(sheet.nodes.at(static_cast<std::size_t>(member.from))),
                         view.at(sheet.nodes.at(static_cast<std::size_t>(member.to))));
    }
}

// Each name's disc: as wide as the name, and never lower than a line.
std::vector<double> discRadii(const std::vector<SheetNode> &nodes, const QFontMetricsF &metrics)
{
    std::vector<double> radii;
    radii.reserve(nodes.size());
    for (const SheetNode &node : nodes) {
        radii.push_back(std::max(metrics.horizontalAdvance(text(node.name)), metrics.height()) / 2 + 1.5);
    }
    return radii;
}

// In node order, each name whose disc overlaps none already placed.
std::vector<std::size_t> clearNames(const std::vector<SheetNode> &nodes, const TrussView &view,
                                    const std::vector<double> &radii)
{
    // Earlier nodes have precedence: a name is compared only with those already accepted, so one
    // that was left out blocks nobody. The result holds indices into the nodes, which are also
    // indices into the radii.
    std::vector<std::size_t> placed;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const bool clear = std::none_of(placed.begin(), placed.end(), [&](std::size_t j) {
            const QPointF d = view.at(nodes[i]) - view.at(nodes[j]);
            // Discs that just touch are accepted: with two radii of 7, centres 14 points apart are
            // clear and centres 13 apart are not.
            return std::hypot(d.x(), d.y()) < radii[i] + radii[j];
        });
        if (clear) {
            placed.push_back(i);
        }
    }
    return placed;
}

void paintNames(QPainter &painter, const std::vector<SheetNode> &nodes, const TrussView &view,
                const std::vector<double> &radii, const std::vector<std::size_t> &placed)
{
    // Needs the members to be painted already, since each white disc covers the line ends beneath
    // it. The pen is switched off for the disc, to give it no outline, and back to black for the
    // name, on every turn.
    for (const std::size_t i : placed) {
        const QPointF point = view.at(nodes[i]);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(point, radii[i], radii[i]);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(point.x() - radii[i], point.y() - radii[i], 2 * radii[i], 2 * radii[i]),
                         Qt::AlignCenter | Qt::TextDontClip, text(nodes[i].name));
    }
}

// The truss to scale in `area`, y upwards, with node names. Each name sits in a white
// disc; the names' size shrinks, a whole point at a time, until no two discs overlap.
// Returns false when even the smallest size would overlap, and then leaves out the
// names that would rather than draw them over each other.
bool paintTruss(QPainter &painter, const BuildSheet &sheet, const QRectF &area)
{
    // The view depends on the nodes and the area, not on the font, so the members are painted once
    // and only the names are tried at several sizes.
    const TrussView view = trussView(sheet.nodes, area);
    paintMembers(painter, sheet, view);
    constexpr int largest = 9;
    constexpr int smallest = 5;
    for (int points = largest; points >= smallest; --points) {
        const QFont font = sheetFont(ReportFont::report, points, true);
        const std::vector<double> radii = discRadii(sheet.nodes, QFontMetricsF(font, painter.device()));
        const std::vector<std::size_t> placed = clearNames(sheet.nodes, view, radii);
        const bool all = placed.size() == sheet.nodes.size();
        // A size that leaves a name out is passed over without painting anything, unless it is the
        // smallest. At 5 points whatever fits is painted and the answer is false, so the loop
        // returns from inside at the latest there.
        if (!all && points > smallest) {
            continue;
        }
        painter.setFont(font);
        paintNames(painter, sheet.nodes, view, radii, placed);
        return all;
    }
    return false;
}

constexpr double pageHeight = 842;
constexpr double rowHeight = 13;

// Lays the sheet out top to bottom, starting a new page wherever the next line would
// pass the bottom margin; table headers repeat on each page.
class SheetWriter
{
public:
    SheetWriter(QPdfWriter &writer, QPainter & /*painter*/) : m_writer(writer) {}

    double y() const { return m_y; }
    // Moves down without looking for the page's end; turning the page is left to ensure.
    void skip(double height) { m_y += height; }
    // Room for `height` more points on this page, or a new page.
    bool ensure(double height)
    {
        // The limit is 842 - 40 = 802: from 790 a row of 13 would reach 803, so it goes to a new
        // page and starts at 40. The answer is true only when the page was turned, which tells a
        // table to repeat its headers.
        if (m_y + height <= pageHeight - margin) {
            return false;
        }
        // The painter stays active on the new page and keeps its font and pen, so callers need not
        // set them again.
        m_writer.newPage();
        m_y = margin;
        return true;
    }

private:
    QPdfWriter &m_writer;
    // Points from the top of the page. Text drawn at a point uses it as the baseline; text drawn
    // in a rectangle has to be shifted up to match.
    double m_y = margin;
};

// The members' table: where each column starts and its header. A team truss has no
// table's columns.
struct MemberTable
{
    // Positions on the page with the margin already included, unlike the columns of
    // WorkbenchTable.
    std::vector<double> columns;
    std::vector<QString> headers;
};

MemberTable memberTable(bool hasTable)
{
    // The order and number of columns must agree with memberCells, because cells are placed by
    // index: seven with a table, four without. The seventh has no header and holds the remark
    // about missing strands.
    if (hasTable) {
        return {{margin, margin + 50, margin + 125, margin + 215, margin + 290, margin + 385, margin + 460},
                {QCoreApplication::translate("BuildSheet", "Member"),
                 QCoreApplication::translate("BuildSheet", "Length (cm)"),
                 QCoreApplication::translate("BuildSheet", "Table force"),
                 QCoreApplication::translate("BuildSheet", "Table strands"),
                 QCoreApplication::translate("BuildSheet", "Statics force"),
                 QCoreApplication::translate("BuildSheet", "Statics strands"), QString()}};
    }
    return {{margin, margin + 80, margin + 170, margin + 280},
            {QCoreApplication::translate("BuildSheet", "Member"),
             QCoreApplication::translate("BuildSheet", "Length (cm)"),
             QCoreApplication::translate("BuildSheet", "Statics force"),
             QCoreApplication::translate("BuildSheet", "Strands")}};
}

// The headers and their rule; leaves the font set for the rows.
void paintTableHeader(QPainter &painter, SheetWriter &page, const MemberTable &table)
{
    // The current height is the headers' baseline. From 270 the rule is drawn at 274 and the first
    // row's baseline is left at 287.
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(ReportFont::report, 9, true));
    for (std::size_t c = 0; c < table.headers.size(); ++c) {
        painter.drawText(QPointF(table.columns[c], page.y()), table.headers[c]);
    }
    page.skip(4);
    painter.drawLine(QPointF(margin, page.y()), QPointF(pageWidth - margin, page.y()));
    page.skip(rowHeight);
    painter.setFont(sheetFont(ReportFont::report, 9));
}

std::vector<std::string> memberCells(const BuildSheet &sheet, const SheetMember &member, const std::string &missing)
{
    // These cells run parallel to the columns of memberTable; a cell added here needs a column
    // there. The remark is an empty text for members with enough strands, which keeps the rows
    // equally long.
    if (sheet.hasTable) {
        return {member.name,
                member.length,
                member.tableForce,
                member.tableStrands,
                member.checkForce,
                member.checkStrands,
                member.fewerByTheTable ? missing : std::string()};
    }
    return {member.name, member.length, member.checkForce, member.checkStrands};
}

// One row per member, the headers again at the top of each new page.
void paintMemberTable(QPainter &painter, SheetWriter &page, const BuildSheet &sheet)
{
    const MemberTable table = memberTable(sheet.hasTable);
    paintTableHeader(painter, page, table);
    const std::string missing = QCoreApplication::translate("BuildSheet", "strands short").toStdString();
    for (const SheetMember &member : sheet.members) {
        // Asked before the row is drawn, so a row is never split. After a page turn the height is
        // the top margin itself, and the extra skip lowers the headers' baseline from 40 to 53 so
        // that their letters stay below the margin.
        if (page.ensure(rowHeight)) {
            page.skip(rowHeight);
            paintTableHeader(painter, page, table);
        }
        const std::vector<std::string> cells = memberCells(sheet, member, missing);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            painter.drawText(QPointF(table.columns[c], page.y()), text(cells[c]));
        }
        page.skip(rowHeight);
    }
}

// The totals and the predicted failures, one line each.
std::vector<QString> summaryLines(const BuildSheet &sheet)
{
    std::vector<QString> lines;
    // A sheet with a table gets four lines here, two totals and two predicted failures of the same
    // bridge; one without gets a single total. The published rule's predicted failure follows in
    // both cases.
    if (sheet.hasTable) {
        lines.push_back(
            QCoreApplication::translate("BuildSheet", "Total by the table: %1").arg(text(sheet.tableTotals)));
        lines.push_back(
            QCoreApplication::translate("BuildSheet", "Total by the check: %1").arg(text(sheet.checkTotals)));
        lines.push_back(
            QCoreApplication::translate(
                "BuildSheet", "Bridge built with the table's strands, failure predicted by the table's rule: %1")
                .arg(text(sheet.tableFailure)));
        lines.push_back(QCoreApplication::translate(
                            "BuildSheet", "Bridge built with the table's strands, failure predicted by statics: %1")
                            .arg(text(sheet.checkFailure)));
    } else {
        lines.push_back(
            QCoreApplication::translate("BuildSheet", "Total by the published rule: %1").arg(text(sheet.checkTotals)));
    }
    lines.push_back(QCoreApplication::translate("BuildSheet",
                                                "Bridge built with the published rule's strands, predicted failure: %1")
                        .arg(text(sheet.publishedFailure)));
    // An empty text means that there is nothing to report, and its line is left out. The same
    // holds for the weight and the safety factor below.
    if (!sheet.tableWeightByLength.empty()) {
        lines.push_back(QCoreApplication::translate("BuildSheet", "Weight by length, the table's strands: %1")
                            .arg(text(sheet.tableWeightByLength)));
    }
    // The efficiency has no test of its own: it appears exactly when this weight does.
    if (!sheet.weightByLength.empty()) {
        lines.push_back(QCoreApplication::translate("BuildSheet", "Weight by length, the published rule's strands: %1")
                            .arg(text(sheet.weightByLength)));
        lines.push_back(
            QCoreApplication::translate("BuildSheet", "Efficiency (failure load / total weight, both in kg): %1")
                .arg(text(sheet.efficiency)));
    }
    if (!sheet.safety.empty()) {
        lines.push_back(
            QCoreApplication::translate("BuildSheet",
                                        "Strands of the published rule sized for the load times the safety factor %1.")
                .arg(text(sheet.safety)));
    }
    if (sheet.upward) {
        lines.push_back(QCoreApplication::translate("BuildSheet", "The load acts upwards."));
    }
    return lines;
}

void paintLines(QPainter &painter, SheetWriter &page, const std::vector<QString> &lines)
{
    painter.setFont(sheetFont(ReportFont::report, 10));
    for (const QString &line : lines) {
        // The answer is ignored because these lines have no headers to repeat.
        page.ensure(15);
        // The rectangle starts 11 points above the current height, so that text laid out from its
        // top sits about where a baseline at that height would put it.
        painter.drawText(QRectF(margin, page.y() - 11, pageWidth - 2 * margin, 15), Qt::AlignLeft, line);
        page.skip(15);
    }
}

// The sheet's own notes, then why names may be missing, then what the columns mean.
std::vector<QString> sheetNotes(const BuildSheet &sheet, bool named)
{
    std::vector<QString> notes;
    // Puts the rule's constants into the note with the sheet's decimal separator, so the text
    // follows the constants if they change.
    const auto number = [&](double value) {
        return text(formatGeneral(value, sheet.decimalSeparator));
    };
    for (const std::string &note : sheet.notes) {
        notes.push_back(text(note));
    }
    // The flag is paintTruss's answer, so the drawing has to be finished before the notes are
    // collected.
    if (!named) {
        notes.push_back(QCoreApplication::translate(
            "BuildSheet", "Some nodes are too close together in the drawing to carry their names; each "
                          "member has the names of its two nodes in the table."));
    }
    // One explanation closes the list in either case. With a table, the four values are filled in
    // by a single arg call, and the buckling length serves both places marked %1.
    notes.push_back(sheet.hasTable
                        ? QCoreApplication::translate(
                              "BuildSheet",
                              "What the columns say. The table sizes each member by the model's fixed rule and treats "
                              "every compressed member as if it were %1 cm long. The check computes the forces by "
                              "statics (equilibrium of each node) on the model's real geometry, in centimetres, and "
                              "sizes the compressed members with their own length, by the published rule "
                              "n = √(N·l² / (E'·r⁴)), E' = %2, r = %3 cm; in tension, %4 kg per strand. A "
                              "member longer than %1 cm buckles sooner and needs more strands (marked \"strands "
                              "short\" and in red in the drawing). Two bridges: the one built with the table's strands "
                              "and the one built with the published rule's strands.")
                              .arg(number(tableBucklingLength), number(publishedStrand.modulus),
                                   number(publishedStrand.radius), number(publishedStrand.capacity))
                        : QCoreApplication::translate(
                              "BuildSheet",
                              "The forces come from statics (equilibrium of each node) on the truss's geometry, in "
                              "centimetres; the strands, from the published rule n = √(N·l² / (E'·r⁴)) in compression, "
                              "with each member's length, and from one strand's capacity in tension."));
    return notes;
}

// Word-wrapped paragraphs, each kept whole on one page.
void paintNotes(QPainter &painter, SheetWriter &page, const std::vector<QString> &notes)
{
    // Set before measuring, since boundingRect uses the painter's current font.
    painter.setFont(sheetFont(ReportFont::report, 9));
    page.skip(10);
    for (const QString &note : notes) {
        const QRectF room(margin, 0, pageWidth - 2 * margin, pageHeight);
        // Measured with the same width and flags as the drawing below, so the lines break at the
        // same words. Only the height is used; the rectangle's own position does not matter.
        const double height =
            painter.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, note).height();
        // The whole paragraph must fit: one 33 points high at 780 would reach 813, past 802, and
        // moves to the next page.
        page.ensure(height);
        painter.drawText(QRectF(margin, page.y() - 9, pageWidth - 2 * margin, height + 2),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, note);
        page.skip(height + 6);
    }
}

// A table of the workbench sections: a heading, the column headers (again at the top of
// each new page) and one row per line.
struct WorkbenchTable
{
    QString heading;
    std::vector<double> columns; // points from the margin
    std::vector<QString> headers;
    // Each row needs as many cells as there are columns, and at least one, because its last cell
    // is drawn separately from the others.
    std::vector<std::vector<QString>> rows;
};

void paintWorkbenchHeaders(QPainter &painter, SheetWriter &page, const WorkbenchTable &table)
{
    painter.setFont(sheetFont(ReportFont::report, 9, true));
    for (std::size_t c = 0; c < table.headers.size(); ++c) {
        // The margin is added here, as the columns are counted from it.
        painter.drawText(QPointF(margin + table.columns[c], page.y()), table.headers[c]);
    }
    page.skip(4);
    painter.drawLine(QPointF(margin, page.y()), QPointF(pageWidth - margin, page.y()));
    page.skip(rowHeight);
    painter.setFont(sheetFont(ReportFont::report, 9));
}

void paintHeading(QPainter &painter, SheetWriter &page, const QString &heading)
{
    // The gap from what came before; if the page turns next, it disappears with the old position.
    page.skip(8);
    // Asks for 57 points, enough for the heading, the column headers and a first row of ordinary
    // height, so a heading is not left alone at the foot of a page. At 750 the gap gives 758, and
    // 758 + 57 = 815 passes 802, so the table starts on a new page.
    page.ensure(3 * rowHeight + 18);
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(ReportFont::report, 11, true));
    painter.drawText(QPointF(margin, page.y()), heading);
    page.skip(18);
}

void paintWorkbenchTable(QPainter &painter, SheetWriter &page, const WorkbenchTable &table)
{
    paintHeading(painter, page, table.heading);
    paintWorkbenchHeaders(painter, page, table);
    // The last column wraps; the others are short.
    const double lastLeft = margin + table.columns.back();
    const auto flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    for (const std::vector<QString> &row : table.rows) {
        const QRectF room(lastLeft, 0, pageWidth - margin - lastLeft, pageHeight);
        // The wrapped cell sets the height of the whole row, with rowHeight as the minimum for
        // short or empty text. It has to be known before ensure can decide whether the row still
        // fits.
        const double height = std::max(rowHeight, painter.boundingRect(room, flags, row.back()).height() + 2);
        if (page.ensure(height)) {
            page.skip(rowHeight);
            paintWorkbenchHeaders(painter, page, table);
        }
        // Stops before the last cell, which is wrapped below.
        for (std::size_t c = 0; c + 1 < row.size(); ++c) {
            painter.drawText(QPointF(margin + table.columns[c], page.y()), row[c]);
        }
        // The other cells are drawn from their baseline and this one from the top of a rectangle.
        // Raising the rectangle by the font's ascent puts its first line level with them.
        const double ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
        painter.drawText(QRectF(lastLeft, page.y() - ascent, room.width(), height), flags, row.back());
        page.skip(height);
    }
}

QString joined(const std::vector<std::string> &names)
{
    QStringList list;
    for (const std::string &name : names) {
        list << text(name);
    }
    return list.join(QStringLiteral(", "));
}

// Each node where it is and the members glued at it.
WorkbenchTable nodeTable(const SheetWorkbench &bench)
{
    WorkbenchTable table{
        QCoreApplication::translate("BuildSheet", "Nodes and joints"),
        {0, 50, 115, 180, 230},
        {QCoreApplication::translate("BuildSheet", "Node"), QCoreApplication::translate("BuildSheet", "x (cm)"),
         QCoreApplication::translate("BuildSheet", "y (cm)"), QCoreApplication::translate("BuildSheet", "Members"),
         QCoreApplication::translate("BuildSheet", "Members meeting here")},
        {}};
    for (std::size_t n = 0; n < bench.coordinates.size(); ++n) {
        const SheetCoordinate &node = bench.coordinates[n];
        // Coordinates and joints are matched by position, so both lists must have the same nodes
        // in the same order.
        const SheetJoint &joint = bench.joints.at(n);
        table.rows.push_back({text(node.node), text(node.x), text(node.y), QString::number(joint.members.size()),
                              joined(joint.members)});
    }
    return table;
}

// Tension and compression in words, the disagreement of the table and statics marked.
WorkbenchTable forceTable(const SheetWorkbench &bench, bool hasTable)
{
    WorkbenchTable table{QCoreApplication::translate("BuildSheet", "Tension and compression"), {}, {}, {}};
    const QString sign = QCoreApplication::translate("BuildSheet", "sign: the table and statics disagree");
    // Columns and headers switch on the same flag as the rows further down; changing one without
    // the others would put cells under the wrong header. The fourth column stays without a header
    // and is filled only where the signs differ.
    if (hasTable) {
        table.columns = {0, 80, 200, 320};
        table.headers = {QCoreApplication::translate("BuildSheet", "Member"),
                         QCoreApplication::translate("BuildSheet", "By statics"),
                         QCoreApplication::translate("BuildSheet", "By the table"), QString()};
    } else {
        table.columns = {0, 80};
        table.headers = {QCoreApplication::translate("BuildSheet", "Member"),
                         QCoreApplication::translate("BuildSheet", "By statics")};
    }
    for (const SheetForceWords &member : bench.forces) {
        if (hasTable) {
            table.rows.push_back(
                {text(member.member), text(member.statics), text(member.table), member.signDiffers ? sign : QString()});
        } else {
            table.rows.push_back({text(member.member), text(member.statics)});
        }
    }
    return table;
}

WorkbenchTable cutTable(const SheetWorkbench &bench)
{
    WorkbenchTable table{
        QCoreApplication::translate("BuildSheet", "Cut list, with sticks of %1 cm").arg(text(bench.stickLength)),
        {0, 60, 105, 170, 285, 335},
        {QCoreApplication::translate("BuildSheet", "Length (cm)"), QCoreApplication::translate("BuildSheet", "Pieces"),
         QCoreApplication::translate("BuildSheet", "Sticks"), QCoreApplication::translate("BuildSheet", "Each piece"),
         QCoreApplication::translate("BuildSheet", "Splices"), QCoreApplication::translate("BuildSheet", "Members")},
        {}};
    for (const SheetCut &cut : bench.cuts) {
        // Splices are given for the whole group, not per piece: 2 splices in each of 4 pieces show
        // as 8. Where no piece is spliced the cell stays blank instead of showing 0.
        table.rows.push_back({text(cut.length), QString::number(cut.pieces), QString::number(cut.sticks),
                              text(cut.eachPiece),
                              cut.splicesPerPiece > 0 ? QString::number(cut.splicesPerPiece * cut.pieces) : QString(),
                              joined(cut.members)});
    }
    return table;
}

// The legend of the words, where a member is spliced, and the totals.
std::vector<QString> workbenchNotes(const BuildSheet &sheet)
{
    const SheetWorkbench &bench = sheet.workbench;
    std::vector<QString> notes;
    notes.push_back(QCoreApplication::translate(
        "BuildSheet", "Tension: the member is pulled (positive force); its strands need only carry the load. "
                      "Compression: the member is pushed (negative force) and buckles first; its strands are sized "
                      "by its length. No force: it holds the shape; one strand."));
    // The explanations of the sign mark and of splicing are added only when the sheet has a case
    // of them, while the legend and the two totals always appear.
    if (bench.anySignDiffers) {
        notes.push_back(QCoreApplication::translate(
            "BuildSheet", "\"sign\": the table and statics disagree on tension or compression, as --check marks it; "
                          "statics on the real geometry is right."));
    }
    if (!bench.splices.empty()) {
        notes.push_back(QCoreApplication::translate(
            "BuildSheet", "A piece longer than a stick is spliced from whole sticks and a shorter piece; stagger the "
                          "joins along the bundle so that no two strands are joined at one place."));
    }
    notes.push_back(text(bench.trussTotals) + QStringLiteral("."));
    notes.push_back(text(bench.bridgeTotals) + QStringLiteral("."));
    return notes;
}

// What a team needs at the bench beyond the forces, after everything else.
void paintWorkbench(QPainter &painter, SheetWriter &page, const BuildSheet &sheet)
{
    const SheetWorkbench &bench = sheet.workbench;
    paintWorkbenchTable(painter, page, nodeTable(bench));
    // The flag comes from the sheet, as the workbench data is passed without it.
    paintWorkbenchTable(painter, page, forceTable(bench, sheet.hasTable));
    paintWorkbenchTable(painter, page, cutTable(bench));
    paintNotes(painter, page, workbenchNotes(sheet));
}

void paintSheet(QPdfWriter &device, const BuildSheet &sheet)
{
    // Painting ends when this painter is destroyed on return, while the writer still exists in the
    // caller.
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    SheetWriter page(device, painter);
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(ReportFont::title, 16, true));
    painter.drawText(QRectF(margin, page.y(), pageWidth - 2 * margin, 22), Qt::AlignLeft, text(sheet.title));
    page.skip(30);

    // The title leaves the height at 70, so the drawing fills (60, 80) to (495, 230). The inset of
    // 20 points at the sides and 10 above leaves room for name discs around nodes on the edge.
    const bool named = paintTruss(painter, sheet, QRectF(margin + 20, page.y() + 10, pageWidth - 2 * margin - 40, 150));
    // A fixed step, whatever height the truss really takes: the table's headers land at 270, 40
    // points below the drawing's area.
    page.skip(200);
    paintMemberTable(painter, page, sheet);
    page.skip(10);
    paintLines(painter, page, summaryLines(sheet));
    paintNotes(painter, page, sheetNotes(sheet, named));
    paintWorkbench(painter, page, sheet);
}

} // namespace

QByteArray buildSheetPdf(const BuildSheet &sheet)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned, so it has nothing
        // left to add to them.
        QPdfWriter writer(&buffer);
        writer.setCreator(creatorText());
        writer.setTitle(text(sheet.title));
        // Makes one painter unit one point, which the page size, margins, row heights and column
        // positions in these functions rely on. It is set before the painter starts on the device.
        writer.setResolution(72);
        // Zero margins put the origin at the paper's corner, so that the margin constant is not
        // applied twice.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        paintSheet(writer, sheet);
    }
    return pdf;
}

std::optional<WriteFailure> saveBuildSheet(const QString &path, const BuildSheet &sheet)
{
    QSaveFile file(path);
    // The file is handed over unopened. The sheet is built only after the target has been accepted
    // and before the file is opened, so an exception while painting leaves an earlier file
    // untouched.
    return replaceAtomically(file, [&] { return buildSheetPdf(sheet); });
}

QString sheetNotSavedText(const QString &path, const QString &reason)
{
    // Both values go in with one arg call, so a path that happens to contain "%2" is not filled in
    // with the reason.
    return QCoreApplication::translate("BuildSheet", "Could not save the build sheet to %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

std::optional<QString> exportBuildSheet(const QString &path, const BuildSheet &sheet)
{
    if (auto failure = saveBuildSheet(path, sheet)) {
        // Passes on the refusal's text and drops the system's reason; a caller that wants to show
        // the reason uses saveBuildSheet.
        return std::move(failure->message);
    }
    return std::nullopt;
}

} // namespace trelicas::report
