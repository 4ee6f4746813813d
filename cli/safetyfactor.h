#pragma once

#include "options.h"
#include "truss/checked.h"

namespace trelicas {

// The --safety factor as typed, read like the force: finite and above zero; 1 when not
// given.
Checked<double> readSafety(const CalcOptions &options);

} // namespace trelicas
