/*
 * Parses a sweep's three numbers and counts its loads, refusing a range before anything is run on
 * it.
 */
#include "sweeprange.h"

#include "truss/numberreading.h"

#include <QStringList>

#include <cmath>
#include <string>

namespace trelicas {

long sweepLoadCount(const SweepRange &range)
{
    // The gap to the next double is taken on the absolute value, so the allowance is positive for
    // a negative TO as well.
    const double limit = range.to + 4 * (std::nextafter(std::fabs(range.to), INFINITY) - std::fabs(range.to));
    auto count = static_cast<long>(std::floor((range.to - range.from) / range.step)) + 1;
    // The division may round either way, so the count is corrected against the loads themselves.
    // For 0:0.3:0.1 the quotient falls just below 3 and gives 3 loads; 3 × 0.1 lies within the
    // limit, so the next loop makes it 4.
    while (count > 1 && range.from + static_cast<double>(count - 1) * range.step > limit) {
        --count;
    }
    while (range.from + static_cast<double>(count) * range.step <= limit) {
        ++count;
    }
    return count;
}

Checked<SweepRange> readSweepRange(const QString &text, const NumberSettings &settings)
{
    const std::string typed = text.toStdString();
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3) {
        return Rejection{"--sweep takes FROM:TO:STEP, not '" + typed + "'"};
    }
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Checked<double> value = readForce(parts[i].toStdString(), settings);
        if (!value.accepted()) {
            return Rejection{"--sweep '" + typed + "': " + value.message()};
        }
        values[i] = value.value();
    }
    const SweepRange range{values[0], values[1], values[2]};
    if (!(range.step > 0) || range.to < range.from) {
        return Rejection{"--sweep '" + typed + "' needs STEP above zero and TO not below FROM"};
    }
    const double steps = (range.to - range.from) / range.step;
    // The rough bound comes first, so the count is never cast from a huge or infinite quotient.
    // The exact count then decides: 0:99999:1 has 100000 loads and passes, 0:100000:1 has one too
    // many.
    if (!std::isfinite(steps) || steps >= 2.0 * maximumSweepLoads || sweepLoadCount(range) > maximumSweepLoads) {
        return Rejection{"--sweep '" + typed + "' would run more than " + std::to_string(maximumSweepLoads) + " loads"};
    }
    return range;
}

} // namespace trelicas
