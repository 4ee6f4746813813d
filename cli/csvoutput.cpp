#include "csvoutput.h"

#include <sstream>

namespace trelicas {

std::string csvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string sweepCsvHeader()
{
    return "force,tableStrands,tableWeight,checkStrands,checkWeight\n";
}

std::string sweepCsvLine(const SweepRow &row)
{
    std::ostringstream out;
    out << csvField(row.force) << ',' << row.tableStrands << ',' << row.tableWeight << ',' << row.checkStrands << ','
        << row.checkWeight << '\n';
    return out.str();
}

} // namespace trelicas
