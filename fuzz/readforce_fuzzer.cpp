// Reading the force, against answers found another way: a text is accepted exactly when
// the grammar and the length limit, checked here on their own, allow it and its value is
// within the double range; a plain point-decimal text reads as the C library's strtod
// reads it; a text holding the thousands separator is refused; refusals carry the exact
// text; and an accepted value's general text reads back to within the 15 significant
// digits that text keeps.
#include "fuzzcommon.h"
#include "tests/support/exactdecimal.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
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

// The documented rule, built another way: the separators' checks on the whole text, the
// first decimal separator swapped for a point, blanks and control characters dropped at
// both ends, then at most 255 characters of [sign] digits [. digits] [e [sign] digits]
// with a digit before the exponent. Accepted when strtod finds it finite; nothing where
// it lies so near the largest double that the two roundings may differ.
std::optional<bool> expectedAcceptance(const std::string &text, const trelicas::NumberSettings &settings)
{
    const std::string &decimal = settings.decimalSeparator;
    const std::string &thousands = settings.thousandsSeparator;
    if (!thousands.empty() && thousands != decimal && text.find(thousands) != std::string::npos) {
        return false;
    }
    if (decimal != "." && text.find('.') != std::string::npos) {
        return false;
    }
    std::string swapped = text;
    if (const std::size_t at = swapped.find(decimal); !decimal.empty() && at != std::string::npos) {
        swapped = swapped.substr(0, at) + "." + swapped.substr(at + decimal.size());
    }
    const auto blank = [](char c) {
        return static_cast<unsigned char>(c) <= 0x20;
    };
    std::size_t first = 0;
    std::size_t last = swapped.size();
    while (first < last && blank(swapped[first])) {
        ++first;
    }
    while (last > first && blank(swapped[last - 1])) {
        --last;
    }
    const std::string core = swapped.substr(first, last - first);
    if (core.size() > 255) {
        return false;
    }
    static const std::regex grammar(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    if (!std::regex_match(core, grammar)) {
        return false;
    }
    const double value = std::strtod(core.c_str(), nullptr);
    if (std::fabs(value) > 1.7976931348623e308 && std::isfinite(value)) {
        return std::nullopt;
    }
    return std::isfinite(value);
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
    if (const std::optional<bool> accepted = expectedAcceptance(text, settings)) {
        check(read.accepted() == *accepted);
    }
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
