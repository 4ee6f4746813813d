#include "numberreading.h"

#include "extended.h"
#include "rejections.h"

#include <limits>
#include <string>

namespace trelicas {

namespace {

constexpr std::size_t maximumTextLength = 255;

// The largest binary exponent of the extended format; anything above is an infinity.
constexpr long extendedMaxExponent = 16384;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// 10^count by repeated multiplication by 10, to nearest; an infinity once the extended
// range is passed.
Extended powerOfTen(long count)
{
    const Extended ten(10.0);
    Extended power(1.0);
    for (long i = 0; i < count; ++i) {
        power = Extended::mul(power, ten, Rounding::nearest);
        if (power.exponent() > extendedMaxExponent) {
            return Extended::infinity(1);
        }
    }
    return power;
}

struct DecimalParts
{
    bool negative = false;
    std::string digits;      // before and after the point, as one whole number
    long fractionDigits = 0; // how many of them stood after the point
    long exponent = 0;       // saturated: far past any finite extended value
};

// The exponent after an 'e' at s[i]: an optional sign and at least one digit, saturated.
bool parseExponent(std::string_view s, std::size_t &i, long &exponent)
{
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negativeExponent = s[i] == '-';
        ++i;
    }
    if (i == s.size() || !isDigit(s[i])) {
        return false;
    }
    constexpr long saturation = 1'000'000;
    while (i < s.size() && isDigit(s[i])) {
        if (exponent < saturation) {
            exponent = exponent * 10 + (s[i] - '0');
        }
        ++i;
    }
    if (negativeExponent) {
        exponent = -exponent;
    }
    return true;
}

bool parseDecimal(std::string_view s, DecimalParts &parts)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        parts.negative = s[i] == '-';
        ++i;
    }
    while (i < s.size() && isDigit(s[i])) {
        parts.digits += s[i++];
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            parts.digits += s[i++];
            ++parts.fractionDigits;
        }
    }
    if (parts.digits.empty()) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (!parseExponent(s, i, parts.exponent)) {
            return false;
        }
    }
    return i == s.size();
}

// The base a weight's prefix at text[i] gives ($, x or 0x hexadecimal, % binary, & octal,
// none decimal), moving i past it.
unsigned readBase(std::string_view text, std::size_t &i)
{
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        ++i;
        return 16;
    }
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        i += 2;
        return 16;
    }
    if (i < text.size() && text[i] == '%') {
        ++i;
        return 2;
    }
    if (i < text.size() && text[i] == '&') {
        ++i;
        return 8;
    }
    return 10;
}

// A digit's value up to 15, or 16 for a character that is no digit in any base.
unsigned digitValue(char c)
{
    if (isDigit(c)) {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    return 16;
}

} // namespace

Checked<double> readForce(std::string_view text, const NumberSettings &settings)
{
    const std::string &decimal = settings.decimalSeparator;
    const std::string &thousands = settings.thousandsSeparator;
    if (!thousands.empty() && thousands != decimal && text.find(thousands) != std::string_view::npos) {
        return invalidFloat(text);
    }
    if (decimal != "." && text.find('.') != std::string_view::npos) {
        return invalidFloat(text);
    }
    // The first decimal separator becomes a point. Built by appending: GCC 12 at -O3
    // reports a false -Wrestrict inside std::string::replace.
    std::string s;
    s.reserve(text.size());
    const auto at = decimal.empty() ? std::string_view::npos : text.find(decimal);
    if (at == std::string_view::npos) {
        s.append(text);
    } else {
        s.append(text.substr(0, at));
        s += '.';
        s.append(text.substr(at + decimal.size()));
    }
    std::size_t begin = 0;
    while (begin < s.size() && isBlankOrControl(s[begin])) {
        ++begin;
    }
    std::size_t end = s.size();
    while (end > begin && isBlankOrControl(s[end - 1])) {
        --end;
    }
    const std::string_view trimmed = std::string_view(s).substr(begin, end - begin);
    DecimalParts parts;
    if (trimmed.size() > maximumTextLength || !parseDecimal(trimmed, parts)) {
        return invalidFloat(text);
    }

    if (parts.digits.find_first_not_of('0') == std::string::npos) {
        return parts.negative ? -0.0 : 0.0;
    }
    Extended whole = Extended::nearestToDecimal(parts.digits);
    if (parts.negative) {
        whole = whole.negated();
    }
    const long scale = parts.exponent - parts.fractionDigits;
    const Extended power = powerOfTen(scale < 0 ? -scale : scale);
    Extended value =
        scale < 0 ? Extended::div(whole, power, Rounding::nearest) : Extended::mul(whole, power, Rounding::nearest);
    if (value.isInfinite() || (!value.isZero() && value.exponent() > extendedMaxExponent)) {
        return invalidFloat(text);
    }
    const double load = value.toDouble();
    if (load == std::numeric_limits<double>::infinity() || load == -std::numeric_limits<double>::infinity()) {
        return invalidFloat(text);
    }
    return load;
}

Checked<std::int32_t> readWeight(std::string_view text)
{
    if (text.empty() || text.size() > maximumTextLength) {
        return invalidInteger(text);
    }
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const unsigned base = readBase(text, i);
    if (i == text.size()) {
        return invalidInteger(text);
    }
    // Decimal allows 2147483648 only as a magnitude with a minus sign.
    const std::uint64_t limit = base != 10 ? 4294967295ULL : (negative ? 2147483648ULL : 2147483647ULL);
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const unsigned digit = digitValue(text[i]);
        if (digit >= base) {
            return invalidInteger(text);
        }
        magnitude = magnitude * base + digit;
        if (magnitude > limit) {
            return invalidInteger(text);
        }
    }
    // Other bases give a 32-bit pattern, so $FFFFFFFF is -1; the sign then negates it.
    auto pattern = static_cast<std::uint32_t>(magnitude);
    if (negative) {
        pattern = 0U - pattern;
    }
    return static_cast<std::int32_t>(pattern);
}

} // namespace trelicas
