#pragma once

#include "checked.h"
#include "numbersettings.h"

#include <cstdint>
#include <string_view>

namespace trelicas {

// Reads the applied force in kg. With the settings' separators: a text holding the
// thousands separator, or a point where the decimal separator is not one, is refused;
// the first decimal separator becomes the point; blanks and control characters around it
// are dropped; what remains (under 256 characters) must be [sign] digits [. digits]
// [e [sign] digits] with at least one digit. The digits are read as one whole number,
// then scaled once by a power of ten built by repeated multiplication by 10, all in
// extended precision and rounded to nearest, then rounded to a double. A value beyond
// the range of a double is refused too. Refusal text: "TEXT" is an invalid float.
Checked<double> readForce(std::string_view text, const NumberSettings &settings);

// Reads a weight in g: optional leading spaces and tabs, an optional sign, an optional
// base prefix ($, x, X, 0x, 0X hexadecimal; % binary; & octal), then one or more digits
// of that base and nothing after. Decimal values must lie in the 32-bit signed range;
// the other bases accept up to 4294967295 as a 32-bit pattern. Refusal text:
// "TEXT" is an invalid integer.
Checked<std::int32_t> readWeight(std::string_view text);

} // namespace trelicas
