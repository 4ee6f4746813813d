#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string_view>

class QPaintDevice;
class QSaveFile;

namespace trelicas::report {

// The texts of the five value fields: force, steel-bar weight, PVC weight, strand total,
// total weight (RLLabel4, RLLabel9, RLLabel10, RLLabel11, RLLabel12). Empty prints nothing.
using ValueTexts = std::array<QString, 5>;

// Called after each page element is printed, with the element's name.
using AfterPrint = std::function<void(std::string_view element)>;

// Paints the report page on a device whose resolution is 72 dots per inch: every page
// position (96 per inch) is converted to points (× 72 ÷ 96), and texts are set at whole
// point sizes.
void paintReportPage(QPaintDevice &device, const ValueTexts &values, const AfterPrint &afterPrint = {});

// Writes the one-page PDF report to `path`, replacing any earlier file only once the new
// one is complete: a failure part-way leaves the earlier file exactly as it was and no
// partial file behind. Returns the error text on failure:
// Unable to create file "PATH" (PATH in the system's native form).
[[nodiscard]] std::optional<QString> exportReport(const QString &path, const ValueTexts &values,
                                                  const AfterPrint &afterPrint = {});

// The same through a save file the caller made for the target (a seam for tests).
[[nodiscard]] std::optional<QString> exportReport(QSaveFile &file, const ValueTexts &values,
                                                  const AfterPrint &afterPrint = {});

// The whole report as PDF bytes.
QByteArray reportPdf(const ValueTexts &values, const AfterPrint &afterPrint = {});

// The creator entry of the document information.
QString creatorText();

} // namespace trelicas::report
