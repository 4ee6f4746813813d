/*
 * Draws strands and total weight against load as a line chart and saves it as a PDF page or a PNG
 * image, chosen by the path's ending. The save function refuses an empty list of points, then
 * hands a drawing function to the atomic writer. The drawing fixes a frame that maps values to
 * page positions, and the axes and the curves both go through that mapping, so they agree. Points
 * must come in order of load, because the first and last set the horizontal range.
 */
#include "sweepplot.h"

#include "atomicfile.h"
#include "reportexport.h"
#include "truss/numberformat.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <span>

namespace trelicas::report {

namespace {

// A round step of 1, 2 or 5 times a power of ten for about `wanted` ticks over `span`.
double tickStep(double span, int wanted)
{
    // With span 45 and 10 wanted, raw is 4.5 and power is 1, so the factor 5 is the first that
    // fits and the step is 5. With span 7, raw is 0.7 and power 0.1; none of the three factors
    // reaches it, so the step is 10 × 0.1 = 1.
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) {
            return factor * power;
        }
    }
    return 10 * power;
}

} // namespace

QString tickText(double tick, std::string_view decimalSeparator)
{
    // Fifteen digits drop the rounding a multiple of the step may carry (3 × 0.1); a zero
    // is never "-0".
    return QString::fromStdString(formatGeneral(tick == 0 ? 0.0 : tick, decimalSeparator));
}

// Returns rising ticks, at least one and no more than `most` when that is positive. Where no round
// multiple can be used, the single tick is `low` itself.
std::vector<double> axisTicks(double low, double high, int most)
{
    std::vector<double> ticks;
    // The negated comparison also catches NaN, and the finite test catches a range whose
    // difference overflows.
    if (!(high > low) || !std::isfinite(high - low) || most < 1) {
        ticks.push_back(low);
        return ticks;
    }
    // Whole multiples of the step, counted by index: adding a step that the values'
    // magnitude swallows would never reach the end.
    double step = tickStep(high - low, most);
    // The rounded step can still give one tick too many, since both ends may be multiples. From 0
    // to 10 with `most` 10 the step is 1, which would make 11 ticks; doubling it to 2 gives 0, 2,
    // 4, 6, 8 and 10.
    for (int doubled = 0; ticks.empty() && doubled < 64 && step > 0 && std::isfinite(step); ++doubled, step *= 2) {
        const double first = std::ceil(low / step);
        const double last = std::floor(high / step);
        // Checked before the conversion to int, so a huge or NaN difference goes on to the next
        // doubling instead of being converted.
        if (!(last - first < most)) {
            continue;
        }
        // Counted by an integer: past 2^53 adding one to the multiple changes nothing.
        const auto count = static_cast<int>(last - first);
        for (int i = 0; i <= count; ++i) {
            const double tick = (first + i) * step;
            // Neighbouring multiples can round to the same double when the values are huge beside
            // the step; the repeat is dropped.
            if (ticks.empty() || tick > ticks.back()) {
                ticks.push_back(tick);
            }
        }
        // No multiple lies in the range: from 0.1 to 0.9 with `most` 1 the step is 1, first is 1
        // and last is 0, so the count is -1 and the loop adds nothing.
        if (ticks.empty()) {
            ticks.push_back(low);
        }
    }
    // Still empty when the step underflowed to zero, for instance, and the loop never ran.
    if (ticks.empty()) {
        ticks.push_back(low);
    }
    return ticks;
}

namespace {

// Where the plot lies on the page and what its axes span.
struct PlotFrame
{
    QRectF plot;
    double x0 = 0;
    double x1 = 1;
    double y0 = 0;
    double y1 = 1;

