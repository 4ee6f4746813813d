#include "sweepoutput.h"

#include "csvoutput.h"

#include <iomanip>
#include <sstream>

namespace trelicas {

std::string sweepHeader(bool csv)
{
    if (csv) {
        return sweepCsvHeader();
    }
    std::ostringstream out;
    out << std::setw(14) << "Force (kg)" << std::setw(15) << "Table strands" << std::setw(14) << "Table weight"
        << std::setw(15) << "Check strands" << std::setw(14) << "Check weight" << '\n';
    return out.str();
}

std::string sweepLine(const SweepRow &row, bool csv)
{
    if (csv) {
        return sweepCsvLine(row);
    }
    std::ostringstream out;
    out << std::setw(14) << row.force << std::setw(15) << row.tableStrands << std::setw(14) << row.tableWeight
        << std::setw(15) << row.checkStrands << std::setw(14) << row.checkWeight << '\n';
    return out.str();
}

} // namespace trelicas
