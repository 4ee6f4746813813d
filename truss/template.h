#pragma once

#include "buildsheet.h"
#include "checked.h"

#include <cstddef>
#include <string>
#include <vector>

namespace trelicas {

// The truss at full size, for laying the strands on and gluing the joints: the drawing in
// millimetres (x to the right, y up, 1 cm of the truss is 10 mm) and how it falls on
// pages. Tiles of one paper size overlap by templateOverlap; "full" is one page the size
// of the drawing and its margins.
enum class TemplatePaper { a4, a3, letter, full };

struct PaperSize
{
    double width;  // mm, portrait
    double height; // mm
};
PaperSize paperSizeOf(TemplatePaper paper);

inline constexpr double templateOverlap = 10;   // mm each tile shares with its neighbour
inline constexpr double templateMargin = 10;    // mm from the paper's edge, where printers cannot reach
inline constexpr double templateHeader = 14;    // mm of the title and the tile's reference
inline constexpr double templateFooter = 20;    // mm of the scale bar
inline constexpr double templateScaleBar = 100; // mm, the 10 cm bar on every page
inline constexpr std::size_t maximumTemplatePages = 1000;
inline constexpr double maximumTemplatePage = 5080; // mm: 200 in, the largest page PDF readers take

struct TemplateNode
{
    std::string name;
    double x;      // mm
    double y;      // mm
    double radius; // mm, the joint's circle: round the widest bundle meeting there
};

struct TemplateMember
{
    std::string name; // "A–D"
    int from;
    int to;
    long long strands;
    double width;  // mm, across the bundle of its strands
    double length; // mm, node centre to node centre
};

// Where a page shows the drawing: the window's left, top (from the page's top), width and
// height, in mm on the paper.
struct PageWindow
{
    double left;
    double top;
    double width;
    double height;
};

// One page of the drawing: the part of it in its window, and its reference ("B3": row B
// from the top, column 3 from the left).
struct TemplateTile
{
    std::string reference;
    int row;
    int column;
    double left;   // mm in the drawing, what the window's left edge shows
    double bottom; // mm in the drawing, what its bottom edge shows
};

struct TrussTemplate
{
    std::string title; // the truss's name
    std::string load;  // kg, a magnitude
    bool full = false;
    double pageWidth = 0; // mm, as the page is turned
    double pageHeight = 0;
    PageWindow window{};
    // The drawing's extent (mm): the nodes with room for circles, names, supports and load.
    double left = 0;
    double bottom = 0;
    double width = 0;
    double height = 0;
    int rows = 1;
    int columns = 1;
    std::vector<TemplateTile> tiles; // row by row, from the top left
    std::vector<TemplateNode> nodes;
    std::vector<TemplateMember> members;
    int pin = 0;
    int roller = 0;
    int loadNode = 0;
    bool upward = false;
};

// Across a bundle of `strands` strands of `radius` cm, packed hexagonally (mm).
double bundleWidth(long long strands, double radius);

// The page's window for the drawing, inside the margins and between header and footer.
PageWindow templateWindow(double pageWidth, double pageHeight);

// "A", "B", …, "Z", "AA", … for row 0, 1, …
std::string tileRowName(int row);

// The template of the sheet's truss on `paper`, tiles turned whichever way needs fewer
// pages. Refuses a drawing that would need more than maximumTemplatePages tiles, or for
// "full" a page past maximumTemplatePage, giving the drawing's size.
Checked<TrussTemplate> templateOf(const BuildSheet &sheet, TemplatePaper paper);

} // namespace trelicas
