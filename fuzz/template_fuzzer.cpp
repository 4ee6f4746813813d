// The full-size template of a build sheet made from the fuzz bytes (up to 12 nodes
// anywhere from 1e-300 to 1e300 cm, up to 20 members of 1 to 2^63 - 1 strands of any
// radius, on each paper), against answers found another way: every node's circle lies in
// the drawing, and every member's centre line on a tile; the tiles are the stated grid, in
// order, each reference its row's letters and its column, neighbours sharing exactly the
// overlap, the grid covering the drawing with no row or column to spare, turned whichever
// way needs fewer pages, and never more than the limit; a bundle is at least as wide as
// its strands side by side can be; one full page covers the drawing within the largest
// page. A drawing is refused only where even a generous bound of its size needs more
// pages, or a larger page, than allowed, and with the refusal of its paper's kind.
#include "fuzzbytes.h"
#include "fuzzcommon.h"
#include "truss/template.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using trelicas::fuzzing::check;

namespace {

// The fewest tiles of `window` mm, each sharing the overlap with the next, that cover
// `extent` mm, counted in doubles.
double fewestTiles(double extent, double window)
{
    const double step = window - trelicas::templateOverlap;
    if (!std::isfinite(extent)) {
        return std::numeric_limits<double>::infinity();
    }
    double n = std::max(1.0, std::ceil((extent - trelicas::templateOverlap) / step));
    if (n > 1e6) {
        return n; // far past the limit, whatever its rounding
    }
    while (n > 1 && (n - 1) * step + trelicas::templateOverlap >= extent) {
        n -= 1;
    }
    while (n * step + trelicas::templateOverlap < extent * (1 - 1e-12)) {
        n += 1;
    }
    return n;
}

// The fewest pages of `paper` for a drawing of `width` by `height` mm, either way round.
double fewestPages(double width, double height, trelicas::TemplatePaper paper)
{
    const trelicas::PaperSize size = trelicas::paperSizeOf(paper);
    const auto pagesOn = [&](double pageWidth, double pageHeight) {
        const double windowWidth = pageWidth - 2 * trelicas::templateMargin;
        const double windowHeight =
            pageHeight - 2 * trelicas::templateMargin - trelicas::templateHeader - trelicas::templateFooter;
        return fewestTiles(width, windowWidth) * fewestTiles(height, windowHeight);
    };
    return std::min(pagesOn(size.width, size.height), pagesOn(size.height, size.width));
}

// The row's letters read back: A is row 0, Z row 25, AA row 26.
int rowOf(const std::string &letters)
{
    int row = 0;
    for (const char c : letters) {
        check(c >= 'A' && c <= 'Z');
        row = row * 26 + (c - 'A' + 1);
    }
    return row - 1;
}

bool near(double a, double b, double scale)
{
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b), scale});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    trelicas::fuzzing::Bytes bytes(data, size);
    constexpr trelicas::TemplatePaper papers[] = {trelicas::TemplatePaper::a4, trelicas::TemplatePaper::a3,
                                                  trelicas::TemplatePaper::letter, trelicas::TemplatePaper::full};
    const trelicas::TemplatePaper paper = papers[bytes.next() % 4];
    trelicas::BuildSheet sheet;
    const std::size_t nodeCount = 1 + bytes.next() % 12;
    const double scale = bytes.nextScale();
    for (std::size_t i = 0; i < nodeCount; ++i) {
        const std::uint8_t kind = bytes.next();
        double x = static_cast<std::int8_t>(bytes.next()) * scale;
        double y = static_cast<std::int8_t>(bytes.next()) * scale;
        if (kind == 255) {
            // Any finite coordinates, as a truss file may hold.
            x = bytes.nextDouble();
            y = bytes.nextDouble();
            x = std::isfinite(x) ? x : 0;
            y = std::isfinite(y) ? y : 0;
        }
        sheet.nodes.push_back({"N" + std::to_string(i), {x, y}});
    }
    const std::uint8_t radiusByte = bytes.next();
    sheet.workbench.strandRadius = radiusByte < 128 ? 0.09 : 0.09 * bytes.nextScale();
    const std::size_t memberCount = bytes.next() % 21;
    for (std::size_t i = 0; i < memberCount; ++i) {
        const int from = bytes.next() % static_cast<int>(nodeCount);
        const int to = bytes.next() % static_cast<int>(nodeCount);
        const std::uint8_t strandByte = bytes.next();
        long long strands = 1 + strandByte;
        if (strandByte >= 240) {
            strands = static_cast<long long>(bytes.next64() >> 1);
            strands = std::max(strands, 1LL);
        }
        sheet.members.push_back({"m" + std::to_string(i), from, to, "", "", "", "", "", strands, false});
    }
    sheet.workbench.pin = bytes.next() % static_cast<int>(nodeCount);
    sheet.workbench.roller = bytes.next() % static_cast<int>(nodeCount);
    sheet.workbench.loadNode = bytes.next() % static_cast<int>(nodeCount);
    sheet.upward = bytes.next() % 2 == 1;
    sheet.workbench.trussName = "fuzz";
    sheet.workbench.load = "10.00";

    // Bounds of the drawing's size found another way: the nodes' box with their circles,
    // each at least half the widest bundle meeting there; and the same with generous room
    // for circles' clearance, names, supports and the load's arrow.
    const double diameter = 20 * sheet.workbench.strandRadius; // mm, one strand
    std::vector<double> leastRadius(nodeCount, 0), mostRadius(nodeCount, 10);
    for (const trelicas::SheetMember &member : sheet.members) {
        const double n = static_cast<double>(member.strands);
        // Side by side in a circle they fill at most all of it, and hexagonally at least 0.9.
        const double least = diameter * std::sqrt(n);
        const double most = diameter * std::max(1.0, std::sqrt(n / 0.9));
        for (const int end : {member.from, member.to}) {
            leastRadius[static_cast<std::size_t>(end)] =
                std::max(leastRadius[static_cast<std::size_t>(end)], least / 2);
            mostRadius[static_cast<std::size_t>(end)] =
                std::max(mostRadius[static_cast<std::size_t>(end)], most / 2 + 10);
        }
    }
    double left = std::numeric_limits<double>::infinity(), right = -left, bottom = left, top = -left;
    double widestLeast = 0, widestMost = 10;
    for (std::size_t i = 0; i < nodeCount; ++i) {
        left = std::min(left, 10 * sheet.nodes[i].at.x);
        right = std::max(right, 10 * sheet.nodes[i].at.x);
        bottom = std::min(bottom, 10 * sheet.nodes[i].at.y);
        top = std::max(top, 10 * sheet.nodes[i].at.y);
        widestLeast = std::max(widestLeast, leastRadius[i]);
        widestMost = std::max(widestMost, mostRadius[i]);
    }
    const double leastWidth = right - left + 2 * widestLeast;
    const double leastHeight = top - bottom + 2 * widestLeast;
    const double mostWidth = right - left + 2 * (widestMost + 100);
    const double mostHeight = top - bottom + 2 * (widestMost + 100);

    const trelicas::Checked<trelicas::TrussTemplate> made = trelicas::templateOf(sheet, paper);
    const bool full = paper == trelicas::TemplatePaper::full;
    if (!made.accepted()) {
        const char *source = made.rejection().source;
        check(source != nullptr);
        if (full) {
            check(std::strncmp(source, "The drawing is %1 cm by %2 cm: one page is at most", 50) == 0);
            check(!(mostWidth + 2 * trelicas::templateMargin <= trelicas::maximumTemplatePage &&
                    mostHeight + 2 * trelicas::templateMargin + trelicas::templateHeader + trelicas::templateFooter <=
                        trelicas::maximumTemplatePage));
        } else {
            check(std::strstr(source, "its template would take %3 pages") != nullptr);
            check(!(fewestPages(mostWidth, mostHeight, paper) <= static_cast<double>(trelicas::maximumTemplatePages)));
        }
        return 0;
    }
    const trelicas::TrussTemplate &drawing = made.value();
    check(drawing.full == full && drawing.title == "fuzz" && drawing.load == "10.00");
    check(drawing.pin == sheet.workbench.pin && drawing.roller == sheet.workbench.roller &&
          drawing.loadNode == sheet.workbench.loadNode && drawing.upward == sheet.upward);
    check(std::isfinite(drawing.width) && std::isfinite(drawing.height));
    check(drawing.width >= leastWidth * (1 - 1e-12) && drawing.height >= leastHeight * (1 - 1e-12));
    check(drawing.width <= mostWidth * (1 + 1e-12) && drawing.height <= mostHeight * (1 + 1e-12));
    // The nodes at 10 mm a cm, each circle round its bundles and inside the drawing.
    check(drawing.nodes.size() == nodeCount && drawing.members.size() == memberCount);
    const double extent = std::max(drawing.width, drawing.height);
    for (std::size_t i = 0; i < nodeCount; ++i) {
        const trelicas::TemplateNode &node = drawing.nodes[i];
        check(node.name == sheet.nodes[i].name && node.x == 10 * sheet.nodes[i].at.x &&
              node.y == 10 * sheet.nodes[i].at.y);
        check(node.radius >= leastRadius[i] * (1 - 1e-12) && node.radius <= mostRadius[i]);
        // Far from the origin, to the rounding of the place.
        const double room = 1e-9 * extent + 1e-15 * (std::fabs(node.x) + std::fabs(node.y));
        check(node.x - node.radius >= drawing.left - room);
        check(node.x + node.radius <= drawing.left + drawing.width + room);
        check(node.y - node.radius >= drawing.bottom - room);
        check(node.y + node.radius <= drawing.bottom + drawing.height + room);
    }
    for (std::size_t i = 0; i < memberCount; ++i) {
        const trelicas::TemplateMember &member = drawing.members[i];
        const trelicas::SheetMember &given = sheet.members[i];
        check(member.from == given.from && member.to == given.to && member.strands == given.strands);
        const double n = static_cast<double>(given.strands);
        check(member.width >= diameter * std::sqrt(n) * (1 - 1e-12));
        check(member.width <= diameter * std::max(1.0, std::sqrt(n / 0.9)));
        check(drawing.nodes[static_cast<std::size_t>(member.from)].radius >= member.width / 2);
        check(drawing.nodes[static_cast<std::size_t>(member.to)].radius >= member.width / 2);
    }

    const trelicas::PageWindow &window = drawing.window;
    check(window.left >= trelicas::templateMargin && window.width > trelicas::templateOverlap &&
          window.height > trelicas::templateOverlap);
    check(window.left + window.width <= drawing.pageWidth - trelicas::templateMargin + 1e-9);
    check(window.top >= trelicas::templateMargin + trelicas::templateHeader);
    check(window.top + window.height <=
          drawing.pageHeight - trelicas::templateMargin - trelicas::templateFooter + 1e-9);
    if (full) {
        check(drawing.tiles.size() == 1 && drawing.tiles[0].reference == "A1");
        check(drawing.pageWidth <= trelicas::maximumTemplatePage &&
              drawing.pageHeight <= trelicas::maximumTemplatePage);
        const trelicas::TemplateTile &tile = drawing.tiles[0];
        check(tile.left <= drawing.left + 1e-9 * extent && tile.bottom <= drawing.bottom + 1e-9 * extent);
        check(tile.left + window.width >= drawing.left + drawing.width - 1e-9 * extent);
        check(tile.bottom + window.height >= drawing.bottom + drawing.height - 1e-9 * extent);
    } else {
        const trelicas::PaperSize sheetSize = trelicas::paperSizeOf(paper);
        check((drawing.pageWidth == sheetSize.width && drawing.pageHeight == sheetSize.height) ||
              (drawing.pageWidth == sheetSize.height && drawing.pageHeight == sheetSize.width));
        check(drawing.rows >= 1 && drawing.columns >= 1);
        const double pages = static_cast<double>(drawing.rows) * drawing.columns;
        check(pages <= static_cast<double>(trelicas::maximumTemplatePages) &&
              drawing.tiles.size() == static_cast<std::size_t>(pages));
        // No row or column to spare, and no fewer pages the other way round.
        const double stepX = window.width - trelicas::templateOverlap;
        const double stepY = window.height - trelicas::templateOverlap;
        check(drawing.columns == 1 || (drawing.columns - 1) * stepX + trelicas::templateOverlap < drawing.width);
        check(drawing.rows == 1 || (drawing.rows - 1) * stepY + trelicas::templateOverlap < drawing.height);
        check(pages <= fewestPages(drawing.width, drawing.height, paper));
        check(fewestPages(leastWidth, leastHeight, paper) <= static_cast<double>(trelicas::maximumTemplatePages));
        for (std::size_t i = 0; i < drawing.tiles.size(); ++i) {
            const trelicas::TemplateTile &tile = drawing.tiles[i];
            check(tile.row == static_cast<int>(i) / drawing.columns &&
                  tile.column == static_cast<int>(i) % drawing.columns);
            const std::size_t digits = tile.reference.find_first_of("0123456789");
            check(digits != std::string::npos && digits > 0);
            check(rowOf(tile.reference.substr(0, digits)) == tile.row);
            check(tile.reference.substr(digits) == std::to_string(tile.column + 1));
            // Neighbours share the overlap exactly.
            if (tile.column > 0) {
                const trelicas::TemplateTile &before = drawing.tiles[i - 1];
                // (Far from the origin, to the rounding of the place.)
                check(near(tile.left - before.left, stepX, std::fabs(tile.left)) && tile.bottom == before.bottom);
            }
            if (tile.row > 0) {
                const trelicas::TemplateTile &above = drawing.tiles[i - static_cast<std::size_t>(drawing.columns)];
                check(near(above.bottom - tile.bottom, stepY, std::fabs(tile.bottom)) && tile.left == above.left);
            }
        }
        // The grid covers the drawing.
        const trelicas::TemplateTile &first = drawing.tiles.front();
        const trelicas::TemplateTile &last = drawing.tiles.back();
        const double slack = 1e-6 + 1e-12 * extent + 1e-15 * (std::fabs(drawing.left) + std::fabs(drawing.bottom));
        check(first.left <= drawing.left + slack && last.bottom <= drawing.bottom + slack);
        check(last.left + window.width >= drawing.left + drawing.width - slack);
        check(first.bottom + window.height >= drawing.bottom + drawing.height - slack);
    }
    // Every member's centre line on the tiles: its ends and its middle each on one.
    for (const trelicas::TemplateMember &member : drawing.members) {
        const trelicas::TemplateNode &a = drawing.nodes[static_cast<std::size_t>(member.from)];
        const trelicas::TemplateNode &b = drawing.nodes[static_cast<std::size_t>(member.to)];
        for (const double t : {0.0, 0.5, 1.0}) {
            const double x = a.x + t * (b.x - a.x);
            const double y = a.y + t * (b.y - a.y);
            const double slack = 1e-6 + 1e-12 * extent + 1e-15 * (std::fabs(x) + std::fabs(y));
            check(std::any_of(drawing.tiles.begin(), drawing.tiles.end(), [&](const trelicas::TemplateTile &tile) {
                return x >= tile.left - slack && x <= tile.left + window.width + slack && y >= tile.bottom - slack &&
                       y <= tile.bottom + window.height + slack;
            }));
        }
    }
    return 0;
}
