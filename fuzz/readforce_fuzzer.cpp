// Reading the force, against answers found another way: a plain point-decimal text reads
// as the C library's strtod reads it, a text holding the thousands separator is refused,
// refusals carry the exact text, and an accepted value's general text reads back to
// within the 15 significant digits that text keeps.
#include "fuzzcommon.h"
#include "tests/support/exactdecimal.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"

#include <cmath>
#include <cstdlib>
#include <string>

using trelicas::fuzzing::check;

namespace {

// [sign] digits [. digits], with at most 19 digits in all: the whole number is then
// exact in extended precision and 10^k too, so one rounding to extended and one to
// double. The two roundings agree with strtod's one except where the exact value lies
// within half an extended ulp of a midpoint between two doubles.
bool isShortPlainDecimal(const std::string &text, int &digits)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0 && digits <= 19;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const trelicas::NumberSettings settings = trelicas::fuzzing::settingsFor(data[0]);
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    const trelicas::Checked<double> read = trelicas::readForce(text, settings);
    if (!read.accepted()) {
        check(read.message() == std::string(1, '"').append(text).append("\" is an invalid float"));
    }
    const std::string &thousands = settings.thousandsSeparator;
    if (!thousands.empty() && thousands != settings.decimalSeparator && text.find(thousands) != std::string::npos) {
        check(!read.accepted());
        return 0;
    }
    int digits = 0;
    if (settings.decimalSeparator == "." && isShortPlainDecimal(text, digits)) {
        check(read.accepted());
        const double expected = std::strtod(text.c_str(), nullptr);
        // Equal, or (double rounding) the neighbour past a midpoint the exact value all
        // but touches.
        const bool equal = read.value() == expected && std::signbit(read.value()) == std::signbit(expected);
        check(equal || (read.value() == std::nextafter(expected, read.value()) &&
                        trelicas::testing::nearMidpoint(text, expected, read.value())));
    }
    if (!read.accepted()) {
        return 0;
    }
    const double value = read.value();
    check(std::isfinite(value));
    // Fifteen digits of the largest doubles round past the double range, so their text
    // is refused; such forces need too many strands to ever reach the report.
    if (std::fabs(value) > 1.79769313486231e308) {
        return 0;
    }
    const std::string general = trelicas::formatGeneral(value, settings.decimalSeparator);
    const trelicas::Checked<double> again = trelicas::readForce(general, settings);
    check(again.accepted() && std::signbit(again.value()) == std::signbit(value));
    check(std::fabs(again.value() - value) <= trelicas::fuzzing::generalReadBackTolerance(value));
    return 0;
}
