#include "template.h"

#include "numberformat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace trelicas {

namespace {

// Round each joint's circle, beyond the widest bundle meeting there.
constexpr double jointClearance = 2; // mm
constexpr double smallestJoint = 3;  // mm
// Beyond the circles: the names beside them, the supports below and the load's arrow
// above or below.
constexpr double sideRoom = 15;     // mm
constexpr double verticalRoom = 28; // mm

// Counts as doubles: a drawing of any size has a count to refuse, which an int may not hold.
struct Layout
{
    bool landscape;
    double rows;
    double columns;
};

// Counted in doubles: a drawing of 1e300 mm needs more tiles than an int holds.
double tilesAlong(double extent, double window)
{
    const double step = window - templateOverlap;
    if (extent <= window) {
        return 1;
    }
    return std::ceil((extent - templateOverlap) / step - 1e-9);
}

Layout layoutOn(const TrussTemplate &drawing, PaperSize paper, bool landscape)
{
    const double pageWidth = landscape ? paper.height : paper.width;
    const double pageHeight = landscape ? paper.width : paper.height;
    const PageWindow window = templateWindow(pageWidth, pageHeight);
    return {landscape, tilesAlong(drawing.height, window.height), tilesAlong(drawing.width, window.width)};
}

double pages(const Layout &layout)
{
    return layout.rows * layout.columns;
}

} // namespace

PaperSize paperSizeOf(TemplatePaper paper)
{
    switch (paper) {
    case TemplatePaper::a3:
        return {297, 420};
    case TemplatePaper::letter:
        return {215.9, 279.4};
    case TemplatePaper::a4:
    case TemplatePaper::full:
        break;
    }
    return {210, 297};
}

double bundleWidth(long long strands, double radius)
{
    // Round strands packed hexagonally fill π/(2√3) of the bundle's cross-section.
    const double packing = std::numbers::pi / (2 * std::sqrt(3.0));
    const double n = static_cast<double>(std::max(strands, 1LL));
    return 10 * 2 * radius * std::max(1.0, std::sqrt(n / packing));
}

PageWindow templateWindow(double pageWidth, double pageHeight)
{
    return {templateMargin, templateMargin + templateHeader, pageWidth - 2 * templateMargin,
            pageHeight - 2 * templateMargin - templateHeader - templateFooter};
}

