#pragma once

#include "sweepoutput.h"

#include <string>

namespace trelicas {

// A field as RFC 4180 writes it: quoted, with its quotes doubled, where it holds the
// separator, a quote or a line break (a typed ';' or '"' decimal separator).
std::string csvField(const std::string &text, char separator = ',');

// The fields' separator: ';' where the decimal separator is a comma, as a spreadsheet in
// such a locale reads it, a comma elsewhere.
char csvSeparatorFor(const std::string &decimalSeparator);

// A sweep as character-separated values: a header of the JSON's field names, then one
// line a load; a field is quoted only where it holds the separator, a quote or a line break.
// The weights by length are written with `decimalSeparator`.
std::string sweepCsvHeader(char separator = ',');
std::string sweepCsvLine(const SweepRow &row, char separator = ',', const std::string &decimalSeparator = ".");

} // namespace trelicas
