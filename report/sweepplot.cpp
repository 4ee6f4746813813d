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

namespace trelicas::report {

namespace {

// A round step for about `wanted` ticks over `span`.
double tickStep(double span, int wanted)
{
    const double raw = std::max(span, 1e-9) / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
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

void paintPlot(QPainter &painter, const QRectF &page, const std::vector<SweepPoint> &points)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(page, Qt::white);
    const QRectF plot = page.adjusted(70, 50, -30, -70);
    double x0 = points.front().load, x1 = points.back().load, y0 = 0, y1 = 1;
    for (const SweepPoint &p : points) {
        y1 = std::max({y1, p.tableStrands, p.tableWeight, p.checkStrands, p.checkWeight});
    }
    if (x1 <= x0) {
        x1 = x0 + 1;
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
    const double xStep = tickStep(x1 - x0, 8);
    for (double x = std::ceil(x0 / xStep) * xStep; x <= x1 + 1e-9; x += xStep) {
        painter.drawLine(at(x, y0), at(x, y0) + QPointF(0, 4));
        painter.drawText(QRectF(at(x, y0).x() - 40, plot.bottom() + 6, 80, 14), Qt::AlignHCenter, number(x));
    }
    const double yStep = tickStep(y1 - y0, 8);
    for (double y = 0; y <= y1 + 1e-9; y += yStep) {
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
    const Series series[] = {
        {&SweepPoint::tableStrands, QColor(30, 80, 200), Qt::SolidLine, "Fios pela tabela"},
        {&SweepPoint::checkStrands, QColor(200, 30, 30), Qt::SolidLine, "Fios pela verificação"},
        {&SweepPoint::tableWeight, QColor(30, 80, 200), Qt::DashLine, "Peso total pela tabela (g)"},
        {&SweepPoint::checkWeight, QColor(200, 30, 30), Qt::DashLine, "Peso total pela verificação (g)"},
    };
    font.setPointSize(9);
    font.setBold(false);
    painter.setFont(font);
    double legendY = plot.top() + 8;
    for (const Series &s : series) {
        QPainterPath path(at(points.front().load, points.front().*s.value));
        for (const SweepPoint &p : points) {
            path.lineTo(at(p.load, p.*s.value));
        }
        painter.setPen(QPen(s.colour, 1.5, s.style));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.drawLine(QPointF(plot.left() + 10, legendY + 6), QPointF(plot.left() + 40, legendY + 6));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(plot.left() + 46, legendY + 10), QString::fromUtf8(s.name));
        legendY += 15;
    }
}

QByteArray plotBytes(const QString &path, const std::vector<SweepPoint> &points)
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
        paintPlot(painter, QRectF(0, 0, 842, 595), points);
    } else {
        QImage image(1200, 800, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            paintPlot(painter, QRectF(image.rect()), points);
        }
        image.save(&buffer, "PNG");
    }
    return bytes;
}

} // namespace

std::optional<QString> exportSweepPlot(const QString &path, const std::vector<SweepPoint> &points)
{
    QSaveFile file(path);
    if (points.empty()) {
        return QStringLiteral("Unable to create file \"%1\"").arg(path);
    }
    return writeAtomically(file, [&] { return plotBytes(path, points); });
}

} // namespace trelicas::report