    QPointF at(double x, double y) const
    {
        // The vertical term is subtracted from the bottom because page coordinates grow downwards.
        // Both ranges must be non-zero, which frameOf sees to.
        return QPointF(plot.left() + (x - x0) / (x1 - x0) * plot.width(),
                       plot.bottom() - (y - y0) / (y1 - y0) * plot.height());
    }
};

// Needs at least one point. The margins leave room for the tick labels, the axis names and the
// heading: an 842 by 595 page gets a plot of 742 by 475.
PlotFrame frameOf(const QRectF &page, const std::vector<SweepPoint> &points)
{
    PlotFrame frame;
    frame.plot = page.adjusted(70, 50, -30, -70);
    frame.x0 = points.front().load;
    frame.x1 = points.back().load;
    for (const SweepPoint &p : points) {
        // y1 starts at 1 and y0 stays 0, so the vertical range has a height even when every value
        // is zero.
        frame.y1 = std::max({frame.y1, p.tableStrands, p.tableWeight, p.checkStrands, p.checkWeight});
    }
    if (!(frame.x1 - frame.x0 > 0) || frame.x0 + (frame.x1 - frame.x0) / 1000 == frame.x0) {
        // One load, or loads too close for the axis: a window around them.
        const double half = std::max(std::fabs(frame.x0) * 0.01, 0.5);
        frame.x0 -= half;
        frame.x1 = points.back().load + half;
    }
    return frame;
}

void paintAxes(QPainter &painter, const QRectF &page, const PlotFrame &frame, std::string_view decimalSeparator)
{
    const QRectF &plot = frame.plot;
    QFont font = painter.font();
    for (const double x : axisTicks(frame.x0, frame.x1, 10)) {
        painter.drawLine(frame.at(x, frame.y0), frame.at(x, frame.y0) + QPointF(0, 4));
        painter.drawText(QRectF(frame.at(x, frame.y0).x() - 40, plot.bottom() + 6, 80, 14), Qt::AlignHCenter,
                         tickText(x, decimalSeparator));
    }
    for (const double y : axisTicks(frame.y0, frame.y1, 10)) {
        painter.drawLine(frame.at(frame.x0, y), frame.at(frame.x0, y) - QPointF(4, 0));
        painter.drawText(QRectF(plot.left() - 66, frame.at(frame.x0, y).y() - 7, 60, 14), Qt::AlignRight,
                         tickText(y, decimalSeparator));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 26, plot.width(), 16), Qt::AlignHCenter,
                     QCoreApplication::translate("SweepPlot", "Load (kg)"));
    // The origin moves to the middle of the left edge before the turn, so the text box centred on
    // it reads upwards beside the plot. Restoring brings back the upright coordinates for the
    // heading.
    painter.save();
    painter.translate(page.left() + 14, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-120, -8, 240, 16), Qt::AlignHCenter,
                     QCoreApplication::translate("SweepPlot", "Strands / total weight (g)"));
    painter.restore();
    font.setPointSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(plot.left(), page.top() + 14, plot.width(), 20), Qt::AlignHCenter,
                     QCoreApplication::translate("SweepPlot", "Strands and total weight by load"));
}

struct Series
{
    // A pointer to member lets one loop in paintSeries draw any of the quantities.
    double SweepPoint::*value;
    QColor colour;
    Qt::PenStyle style;
    const char *name;
};

// Colour tells the source, blue for the table and red for the check; the line style tells the
// quantity, solid for strands and dashed for weight. The names are only marked for translation
// here and are translated when painted.
constexpr Series modelSeries[] = {
    {&SweepPoint::tableStrands, QColor(30, 80, 200), Qt::SolidLine,
     QT_TRANSLATE_NOOP("SweepPlot", "Strands by the table")},
    {&SweepPoint::checkStrands, QColor(200, 30, 30), Qt::SolidLine,
     QT_TRANSLATE_NOOP("SweepPlot", "Strands by the check")},
    {&SweepPoint::tableWeight, QColor(30, 80, 200), Qt::DashLine,
     QT_TRANSLATE_NOOP("SweepPlot", "Total weight by the table (g)")},
    {&SweepPoint::checkWeight, QColor(200, 30, 30), Qt::DashLine,
     QT_TRANSLATE_NOOP("SweepPlot", "Total weight by the check (g)")},
};
// A team truss has no table: only the published rule's strands.
constexpr Series teamSeries[] = {
    {&SweepPoint::checkStrands, QColor(200, 30, 30), Qt::SolidLine,
     QT_TRANSLATE_NOOP("SweepPlot", "Strands by the published rule")},
    {&SweepPoint::checkWeight, QColor(200, 30, 30), Qt::DashLine,
     QT_TRANSLATE_NOOP("SweepPlot", "Total weight by the published rule (g)")},
};

