// Reading --sweep's FROM:TO:STEP, against answers found another way: the first byte picks
// the separators, the rest is the text. An accepted range is the three numbers the force's
// reader reads between the two colons, STEP above zero and TO not below FROM; its loads
// run from FROM, never fall back, the last lies within a few ulps of TO and the next one
// past it, and there are between 1 and the most loads a sweep runs. A refusal quotes the
// text as typed and is of the kind the numbers call for.
#include "fuzzcommon.h"
#include "truss/numberreading.h"
#include "truss/sweep.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

using trelicas::fuzzing::check;

namespace {

bool isSource(const trelicas::Rejection &rejection, const char *source)
{
    return rejection.source != nullptr && std::strcmp(rejection.source, source) == 0;
}

double ulpOf(double value)
{
    const double magnitude = std::fabs(value);
    return std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const trelicas::NumberSettings settings = trelicas::fuzzing::settingsFor(data[0]);
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    const trelicas::Checked<trelicas::SweepRange> range = trelicas::readSweepRange(text, settings);

    // The three parts as the force's reader reads them, where there are three.
    const bool threeParts = std::count(text.begin(), text.end(), ':') == 2;
    std::optional<trelicas::Checked<double>> parts[3];
    if (threeParts) {
        const std::size_t first = text.find(':');
        const std::size_t second = text.find(':', first + 1);
        parts[0] = trelicas::readForce(text.substr(0, first), settings);
        parts[1] = trelicas::readForce(text.substr(first + 1, second - first - 1), settings);
        parts[2] = trelicas::readForce(text.substr(second + 1), settings);
    }
    const bool allRead = threeParts && parts[0]->accepted() && parts[1]->accepted() && parts[2]->accepted();

    if (!range.accepted()) {
        const trelicas::Rejection &refused = range.rejection();
        check(refused.message.find(text) != std::string::npos);
        if (!threeParts) {
            check(isSource(refused, "--sweep takes FROM:TO:STEP, not '%1'"));
            return 0;
        }
        if (!allRead) {
            check(isSource(refused, "--sweep '%1': %2"));
            return 0;
        }
        const double from = parts[0]->value(), to = parts[1]->value(), step = parts[2]->value();
        if (!(step > 0) || to < from) {
            check(isSource(refused, "--sweep '%1' needs STEP above zero and TO not below FROM"));
        } else if (isSource(refused, "--sweep '%1' would run more than %2 loads")) {
            const double steps = (to - from) / step;
            check(!(steps < trelicas::maximumSweepLoads - 3));
        } else if (isSource(refused, "--sweep '%1' has a STEP of %2, too small to move FROM (%3)")) {
            check(from + step == from);
        } else {
            check(isSource(refused, "--sweep '%1' has a STEP of %2, too small to move TO (%3)"));
            check(to - step == to);
        }
        return 0;
    }
    check(allRead);
    const trelicas::SweepRange &r = range.value();
    const auto same = [](double a, double b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    check(same(r.from, parts[0]->value()) && same(r.to, parts[1]->value()) && same(r.step, parts[2]->value()));
    check(r.step > 0 && r.to >= r.from && std::isfinite(r.from) && std::isfinite(r.to));
    check(r.count >= 1 && r.count <= trelicas::maximumSweepLoads);
    check(r.loadAt(0) == r.from); // (a FROM of -0 gives a first load of +0)
    for (long i = 1; i < r.count; ++i) {
        check(r.loadAt(i) >= r.loadAt(i - 1));
    }
    check(r.loadAt(r.count - 1) <= r.to + 8 * ulpOf(r.to));
    check(r.loadAt(r.count) > r.to);
    const double steps = (r.to - r.from) / r.step;
    check(std::fabs(static_cast<double>(r.count - 1) - steps) <= 2 + 1e-9 * steps);
    // The numbers already read give the same range.
    const trelicas::Checked<trelicas::SweepRange> again = trelicas::sweepRangeOf(r.from, r.to, r.step, text, settings);
    check(again.accepted() && again.value().count == r.count);
    return 0;
}
