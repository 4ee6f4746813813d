#pragma once

#include "atomicfile.h"
#include "truss/buildsheet.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace trelicas::report {

// The build sheet as an A4 PDF in the reader's language, with the report's fonts at whole
// point sizes: the title, the truss drawn to scale with its node letters and lines graded
// by strands, one table row per member (more pages where one is not enough), the totals,
// what each bridge holds, the plausibility notes and a note on
// what the two columns mean.
QByteArray buildSheetPdf(const BuildSheet &sheet);

// Writes it to `path` the way the report is written (see replaceAtomically).
[[nodiscard]] std::optional<WriteFailure> saveBuildSheet(const QString &path, const BuildSheet &sheet);

// Why the build sheet could not be saved to `path`, in the reader's language: the
// window's and the editor's warning.
QString sheetNotSavedText(const QString &path, const QString &reason);

// The same, answering the refusal's text alone.
[[nodiscard]] std::optional<QString> exportBuildSheet(const QString &path, const BuildSheet &sheet);

} // namespace trelicas::report