void paintSeries(QPainter &painter, const PlotFrame &frame, const std::vector<SweepPoint> &points, bool hasTable)
{
    const std::span<const Series> shown =
        hasTable ? std::span<const Series>(modelSeries) : std::span<const Series>(teamSeries);
    // paintAxes leaves the painter with the bold 11-point heading font, so the legend sets its
    // own.
    QFont font = painter.font();
    font.setPointSize(9);
    font.setBold(false);
    painter.setFont(font);
    double legendY = frame.plot.top() + 8;
    for (const Series &s : shown) {
        painter.setPen(QPen(s.colour, 1.5, s.style));
        // One point makes no line, so it is shown as a dot of radius 3.
        if (points.size() == 1) {
            painter.setBrush(s.colour);
            painter.drawEllipse(frame.at(points.front().load, points.front().*s.value), 3, 3);
        } else {
            QPainterPath path(frame.at(points.front().load, points.front().*s.value));
            for (const SweepPoint &p : points) {
                path.lineTo(frame.at(p.load, p.*s.value));
            }
            painter.drawPath(path);
        }
        painter.setBrush(Qt::NoBrush);
        // The legend sample is drawn while the series pen is still set; the pen turns black only
        // for the label.
        painter.drawLine(QPointF(frame.plot.left() + 10, legendY + 6), QPointF(frame.plot.left() + 40, legendY + 6));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(frame.plot.left() + 46, legendY + 10),
                         QCoreApplication::translate("SweepPlot", s.name));
        legendY += 15;
    }
}

void paintPlot(QPainter &painter, const QRectF &page, const std::vector<SweepPoint> &points, bool hasTable,
               std::string_view decimalSeparator)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // A new QImage holds undefined pixels, so the background is filled before anything else is
    // drawn.
    painter.fillRect(page, Qt::white);
    const PlotFrame frame = frameOf(page, points);
    QFont font = reportFont(ReportFont::report, FontUse::page);
    font.setPointSize(9);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame.plot);
    paintAxes(painter, page, frame, decimalSeparator);
    paintSeries(painter, frame, points, hasTable);
}

QByteArray plotBytes(const QString &path, const std::vector<SweepPoint> &points, bool hasTable,
                     std::string_view decimalSeparator)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Any ending other than .pdf, in either case, gives a PNG.
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter writer(&buffer);
        writer.setCreator(creatorText());
        writer.setResolution(72);
        // At 72 dots per inch one unit is one point, so landscape A4 without margins is the 842 by
        // 595 rectangle painted below.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QPainter painter(&writer);
        paintPlot(painter, QRectF(0, 0, 842, 595), points, hasTable, decimalSeparator);
    } else {
        // The inner block ends the painter before the image is encoded.
        QImage image(1200, 800, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            paintPlot(painter, QRectF(image.rect()), points, hasTable, decimalSeparator);
        }
        image.save(&buffer, "PNG");
    }
    return bytes;
}

} // namespace

std::optional<WriteFailure> saveSweepPlot(const QString &path, const std::vector<SweepPoint> &points, bool hasTable,
                                          std::string_view decimalSeparator)
{
    QSaveFile file(path);
    // Refused here because frameOf reads the first and last points; the save file has not been
    // opened yet.
    if (points.empty()) {
        return WriteFailure{QStringLiteral("Unable to create file \"%1\"").arg(path), QString()};
    }
    return replaceAtomically(file, [&] { return plotBytes(path, points, hasTable, decimalSeparator); });
}

std::optional<QString> exportSweepPlot(const QString &path, const std::vector<SweepPoint> &points, bool hasTable,
                                       std::string_view decimalSeparator)
{
    if (auto failure = saveSweepPlot(path, points, hasTable, decimalSeparator)) {
        return std::move(failure->message);
    }
    return std::nullopt;
}

} // namespace trelicas::report