std::string tileRowName(int row)
{
    std::string name;
    for (int n = row + 1; n > 0; n = (n - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return name;
}

namespace {

// The nodes and members at 10 mm a cm, each joint's circle round its widest bundle.
TrussTemplate drawingOf(const BuildSheet &sheet)
{
    TrussTemplate drawing;
    drawing.title = sheet.workbench.trussName;
    drawing.load = sheet.workbench.load;
    drawing.pin = sheet.workbench.pin;
    drawing.roller = sheet.workbench.roller;
    drawing.loadNode = sheet.workbench.loadNode;
    drawing.upward = sheet.upward;
    for (const SheetNode &node : sheet.nodes) {
        drawing.nodes.push_back({node.name, 10 * node.at.x, 10 * node.at.y, smallestJoint});
    }
    for (const SheetMember &member : sheet.members) {
        const TemplateNode &a = drawing.nodes.at(static_cast<std::size_t>(member.from));
        const TemplateNode &b = drawing.nodes.at(static_cast<std::size_t>(member.to));
        const double width = bundleWidth(member.strands, sheet.workbench.strandRadius);
        drawing.members.push_back(
            {member.name, member.from, member.to, member.strands, width, std::hypot(b.x - a.x, b.y - a.y)});
        for (const int end : {member.from, member.to}) {
            TemplateNode &node = drawing.nodes[static_cast<std::size_t>(end)];
            node.radius = std::max(node.radius, width / 2 + jointClearance);
        }
    }
    double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
    double widest = smallestJoint;
    for (const TemplateNode &node : drawing.nodes) {
        left = std::min(left, node.x);
        right = std::max(right, node.x);
        bottom = std::min(bottom, node.y);
        top = std::max(top, node.y);
        widest = std::max(widest, node.radius);
    }
    drawing.left = left - widest - sideRoom;
    drawing.bottom = bottom - widest - verticalRoom;
    drawing.width = right - left + 2 * (widest + sideRoom);
    drawing.height = top - bottom + 2 * (widest + verticalRoom);
    return drawing;
}

// A size past what a double holds is shown as the largest one.
double shown(double value)
{
    return std::isfinite(value) ? value : std::numeric_limits<double>::max();
}

std::string centimetres(double mm, const BuildSheet &sheet)
{
    return formatFixed2(shown(mm / 10), sheet.decimalSeparator);
}

Checked<TrussTemplate> onePage(TrussTemplate drawing, const BuildSheet &sheet)
{
    drawing.pageWidth = drawing.width + 2 * templateMargin;
    drawing.pageHeight = drawing.height + 2 * templateMargin + templateHeader + templateFooter;
    // The title, the note and the scale bar need a page at least this wide.
    drawing.pageWidth = std::max(drawing.pageWidth, 2 * templateMargin + templateScaleBar + 90);
    // Written so that a drawing whose size is not a number is refused too.
    if (!(drawing.pageWidth <= maximumTemplatePage && drawing.pageHeight <= maximumTemplatePage)) {
        return refusal(translatable("Template", "The drawing is %1 cm by %2 cm: one page is at most %3 cm a "
                                                "side; print it on tiles of a paper size"),
                       {centimetres(drawing.width, sheet), centimetres(drawing.height, sheet),
                        centimetres(maximumTemplatePage, sheet)});
    }
    drawing.window = templateWindow(drawing.pageWidth, drawing.pageHeight);
    // Centred in a window as wide as the page allows.
    const double spare = drawing.window.width - drawing.width;
    drawing.tiles.push_back({"A1", 0, 0, drawing.left - spare / 2, drawing.bottom});
    return drawing;
}

Checked<TrussTemplate> tiled(TrussTemplate drawing, const BuildSheet &sheet, TemplatePaper paper)
{
    const PaperSize size = paperSizeOf(paper);
    const Layout portrait = layoutOn(drawing, size, false);
    const Layout landscape = layoutOn(drawing, size, true);
    const Layout &chosen = pages(landscape) <= pages(portrait) ? landscape : portrait;
    if (!(pages(chosen) <= static_cast<double>(maximumTemplatePages))) {
        return refusal(translatable("Template", "The drawing is %1 cm by %2 cm: its template would take %3 pages, "
                                                "more than %4; are the coordinates in centimetres?"),
                       {centimetres(drawing.width, sheet), centimetres(drawing.height, sheet),
                        formatGeneral(shown(pages(chosen)), sheet.decimalSeparator),
                        std::to_string(maximumTemplatePages)});
    }
    drawing.pageWidth = chosen.landscape ? size.height : size.width;
    drawing.pageHeight = chosen.landscape ? size.width : size.height;
    drawing.window = templateWindow(drawing.pageWidth, drawing.pageHeight);
    drawing.rows = static_cast<int>(chosen.rows);
    drawing.columns = static_cast<int>(chosen.columns);
    // The tiles' grid centred over the drawing.
    const double stepX = drawing.window.width - templateOverlap;
    const double stepY = drawing.window.height - templateOverlap;
    const double gridWidth = drawing.columns * stepX + templateOverlap;
    const double gridHeight = drawing.rows * stepY + templateOverlap;
    const double gridLeft = drawing.left - (gridWidth - drawing.width) / 2;
    const double gridTop = drawing.bottom + drawing.height + (gridHeight - drawing.height) / 2;
    for (int r = 0; r < drawing.rows; ++r) {
        for (int c = 0; c < drawing.columns; ++c) {
            drawing.tiles.push_back({tileRowName(r) + std::to_string(c + 1), r, c, gridLeft + c * stepX,
                                     gridTop - r * stepY - drawing.window.height});
        }
    }
    return drawing;
}

} // namespace

Checked<TrussTemplate> templateOf(const BuildSheet &sheet, TemplatePaper paper)
{
    TrussTemplate drawing = drawingOf(sheet);
    if (paper == TemplatePaper::full) {
        drawing.full = true;
        return onePage(std::move(drawing), sheet);
    }
    return tiled(std::move(drawing), sheet, paper);
}

} // namespace trelicas
