#pragma once

#include "checked.h"

#include <string_view>

namespace trelicas {

// The refusal texts of the inputs, each quoting the text exactly as typed.
Rejection invalidFloat(std::string_view text);
Rejection invalidInteger(std::string_view text);
// A force whose strand counts or strand total would pass 2147483647.
Rejection outOfRange(std::string_view forceText);

} // namespace trelicas
