#pragma once

#include "sweepoutput.h"

#include <string>

namespace trelicas {

// A field as RFC 4180 writes it: quoted, with its quotes doubled, where it holds a comma,
// a quote or a line break (a decimal comma or a typed '"' separator).
std::string csvField(const std::string &text);

// A sweep as comma-separated values: a header of the JSON's field names, then one line a
// load.
std::string sweepCsvHeader();
std::string sweepCsvLine(const SweepRow &row);

} // namespace trelicas
