/*
 * Turns a typed FROM:TO:STEP into a counted range of loads and hands them one by one to a caller's
 * sizing function. readSweepRange splits and reads the text, then sweepRangeOf checks the three
 * numbers and settles the count, which bounds the loop in sweepEachLoad. Refusals travel back as
 * values, and the first one ends the work.
 */
#include "sweep.h"

#include "numberformat.h"
#include "numberreading.h"
#include "rejections.h"

#include <algorithm>
#include <cmath>

namespace trelicas {

Checked<SweepRange> sweepRangeOf(double from, double to, double step, std::string_view typed,
                                 const NumberSettings &settings)
{
    const std::string quoted(typed);
    // Written as !(step > 0) so that a NaN STEP is refused too. A NaN FROM or TO gets past this
    // comparison and is caught by isfinite below.
    if (!(step > 0) || to < from) {
        return refusal(translatable("Sweep", "--sweep '%1' needs STEP above zero and TO not below FROM"), {quoted});
    }
    const Rejection tooMany = refusal(translatable("Sweep", "--sweep '%1' would run more than %2 loads"),
                                      {quoted, formatDecimal(maximumSweepLoads)});
    const double steps = (to - from) / step;
    // Tested as a double because converting an out-of-range value to long is undefined. The
    // quotient counts gaps, one fewer than loads: 100000 gaps would be 100001 loads.
    if (!std::isfinite(steps) || steps >= maximumSweepLoads) {
        return tooMany;
    }
    // At 1e17 neighbouring doubles are 16 apart, so adding a STEP of 1 changes nothing and the
    // sweep would repeat one load.
    if (from + step == from || to - step == to) {
        const std::vector<std::string> arguments{
            quoted, formatGeneral(step, settings.decimalSeparator),
            formatGeneral(from + step == from ? from : to, settings.decimalSeparator)};
        return from + step == from
                   ? refusal(translatable("Sweep", "--sweep '%1' has a STEP of %2, too small to move FROM (%3)"),
                             arguments)
                   : refusal(translatable("Sweep", "--sweep '%1' has a STEP of %2, too small to move TO (%3)"),
                             arguments);
    }
    // For 0:0.3:0.1 the quotient is 2.9999999999999996, giving 3 loads here; 3 × 0.1 is one ulp
    // above 0.3, within the slack, so the second loop below makes it 4.
    SweepRange range{from, to, step, static_cast<long>(std::floor(steps)) + 1};
    // The quotient may be a step off either way; a few ulps of TO (never half a step)
    // absorb the product's rounding. Each correction is one step, and there are at most
    // two; no load passes the largest double.
    const double magnitude = std::fabs(to);
    const double ulp = magnitude - std::nextafter(magnitude, 0.0);
    const double slack = std::min(4 * ulp, step / 2);
    const double limit = std::isfinite(to + slack) ? to + slack : to;
    for (int i = 0; i < 2 && range.count > 1 && !(range.loadAt(range.count - 1) <= limit); ++i) {
        --range.count;
    }
    for (int i = 0; i < 2 && range.loadAt(range.count) <= limit; ++i) {
        ++range.count;
    }
    // Checked again because the correction above can add a load to a count already at the maximum.
    if (range.count > maximumSweepLoads) {
        return tooMany;
    }
    return range;
}

Checked<SweepRange> readSweepRange(std::string_view text, const NumberSettings &settings)
{
    const std::string typed(text);
    if (std::count(typed.begin(), typed.end(), ':') != 2) {
        return refusal(translatable("Sweep", "--sweep takes FROM:TO:STEP, not '%1'"), {typed});
    }
    double values[3] = {};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t colon = typed.find(':', start);
        const std::string part = typed.substr(start, i < 2 ? colon - start : std::string::npos);
        // After the third part no colon is found and this wraps to 0, which is harmless because
        // the loop ends there.
        start = colon + 1;
        const Checked<double> value = readForce(part, settings);
        if (!value.accepted()) {
            Rejection refused = refusal(translatable("Sweep", "--sweep '%1': %2"), {typed, value.message()});
            refused.causes = {value.rejection()};
            return refused;
        }
        values[i] = value.value();
    }
    return sweepRangeOf(values[0], values[1], values[2], typed, settings);
}

std::optional<SweepStop> sweepEachLoad(const SweepRange &range, const NumberSettings &settings,
                                       const std::function<std::optional<Rejection>(const SweepLoad &)> &size)
{
    std::string last;
    for (long i = 0; i < range.count; ++i) {
        const double load = range.loadAt(i);
        std::string text = formatGeneral(load, settings.decimalSeparator);
        // Loads never decrease, so comparing with the last text sized is enough. A skipped load
        // still uses up its index, so the indexes passed to `size` can have gaps.
        if (i > 0 && text == last) {
            continue;
        }
        const Checked<double> force = readForce(text, settings);
        if (!force.accepted()) {
            return SweepStop{SweepStop::Kind::unreadLoad, force.rejection()};
        }
        if (std::optional<Rejection> refused = size({i, load, text, force.value()})) {
            return SweepStop{SweepStop::Kind::sizing, std::move(*refused)};
        }
        last = std::move(text);
    }
    return std::nullopt;
}

} // namespace trelicas
