#pragma once

#include "truss/checked.h"
#include "truss/numbersettings.h"

#include <QString>

namespace trelicas {

// At most this many loads in one sweep.
constexpr long maximumSweepLoads = 100000;

// The loads FROM + i × STEP up to TO, in kg.
struct SweepRange
{
    double from = 0;
    double to = 0;
    double step = 0;
};

// The loads FROM + i × STEP that do not pass TO, allowing TO a few ulps for the rounding
// of the product. Only for ranges of a sane number of steps.
long sweepLoadCount(const SweepRange &range);

// The i-th load of the range.
inline double sweepLoad(const SweepRange &range, long i)
{
    return range.from + static_cast<double>(i) * range.step;
}

// FROM:TO:STEP, each read like the force; STEP above zero, TO not below FROM, and at
// most maximumSweepLoads loads FROM + i × STEP up to TO. A refusal carries its usage text,
// naming what was typed.
Checked<SweepRange> readSweepRange(const QString &text, const NumberSettings &settings);

} // namespace trelicas
