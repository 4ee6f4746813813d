/*
 * Writes doubles and integers as text, rounding from a double's exact decimal digits rather than
 * through the C library's printing. A double becomes a whole number and a power of ten,
 * roundAtPlace cuts that at a decimal place, and the formatting functions then lay out the digits
 * left. formatExactly goes one step further and reads its text back, adding digits until the value
 * returns.
 */
#include "numberformat.h"

#include <gmp.h>

#include <charconv>
#include <cmath>
#include <system_error>

namespace trelicas {

namespace {

// |value| written exactly as digits × 10^scale, digits without leading zeros. A double
// is m × 2^e, and for e < 0 that is (m × 5^-e) × 10^e: finite and exact.
struct ExactDecimal
{
    std::string digits;
    long scale = 0;
};

// Takes a finite magnitude; callers deal with zero beforehand. For 0.5 the significand is 2^52 and
// e is -53, so the digits are 2^52 × 5^53, a 5 followed by 52 zeros, with scale -53. Trailing
// zeros therefore stay in.
ExactDecimal exactDecimal(double magnitude)
{
    int binaryExponent = 0;
    // The fraction lies in [0.5, 1), so scaled by 2^53 it is a whole number that the cast keeps
    // exactly.
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto significand = static_cast<unsigned long long>(std::ldexp(fraction, 53));
    const long e = binaryExponent - 53;

    mpz_t n;
    mpz_init(n);
    // Two 32-bit halves: mpz_set_ui takes an unsigned long, 32 bits on Windows.
    mpz_set_ui(n, static_cast<unsigned long>(significand >> 32));
    mpz_mul_2exp(n, n, 32);
    mpz_add_ui(n, n, static_cast<unsigned long>(significand & 0xFFFFFFFFULL));

    ExactDecimal result;
    if (e >= 0) {
        mpz_mul_2exp(n, n, static_cast<mp_bitcnt_t>(e));
    } else {
        mpz_t five;
        mpz_init(five);
        mpz_ui_pow_ui(five, 5, static_cast<unsigned long>(-e));
        mpz_mul(n, n, five);
        mpz_clear(five);
        result.scale = e;
    }
    // mpz_sizeinbase may be one too large in base 10, and mpz_get_str wants room for a sign and a
    // terminator; the cut at the terminator then leaves just the digits.
    result.digits.resize(mpz_sizeinbase(n, 10) + 2);
    mpz_get_str(result.digits.data(), 10, n);
    result.digits.resize(result.digits.find('\0'));
    mpz_clear(n);
    return result;
}

// Adds one to a string of decimal digits, growing it on a carry out of the top.
void incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Only a string of nines gets here: 99 has become 00 and now becomes 100.
    digits.insert(digits.begin(), '1');
}

// The whole number R nearest to value / 10^place, halves away from zero; the value's
// digits are exact, so a first dropped digit of 5 or more always rounds up.
std::string roundAtPlace(const ExactDecimal &value, long place)
{
    // Nothing is dropped here, only zeros added: digits 12 at scale 0 and place -2 give 1200.
    if (place <= value.scale) {
        return value.digits + std::string(static_cast<std::size_t>(value.scale - place), '0');
    }
    const auto dropped = static_cast<std::size_t>(place - value.scale);
    const std::size_t length = value.digits.size();
    // The value is below a tenth of the place's unit, so it rounds to 0. With exactly as many
    // dropped as there are digits, the leading one still decides between 0 and 1.
    if (dropped > length) {
        return "0";
    }
    std::string kept = dropped == length ? "0" : value.digits.substr(0, length - dropped);
    if (value.digits[length - dropped] >= '5') {
        incrementDigits(kept);
    }
    if (kept.size() > 1 && kept.front() == '0') {
        kept.erase(0, 1);
    }
    return kept;
}

std::string formatSignificant(double value, std::string_view decimalSeparator, long significantDigits)
{
    const std::string sign = std::signbit(value) ? "-" : "";
    // What no digits write, as the original's run time writes it, rather than undefined.
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return sign + "INF";
    }
    if (value == 0) {
        return sign + "0";
    }
    const ExactDecimal exact = exactDecimal(std::fabs(value));
    // The power of ten of the leading digit: 0.5, with 53 digits and scale -53, gives -1.
    long exponent = static_cast<long>(exact.digits.size()) - 1 + exact.scale;
    // The last digit kept stands significantDigits - 1 places below the leading one: 123.456 to 15
    // digits has exponent 2 and is rounded at place -12.
    std::string digits = roundAtPlace(exact, exponent - (significantDigits - 1));
    if (static_cast<long>(digits.size()) > significantDigits) {
        ++exponent; // 9.99…95 rounded up to 10
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string text = sign;
    if (exponent >= -5 && exponent <= 14) {
        if (exponent < 0) {
            text += "0";
            text += decimalSeparator;
            // 0.00025 has exponent -4, so three zeros go between the separator and 25.
            text += std::string(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
            return text;
        }
        const auto integerDigits = static_cast<std::size_t>(exponent + 1);
        // Puts back zeros stripped above: 1500 arrives as 15 with exponent 3, needs four integer
        // digits and gets two zeros.
        if (digits.size() <= integerDigits) {
            text += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits);
            text += decimalSeparator;
            text += digits.substr(integerDigits);
        }
        return text;
    }
    text += digits.front();
    if (digits.size() > 1) {
        text += decimalSeparator;
        text += digits.substr(1);
    }
    text += "E";
    text += std::to_string(exponent);
    return text;
}

// Whether `text`, written with `decimalSeparator`, reads back as exactly `value`.
bool readsBackAs(std::string text, std::string_view decimalSeparator, double value)
{
    // from_chars knows only the point. An empty separator would be found at position 0 and put a
    // point in front of the text, hence the second condition.
    if (const std::size_t at = text.find(decimalSeparator); at != std::string::npos && !decimalSeparator.empty()) {
        text.replace(at, decimalSeparator.size(), ".");
    }
    double read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // The whole text must be consumed, and the signs are compared apart because 0 == -0.
    return error == std::errc() && end == text.data() + text.size() && read == value &&
           std::signbit(read) == std::signbit(value);
}

} // namespace

