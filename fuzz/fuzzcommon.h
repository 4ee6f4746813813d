#pragma once

#include "truss/numbersettings.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace trelicas::fuzzing {

// A broken property is a finding: say which, and abort, so libFuzzer keeps the input.
// (The builtins, not std::source_location: clang 14 cannot build that with GCC 12's
// library.)
inline void check(bool condition, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "property broken at %s:%d\n", file, line);
        std::abort();
    }
}

// Separator pairs found in real regional settings, and the odd ones.
inline NumberSettings settingsFor(std::uint8_t selector)
{
    static const std::array<NumberSettings, 9> choices{{
        {".", ","},
        {",", "."},
        {",", "\u00a0"},
        {".", ""},
        {",", ","},
        {".", "'"},
        {"\u066b", "\u066c"},
        {",", " "},
        {",", "\u202f"},
    }};
    return choices[selector % choices.size()];
}

// How far the general (15 significant digits) text of `value` may read back from it:
// half a unit in the 15th digit, plus the reading's own rounding.
inline double generalReadBackTolerance(double value)
{
    return (5e-15 + 4 * std::numeric_limits<double>::epsilon()) * std::fabs(value) +
           2 * std::numeric_limits<double>::denorm_min();
}

} // namespace trelicas::fuzzing
