#pragma once

#include "atomicfile.h"
#include "modelpictures.h"
#include "reportpage.h"
#include "truss/calculation.h"

#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string_view>

class QPaintDevice;
class QSaveFile;

namespace trelicas::report {

// The value fields print the five report texts of a calculation (UTF-8); an empty text
// prints nothing.

// A report font as the page writes it (whole points, with a fallback hint) or as the
// window shows it (its height in page units as pixels).
enum class FontUse { page, window };
QFont reportFont(ReportFont which, FontUse use);

// Called after each page element is printed, with the element's name.
using AfterPrint = std::function<void(std::string_view element)>;

// Paints the report page on a device whose resolution is 72 dots per inch: every page
// position (96 per inch) is converted to points (× 72 ÷ 96), and texts are set at whole
// point sizes.
void paintReportPage(QPaintDevice &device, const ReportTexts &values, const ModelPictures &pictures,
                     const AfterPrint &afterPrint = {});

// Writes the one-page PDF report to `path`, replacing any earlier file only once the new
// one is complete: a failure part-way leaves the earlier file exactly as it was and no
// partial file behind. Returns the error text on failure:
// Unable to create file "PATH" (PATH in the system's native form).
[[nodiscard]] std::optional<QString> exportReport(const QString &path, const ReportTexts &values,
                                                  const ModelPictures &pictures, const AfterPrint &afterPrint = {});

// The same with the model pictures decoded for this export alone.
[[nodiscard]] std::optional<QString> exportReport(const QString &path, const ReportTexts &values,
                                                  const AfterPrint &afterPrint = {});

// The same through a save file the caller made for the target (a seam for tests).
[[nodiscard]] std::optional<QString> exportReport(QSaveFile &file, const ReportTexts &values,
                                                  const ModelPictures &pictures, const AfterPrint &afterPrint = {});
[[nodiscard]] std::optional<QString> exportReport(QSaveFile &file, const ReportTexts &values,
                                                  const AfterPrint &afterPrint = {});

// The same, with the system's reason beside the refusal's text, for a message that has room.
[[nodiscard]] std::optional<WriteFailure> saveReport(const QString &path, const ReportTexts &values);

// The whole report as PDF bytes.
QByteArray reportPdf(const ReportTexts &values, const ModelPictures &pictures, const AfterPrint &afterPrint = {});

// The creator entry of the document information.
QString creatorText();

} // namespace trelicas::report
