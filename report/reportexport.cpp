#include "reportexport.h"

#include "atomicfile.h"
#include "reportpage.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace trelicas::report {

namespace {

constexpr double pointsPerUnit = 72.0 / 96.0;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void paintText(QPainter &painter, const ReportElement &element, const QString &text)
{
    if (text.isEmpty()) {
        return;
    }
    const QFont font = reportFont(element.font, FontUse::page);
    painter.setFont(font);
    // The box is the text plus one space wide; the text starts half a space (in whole
    // page units, rounded down) in from its left edge.
    const double spaceInUnits =
        QFontMetricsF(font, painter.device()).horizontalAdvance(QLatin1Char(' ')) / pointsPerUnit;
    const double left = (element.box.left + std::floor(spaceInUnits / 2)) * pointsPerUnit;
    const double top = element.box.top * pointsPerUnit;
    painter.drawText(QRectF(left, top, 10000, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void paintPicture(QPainter &painter, const ReportElement &element, const QImage &picture)
{
    // One picture pixel per page unit, clipped to the box.
    const QImage shown =
        picture.copy(0, 0, std::min(picture.width(), element.box.width), std::min(picture.height(), element.box.height))
            .convertToFormat(QImage::Format_RGB32);
    painter.drawImage(QRectF(element.box.left * pointsPerUnit, element.box.top * pointsPerUnit,
                             shown.width() * pointsPerUnit, shown.height() * pointsPerUnit),
                      shown);
}

// The document information holds the creator and the creation date only. Qt's writer
// adds an empty title and its own producer; they are blanked to spaces of the same
// length, so every offset of the file stays true.
void keepOnlyOurInformation(QByteArray &pdf)
{
    const qsizetype start = pdf.indexOf("1 0 obj\n<<\n");
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(">>", start);
    if (end < 0) {
        return;
    }
    for (const char *key : {"/Title ", "/Producer "}) {
        const qsizetype at = pdf.indexOf(key, start);
        const qsizetype lineEnd = at < 0 ? -1 : pdf.indexOf('\n', at);
        if (at >= 0 && lineEnd >= 0 && lineEnd < end) {
            pdf.replace(at, lineEnd - at, QByteArray(lineEnd - at, ' '));
        }
    }
}

} // namespace

QFont reportFont(ReportFont which, FontUse use)
{
    const FontSpec face = fontSpec(which);
    QFont font(fromUtf8(face.family));
    if (use == FontUse::page) {
        font.setStyleHint(which == ReportFont::report ? QFont::SansSerif : QFont::Serif);
        font.setPointSize(face.points);
        // The page's own widths, not widths rounded to the writer's pixels (which a fully
        // hinting font engine, as on Windows, would do): a space then measures the same
        // everywhere, and so does every text's start.
        font.setHintingPreference(QFont::PreferNoHinting);
    } else {
        font.setPixelSize(face.height);
    }
    font.setBold(face.bold);
    return font;
}

QString creatorText()
{
    return QStringLiteral("Treliças de Macarrão " TRELICAS_VERSION);
}

void paintReportPage(QPaintDevice &device, const ReportTexts &values, const ModelPictures &pictures,
                     const AfterPrint &afterPrint)
{
    QPainter painter(&device);
    painter.setPen(Qt::black);
    for (const ReportElement &element : pageElements) {
        switch (element.kind) {
        case ElementKind::picture:
            paintPicture(painter, element, pictures.at(element.content));
            break;
        case ElementKind::fixedText:
            paintText(painter, element, fromUtf8(element.content));
            break;
        case ElementKind::valueField:
            paintText(painter, element, fromUtf8(values[static_cast<std::size_t>(element.valueIndex)]));
            break;
        }
        if (afterPrint) {
            afterPrint(element.name);
        }
    }
}

QByteArray reportPdf(const ReportTexts &values, const ModelPictures &pictures, const AfterPrint &afterPrint)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(creatorText());
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        paintReportPage(writer, values, pictures, afterPrint);
    }
    keepOnlyOurInformation(pdf);
    return pdf;
}

std::optional<QString> exportReport(QSaveFile &file, const ReportTexts &values, const ModelPictures &pictures,
                                    const AfterPrint &afterPrint)
{
    return writeAtomically(file, [&] { return reportPdf(values, pictures, afterPrint); });
}

std::optional<QString> exportReport(const QString &path, const ReportTexts &values, const ModelPictures &pictures,
                                    const AfterPrint &afterPrint)
{
    QSaveFile file(path);
    return exportReport(file, values, pictures, afterPrint);
}

std::optional<QString> exportReport(QSaveFile &file, const ReportTexts &values, const AfterPrint &afterPrint)
{
    return exportReport(file, values, ModelPictures(), afterPrint);
}

std::optional<QString> exportReport(const QString &path, const ReportTexts &values, const AfterPrint &afterPrint)
{
    return exportReport(path, values, ModelPictures(), afterPrint);
}

std::optional<WriteFailure> saveReport(const QString &path, const ReportTexts &values)
{
    QSaveFile file(path);
    const ModelPictures pictures;
    return replaceAtomically(file, [&] { return reportPdf(values, pictures); });
}

} // namespace trelicas::report
