#include "sweepplot.h"

#include "atomicfile.h"
#include "reportexport.h"

#include <QBuffer>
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
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) {
            return factor * power;
        }
    }
    return 10 * power;
}

QString number(double value)
{
    return QString::number(value, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

std::vector<double> axisTicks(double low, double high, int most)
{
    std::vector<double> ticks;
    if (!(high > low) || !std::isfinite(high - low) || most < 1) {
        ticks.push_back(low);
        return ticks;
    }
    // Whole multiples of the step, counted by index: adding a step that the values'
    // magnitude swallows would never reach the end.
    double step = tickStep(high - low, most);
    for (int doubled = 0; ticks.empty() && doubled < 64 && step > 0 && std::isfinite(step); ++doubled, step *= 2) {
        const double first = std::ceil(low / step);
        const double last = std::floor(high / step);
        if (!(last - first < most)) {
            continue;
        }
        // Counted by an integer: past 2^53 adding one to the multiple changes nothing.
        const auto count = static_cast<int>(last - first);
        for (int i = 0; i <= count; ++i) {
            const double tick = (first + i) * step;
            if (ticks.empty() || tick > ticks.back()) {
                ticks.push_back(tick);
            }
        }
        if (ticks.empty()) {
            ticks.push_back(low);
        }
    }
    if (ticks.empty()) {
        ticks.push_back(low);
    }
    return ticks;
}

namespace {

void paintPlot(QPainter &painter, const QRectF &page, const std::vector<SweepPoint> &points, bool hasTable)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(page, Qt::white);
    const QRectF plot = page.adjusted(70, 50, -30, -70);
    double x0 = points.front().load, x1 = points.back().load, y0 = 0, y1 = 1;
    for (const SweepPoint &p : points) {
        y1 = std::max({y1, p.tableStrands, p.tableWeight, p.checkStrands, p.checkWeight});
    }
    if (!(x1 - x0 > 0) || x0 + (x1 - x0) / 1000 == x0) {
        // One load, or loads too close for the axis: a window around them.
        const double half = std::max(std::fabs(x0) * 0.01, 0.5);
        x0 -= half;
        x1 = points.back().load + half;
    }
    const auto at = [&](double x, double y) {
        return QPointF(plot.left() + (x - x0) / (x1 - x0) * plot.width(),
                       plot.bottom() - (y - y0) / (y1 - y0) * plot.height());
    };
    QFont font = reportFont(ReportFont::report, FontUse::page);
    font.setPointSize(9);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(plot);
    for (const double x : axisTicks(x0, x1, 10)) {
        painter.drawLine(at(x, y0), at(x, y0) + QPointF(0, 4));
        painter.drawText(QRectF(at(x, y0).x() - 40, plot.bottom() + 6, 80, 14), Qt::AlignHCenter, number(x));
    }
    for (const double y : axisTicks(y0, y1, 10)) {
        painter.drawLine(at(x0, y), at(x0, y) - QPointF(4, 0));
        painter.drawText(QRectF(plot.left() - 66, at(x0, y).y() - 7, 60, 14), Qt::AlignRight, number(y));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 26, plot.width(), 16), Qt::AlignHCenter,
                     QStringLiteral("Carga (kg)"));
    painter.save();
    painter.translate(page.left() + 14, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-120, -8, 240, 16), Qt::AlignHCenter, QStringLiteral("Fios / peso total (g)"));
    painter.restore();
    font.setPointSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(plot.left(), page.top() + 14, plot.width(), 20), Qt::AlignHCenter,
                     QStringLiteral("Fios e peso total pela carga"));

    struct Series
    {
        double SweepPoint::*value;
        QColor colour;
        Qt::PenStyle style;
        const char *name;
    };
    const Series modelSeries[] = {
        {&SweepPoint::tableStrands, QColor(30, 80, 200), Qt::SolidLine, "Fios pela tabela"},
        {&SweepPoint::checkStrands, QColor(200, 30, 30), Qt::SolidLine, "Fios pela verificação"},
        {&SweepPoint::tableWeight, QColor(30, 80, 200), Qt::DashLine, "Peso total pela tabela (g)"},
        {&SweepPoint::checkWeight, QColor(200, 30, 30), Qt::DashLine, "Peso total pela verificação (g)"},
    };
    // A team truss has no table: only the published rule's strands.
    const Series teamSeries[] = {
        {&SweepPoint::checkStrands, QColor(200, 30, 30), Qt::SolidLine, "Fios pela regra publicada"},
        {&SweepPoint::checkWeight, QColor(200, 30, 30), Qt::DashLine, "Peso total pela regra publicada (g)"},
    };
    const std::span<const Series> shown =
        hasTable ? std::span<const Series>(modelSeries) : std::span<const Series>(teamSeries);
    font.setPointSize(9);
    font.setBold(false);
    painter.setFont(font);
    double legendY = plot.top() + 8;
    for (const Series &s : shown) {
        painter.setPen(QPen(s.colour, 1.5, s.style));
        if (points.size() == 1) {
            painter.setBrush(s.colour);
            painter.drawEllipse(at(points.front().load, points.front().*s.value), 3, 3);
        } else {
            QPainterPath path(at(points.front().load, points.front().*s.value));
            for (const SweepPoint &p : points) {
                path.lineTo(at(p.load, p.*s.value));
            }
            painter.drawPath(path);
        }
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(plot.left() + 10, legendY + 6), QPointF(plot.left() + 40, legendY + 6));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(plot.left() + 46, legendY + 10), QString::fromUtf8(s.name));
        legendY += 15;
    }
}

QByteArray plotBytes(const QString &path, const std::vector<SweepPoint> &points, bool hasTable)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter writer(&buffer);
        writer.setCreator(creatorText());
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QPainter painter(&writer);
        paintPlot(painter, QRectF(0, 0, 842, 595), points, hasTable);
    } else {
        QImage image(1200, 800, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            paintPlot(painter, QRectF(image.rect()), points, hasTable);
        }
        image.save(&buffer, "PNG");
    }
    return bytes;
}

} // namespace

std::optional<QString> exportSweepPlot(const QString &path, const std::vector<SweepPoint> &points, bool hasTable)
{
    QSaveFile file(path);
    if (points.empty()) {
        return QStringLiteral("Unable to create file \"%1\"").arg(path);
    }
    return writeAtomically(file, [&] { return plotBytes(path, points, hasTable); });
}

} // namespace trelicas::report
