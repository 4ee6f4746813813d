#pragma once

#include "sweepoutput.h"

#include <string>

namespace trelicas {

// A sweep as comma-separated values: a header of the JSON's field names, then one line a
// load.
std::string sweepCsvHeader();
std::string sweepCsvLine(const SweepRow &row);

} // namespace trelicas
