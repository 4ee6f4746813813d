#pragma once

#include "checked.h"
#include "numbersettings.h"

#include <functional>
#include <optional>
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

// One load a sweep takes: the `index`th of its range, `load` = FROM + index × STEP,
// `text` that load written with the reader's decimal separator, and `force` that text
// read back as the force is read, as the window would read it.
struct SweepLoad
{
    long index = 0;
    double load = 0;
    std::string text;
    double force = 0;
};

// Why a sweep stopped: a load's text that does not read back as a force, or the refusal
// of the load's sizing.
struct SweepStop
{
    enum class Kind { unreadLoad, sizing };
    Kind kind;
    Rejection rejection;
};

// Sizes each load of `range` once, in order, each from FROM so that the steps do not add
// up rounding; a load written as the one before it is taken once. Stops at the first
// refusal.
std::optional<SweepStop> sweepEachLoad(const SweepRange &range, const NumberSettings &settings,
                                       const std::function<std::optional<Rejection>(const SweepLoad &)> &size);

} // namespace trelicas
