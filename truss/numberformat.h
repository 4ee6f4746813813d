#pragma once

#include "trussmember.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace trelicas {

// The shortest text of `value` with at most 15 significant digits, rounded halves away
// from zero from its exact binary value. Positional for decimal exponents -5 to 14
// ("0.00001", "123456789012345", "-0"), scientific otherwise ("1E15", "2.5E-6"). A value
// that is not finite, which no figure should be, reads "INF", "-INF" or "NAN".
std::string formatGeneral(double value, std::string_view decimalSeparator);
// formatGeneral's text where it reads back as `value`, else the same layout with the fewest
// more significant digits that does (at most 17): a number handed on as text arrives whole.
std::string formatExactly(double value, std::string_view decimalSeparator);

// The pattern "0.00": two decimals, halves away from zero of the exact binary value
// (2.125 gives 2.13, the double nearest 2.675 gives 2.67). A minus sign for values below
// zero and for negative zero, also when they round to zero ("-0.00"). Magnitudes of
// 10^18 or more, and values that are not finite, fall back to formatGeneral.
std::string formatFixed2(double value, std::string_view decimalSeparator);

std::string formatForce(double value, forceFormat format, std::string_view decimalSeparator);

// Plain decimal integer, minus sign when negative, no grouping.
std::string formatDecimal(std::int64_t value);

// A whole number in words a person reads ("over 1,000"): its digits in threes from the
// right, joined by `thousandsSeparator` (none when it is empty).
std::string formatGrouped(std::int64_t value, std::string_view thousandsSeparator);

} // namespace trelicas
