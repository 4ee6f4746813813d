#pragma once

#include "truss/numbersettings.h"

namespace trelicas {

// The decimal and thousands separators of the user's regional settings.
NumberSettings systemNumberSettings();

} // namespace trelicas
