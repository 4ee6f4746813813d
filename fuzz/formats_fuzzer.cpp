// The two number formats on any finite double: the texts have their shapes, read back
// to within their rounding, and differ between separators only in the separator.
#include "truss/numberformat.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

std::string withPoint(std::string text)
{
    for (char &c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    return text;
}

constexpr double largestFifteenDigitDouble = 1.79769313486231e308;

bool isFixed2Shape(const std::string &text)
{
    const std::size_t start = text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    return point != std::string::npos && point > start && point + 3 == text.size() &&
           text.find_first_not_of("0123456789", start) == point &&
           text.find_first_not_of("0123456789", point + 1) == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size != sizeof(double)) {
        return 0;
    }
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) {
        return 0;
    }
    const std::string general = trelicas::formatGeneral(value, ".");
    check(withPoint(trelicas::formatGeneral(value, ",")) == general);
    check(general.size() <= 24 && (general[0] == '-') == std::signbit(value));
    const double readBack = std::strtod(general.c_str(), nullptr);
    // Fifteen digits of the largest doubles round past the double range.
    check(std::isfinite(readBack) || std::fabs(value) > largestFifteenDigitDouble);
    check(!std::isfinite(readBack) ||
          std::fabs(readBack - value) <= (5e-15 + 4 * std::numeric_limits<double>::epsilon()) * std::fabs(value) +
                                             2 * std::numeric_limits<double>::denorm_min());
    check(general.find_first_not_of("-0123456789.E") == std::string::npos);

    const std::string fixed2 = trelicas::formatFixed2(value, ".");
    check(withPoint(trelicas::formatFixed2(value, ",")) == fixed2);
    if (std::fabs(value) < 1e18) {
        check(isFixed2Shape(fixed2));
        check((fixed2[0] == '-') == std::signbit(value));
        // Rounded to hundredths: within half a cent, give or take the reading's rounding.
        check(std::fabs(std::strtod(fixed2.c_str(), nullptr) - value) <= 0.005 + 1e-15 * std::fabs(value) + 1e-300);
    } else {
        check(fixed2 == general);
    }
    return 0;
}