std::string formatGeneral(double value, std::string_view decimalSeparator)
{
    return formatSignificant(value, decimalSeparator, 15);
}

std::string formatExactly(double value, std::string_view decimalSeparator)
{
    // Seventeen significant digits tell every double apart.
    for (long digits = 15; digits < 17; ++digits) {
        std::string text = formatSignificant(value, decimalSeparator, digits);
        // A value that is not finite leaves on the first pass, as more digits would not change its
        // text. For 0.1 + 0.2 both 15 and 16 digits give 0.3, which reads back as another double,
        // so it takes 17: 0.30000000000000004.
        if (!std::isfinite(value) || readsBackAs(text, decimalSeparator, value)) {
            return text;
        }
    }
    return formatSignificant(value, decimalSeparator, 17);
}

std::string formatFixed2(double value, std::string_view decimalSeparator)
{
    // Written as a negation so that NaN, which fails every comparison, falls back too.
    if (!(std::fabs(value) < 1e18)) {
        return formatGeneral(value, decimalSeparator);
    }
    std::string text = std::signbit(value) ? "-" : "";
    std::string hundredths = value == 0 ? "0" : roundAtPlace(exactDecimal(std::fabs(value)), -2);
    // Leaves at least one digit before the separator: 0.05 is 5 hundredths, padded to 005 and
    // written 0.05.
    if (hundredths.size() < 3) {
        hundredths.insert(0, 3 - hundredths.size(), '0');
    }
    text += hundredths.substr(0, hundredths.size() - 2);
    text += decimalSeparator;
    text += hundredths.substr(hundredths.size() - 2);
    return text;
}

std::string formatForce(double value, forceFormat format, std::string_view decimalSeparator)
{
    return format == forceFormat::fixed2 ? formatFixed2(value, decimalSeparator)
                                         : formatGeneral(value, decimalSeparator);
}

std::string formatDecimal(std::int64_t value)
{
    return std::to_string(value);
}

std::string formatGrouped(std::int64_t value, std::string_view thousandsSeparator)
{
    const std::string digits = std::to_string(value);
    const std::size_t first = digits.front() == '-' ? 1 : 0;
    std::string result = digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three, but not before the
        // first digit, or -123456 would start with a separator after its sign.
        if (i > first && (digits.size() - i) % 3 == 0) {
            result += thousandsSeparator;
        }
        result += digits[i];
    }
    return result;
}

} // namespace trelicas
