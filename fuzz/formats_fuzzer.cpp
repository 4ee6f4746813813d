// The two number formats on any finite double, against answers found another way: the
// general text against the C library's "%.15G" (its digits, and the switch to the
// exponent form outside decimal exponents -5 to 14), with the separator swapped in; the
// fixed text's shape and its reading back to within half a cent.
#include "fuzzcommon.h"
#include "truss/numberformat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using trelicas::fuzzing::check;

namespace {

std::string withSeparator(std::string text, const std::string &separator)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? text : text.replace(point, 1, separator);
}

bool isFixed2Shape(const std::string &text)
{
    const std::size_t start = text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    return point != std::string::npos && point > start && point + 3 == text.size() &&
           text.find_first_not_of("0123456789", start) == point &&
           text.find_first_not_of("0123456789", point + 1) == std::string::npos;
}

// Whether the value lies exactly halfway between two 15-digit decimals, where the
// C library rounds to even and the program away from zero.
bool isFifteenDigitTie(double value)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.40e", std::fabs(value));
    const std::string mantissa(digits, std::strchr(digits, 'e'));
    // d.dddddddddddddd then the 16th significant digit at index 16.
    return mantissa[16] == '5' && mantissa.find_first_not_of('0', 17) == std::string::npos;
}

// The general text built from "%.15E": trailing zeros dropped, positional for decimal
// exponents -5 to 14.
std::string expectedGeneral(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14E", value);
    const std::string text(buffer);
    const std::size_t e = text.find('E');
    const int exponent = std::atoi(text.c_str() + e + 1);
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    // Built by appending: GCC 12 at -O3 reports a false -Wrestrict inside operator+ chains.
    std::string out = negative ? "-" : "";
    if (exponent < -5 || exponent > 14) {
        out.append(digits, 0, 1);
        if (digits.size() > 1) {
            out.append(".").append(digits, 1);
        }
        return out.append("E").append(std::to_string(exponent));
    }
    if (exponent < 0) {
        return out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        return out.append(digits).append(whole - digits.size(), '0');
    }
    return out.append(digits, 0, whole).append(".").append(digits, whole);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A double, and optionally a byte that picks the separator.
    if (size != sizeof(double) && size != sizeof(double) + 1) {
        return 0;
    }
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) {
        return 0;
    }
    const std::string separator =
        trelicas::fuzzing::settingsFor(size > sizeof value ? data[sizeof value] : 1).decimalSeparator;
    const std::string general = trelicas::formatGeneral(value, ".");
    check(trelicas::formatGeneral(value, separator) == withSeparator(general, separator));
    if (!isFifteenDigitTie(value)) {
        check(general == expectedGeneral(value));
    }

    const std::string fixed2 = trelicas::formatFixed2(value, ".");
    check(withSeparator(fixed2, separator) == trelicas::formatFixed2(value, separator));
    if (std::fabs(value) < 1e18) {
        check(isFixed2Shape(fixed2));
        check((fixed2[0] == '-') == std::signbit(value));
        // Rounded to hundredths: within half a cent, give or take the reading's rounding.
        check(std::fabs(std::strtod(fixed2.c_str(), nullptr) - value) <= 0.005 + 1e-15 * std::fabs(value) + 1e-300);
    } else {
        check(fixed2 == trelicas::formatGeneral(value, "."));
    }
    return 0;
}
