#pragma once

#include "checked.h"
#include "numbersettings.h"

#include <string>
#include <string_view>

namespace trelicas {

inline constexpr long maximumSweepLoads = 100000;

// The loads FROM + i × STEP that do not pass TO (allowing TO a few ulps for the rounding
// of the product), counted arithmetically.
struct SweepRange
{
    double from = 0;
    double to = 0;
    double step = 0;
    long count = 1;

    double loadAt(long i) const { return from + static_cast<double>(i) * step; }
};

// FROM:TO:STEP, each read like the force. Refuses, naming what was typed: another
// shape, a number refused as a force, STEP not above zero or TO below FROM, a STEP too
// small to move FROM or TO, and more than maximumSweepLoads loads. Ends in a bounded
// number of steps for any range.
Checked<SweepRange> readSweepRange(std::string_view text, const NumberSettings &settings);

// The range of FROM, TO and STEP already read; the refusals write numbers with the
// settings' separators.
Checked<SweepRange> sweepRangeOf(double from, double to, double step, std::string_view typed,
                                 const NumberSettings &settings = {});

} // namespace trelicas
