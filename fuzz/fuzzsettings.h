#pragma once

#include "truss/numbersettings.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace trelicas::fuzzing {

// Separator pairs found in real regional settings, and the odd ones.
inline NumberSettings settingsFor(std::uint8_t selector)
{
    static const std::array<NumberSettings, 7> choices{{
        {".", ","},
        {",", "."},
        {",", "\u00a0"},
        {".", ""},
        {",", ","},
        {".", "'"},
        {"\u066b", "\u066c"},
    }};
    return choices[selector % choices.size()];
}

} // namespace trelicas::fuzzing
