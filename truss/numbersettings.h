#pragma once

#include <string>

namespace trelicas {

// The separators of the user's regional settings, read once at start-up by whoever
// runs the program and handed to every reading and formatting call.
struct NumberSettings
{
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";
};

} // namespace trelicas
