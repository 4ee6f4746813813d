#pragma once

#include "numbersettings.h"
#include "rejections.h"
#include "trussanalysis.h"

#include <string>

namespace trelicas {

// A plausibility note as a student reads it, on the sheet, in the editor's panel and in
// trelicas-calc's notes alike: the span in the decimal separator, the most strands a
// student would bundle grouped by the thousands separator (none groups by default).
std::string plausibilityNoteText(const PlaneTruss &truss, const PlausibilityNote &note,
                                 const NumberSettings &numbers = {".", ""}, SheetTranslator translate = nullptr);

} // namespace trelicas
