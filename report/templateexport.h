#pragma once

#include "atomicfile.h"
#include "truss/template.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace trelicas::report {

// The full-size template as a PDF in the reader's language, 1 mm of the drawing 1 mm on
// the paper when printed at actual size. Tiled, its first page is the assembly map; each
// tile has its reference, registration marks at the window's corners and dashed lines
// where its neighbours overlap it. Every page carries the 10 cm scale bar and the words
// to print it at actual size.
QByteArray templatePdf(const TrussTemplate &drawing);

// Writes it to `path` the way the report is written (see replaceAtomically).
[[nodiscard]] std::optional<WriteFailure> saveTemplate(const QString &path, const TrussTemplate &drawing);

// Why the full-size template could not be saved to `path`, in the reader's language:
// the window's and the editor's warning.
QString templateNotSavedText(const QString &path, const QString &reason);

// The same, answering the refusal's text alone.
[[nodiscard]] std::optional<QString> exportTemplate(const QString &path, const TrussTemplate &drawing);

} // namespace trelicas::report
