#pragma once

#include "commandio.h"
#include "options.h"

namespace trelicas {

// --compare: each truss file sized under its design (what is typed, else what the file
// keeps), side by side; a file that cannot be read or sized refuses the whole comparison.
int runCompareCommand(const CalcOptions &options, const Streams &io);

} // namespace trelicas
