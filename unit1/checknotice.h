#pragma once

#include "truss/calculation.h"
#include "truss/numbersettings.h"

#include <QString>

namespace trelicas {

// What the window says under its results about the strands it has just shown: how a
// bridge built with them fares by statics on the real geometry and the published strand
// rule. The one place the window reads the design check and the failure loads for what it
// shows; saving the build sheet reads them again for the sheet.
struct CheckNotice
{
    enum class Kind { none, warning, confirmation, note };
    Kind kind = Kind::none;
    // Rich text, in the user's decimal format. A warning links buildSheetLink to the
    // build sheet, which has the strands that carry the load.
    QString text;
};

inline constexpr char buildSheetLink[] = "#folha-de-montagem";

// A warning when some member has fewer strands than the published rule needs for it, a
// confirmation otherwise; nothing unless exactly one model ran and the check can size it.
// After it, what the load suggests (a note alone where there is no more): zero, upwards,
// or so large it looks typed in grams.
CheckNotice checkNoticeOf(const Calculation &calculation, const NumberSettings &settings);

} // namespace trelicas
