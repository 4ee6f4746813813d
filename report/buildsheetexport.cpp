#include "buildsheetexport.h"

#include "atomicfile.h"
#include "reportexport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace trelicas::report {

namespace {

// Points on an A4 page.
constexpr double pageWidth = 595;
constexpr double margin = 40;

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QFont sheetFont(ReportFont face, int points, bool bold = false)
{
    QFont font = reportFont(face, FontUse::page);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// The truss to scale in `area`, y upwards, with node letters; line widths from 0.6 to
// 4 points by strands.
void paintTruss(QPainter &painter, const BuildSheet &sheet, const QRectF &area)
{
    double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
    for (const SheetNode &node : sheet.nodes) {
        left = std::min(left, node.x);
        right = std::max(right, node.x);
        bottom = std::min(bottom, node.y);
        top = std::max(top, node.y);
    }
    const double scale =
        std::min(area.width() / std::max(right - left, 1.0), area.height() / std::max(top - bottom, 1.0));
    const auto at = [&](const SheetNode &node) {
        return QPointF(area.left() + (node.x - left) * scale, area.bottom() - (node.y - bottom) * scale);
    };
    long long most = 1;
    for (const SheetMember &member : sheet.members) {
        most = std::max(most, member.strands);
    }
    for (const SheetMember &member : sheet.members) {
        const double width =
            0.6 + 3.4 * static_cast<double>(member.strands - 1) / static_cast<double>(std::max(most - 1, 1LL));
        painter.setPen(QPen(member.fewerByTheTable ? QColor(200, 30, 30) : QColor(40, 40, 40), width, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(at(sheet.nodes.at(static_cast<std::size_t>(member.from))),
                         at(sheet.nodes.at(static_cast<std::size_t>(member.to))));
    }
    painter.setFont(sheetFont(ReportFont::report, 9, true));
    for (const SheetNode &node : sheet.nodes) {
        const QPointF point = at(node);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(point, 6, 6);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(point.x() - 6, point.y() - 6, 12, 12), Qt::AlignCenter, text(node.name));
    }
}

void paintSheet(QPaintDevice &device, const BuildSheet &sheet)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    double y = margin;
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(ReportFont::title, 16, true));
    painter.drawText(QRectF(margin, y, pageWidth - 2 * margin, 22), Qt::AlignLeft, text(sheet.title));
    y += 30;

    paintTruss(painter, sheet, QRectF(margin + 20, y + 10, pageWidth - 2 * margin - 40, 150));
    y += 200;

    // The table: one row per member.
    const double columns[] = {margin,       margin + 50,  margin + 125, margin + 215,
                              margin + 290, margin + 385, margin + 460};
    const char *headers[] = {
        "Barra", "Compr. (cm)", "Esforço tabela", "Fios tabela", "Esforço estática", "Fios estática", ""};
    painter.setFont(sheetFont(ReportFont::report, 9, true));
    for (std::size_t c = 0; c < std::size(headers); ++c) {
        painter.drawText(QPointF(columns[c], y), QString::fromUtf8(headers[c]));
    }
    y += 4;
    painter.drawLine(QPointF(margin, y), QPointF(pageWidth - margin, y));
    y += 13;
    painter.setFont(sheetFont(ReportFont::report, 9));
    for (const SheetMember &member : sheet.members) {
        const std::string cells[] = {member.name,
                                     member.length,
                                     member.tableForce,
                                     member.tableStrands,
                                     member.checkForce,
                                     member.checkStrands,
                                     member.fewerByTheTable ? "faltam fios" : ""};
        for (std::size_t c = 0; c < std::size(cells); ++c) {
            painter.drawText(QPointF(columns[c], y), text(cells[c]));
        }
        y += 13;
    }
    y += 10;

    painter.setFont(sheetFont(ReportFont::report, 10));
    std::vector<std::string> lines;
    if (!sheet.tableTotals.empty()) {
        lines.push_back("Total pela tabela: " + sheet.tableTotals);
    }
    lines.push_back("Total pela verificação: " + sheet.checkTotals);
    if (!sheet.tableFailure.empty()) {
        lines.push_back("Carga de ruptura prevista pela tabela: " + sheet.tableFailure);
    }
    lines.push_back("Carga de ruptura prevista pela verificação: " + sheet.checkFailure);
    for (const std::string &line : lines) {
        painter.drawText(QPointF(margin, y), text(line));
        y += 15;
    }
    y += 10;
    painter.setFont(sheetFont(ReportFont::report, 9));
    const QString note = QStringLiteral(
        "O que as colunas dizem. A tabela dimensiona cada barra pela regra fixa do modelo e trata toda barra "
        "comprimida como se tivesse 27,5 cm. A verificação calcula os esforços pela estática (equilíbrio de cada nó) "
        "na geometria real do modelo, em centímetros, e dimensiona as barras comprimidas com o próprio comprimento, "
        "pela regra publicada n = √(N·l² / (E'·r⁴)), E' = 279056, r = 0,09 cm; na tração, 4,267 kg por fio. Uma barra "
        "mais longa que 27,5 cm flamba antes e precisa de mais fios (marcadas \"faltam fios\" e em vermelho no "
        "desenho). As cargas de ruptura valem para a ponte montada com os fios da tabela.");
    painter.drawText(QRectF(margin, y, pageWidth - 2 * margin, 200), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     note);
}

} // namespace

QByteArray buildSheetPdf(const BuildSheet &sheet)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(creatorText());
        writer.setTitle(QString::fromStdString(sheet.title));
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        paintSheet(writer, sheet);
    }
    return pdf;
}

std::optional<QString> exportBuildSheet(const QString &path, const BuildSheet &sheet)
{
    QSaveFile file(path);
    return writeAtomically(file, [&] { return buildSheetPdf(sheet); });
}

} // namespace trelicas::report
