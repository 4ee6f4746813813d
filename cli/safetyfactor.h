#pragma once

#include "options.h"
#include "truss/checked.h"
#include "truss/safetyfactor.h"

namespace trelicas {

// The --safety factor as typed, read like the force: from 0.1 to 100; 1 when not given.
Checked<double> readSafety(const CalcOptions &options);

} // namespace trelicas
