#include "csvoutput.h"

#include <sstream>

namespace trelicas {

std::string sweepCsvHeader()
{
    return "force,tableStrands,tableWeight,checkStrands,checkWeight\n";
}

std::string sweepCsvLine(const SweepRow &row)
{
    std::ostringstream out;
    // The force is written with the chosen decimal separator; a comma is quoted.
    const bool quote = row.force.find(',') != std::string::npos;
    out << (quote ? "\"" : "") << row.force << (quote ? "\"" : "") << ',' << row.tableStrands << ',' << row.tableWeight
        << ',' << row.checkStrands << ',' << row.checkWeight << '\n';
    return out.str();
}

} // namespace trelicas
