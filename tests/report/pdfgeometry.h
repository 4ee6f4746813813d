#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace trelicas::testing {

// What a PDF page paints, read back from its content stream with every transformation
// applied: in points, from the page's bottom left, y up, as a PDF reader places it.
struct PdfStroke
{
    QPointF from;
    QPointF to;
    double width = 0; // points
};

struct PdfPageGeometry
{
    double width = 0; // the media box, points
    double height = 0;
    std::vector<PdfStroke> strokes; // every straight segment stroked
    std::vector<QRectF> fills;      // the bounds of every path filled
    std::vector<QRectF> clips;      // the bounds of every clipping path
};

// Every page in order; empty when the file is not a PDF this reader follows (an
// uncompressed or Flate content stream per page, as Qt's PDF writer makes them).
std::vector<PdfPageGeometry> readPdfGeometry(const QString &path);

inline constexpr double pointsPerMm = 72 / 25.4;

} // namespace trelicas::testing
