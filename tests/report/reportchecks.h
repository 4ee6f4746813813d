#pragma once

#include "pdfreader.h"
#include "truss/calculation.h"

namespace trelicas::testing {

// The report page as read back from its PDF, checked against the page's design: one A4
// page, every text element at its place in its font, size and weight, the value fields
// printing `values`. Whoever wrote the file, the window's export or the tool on any system.
void expectEveryTextAtItsPlace(const PdfPage &page, const ReportTexts &values);

// The page's fixed texts, each whole.
void expectFixedTexts(const PdfPage &page);

} // namespace trelicas::testing
