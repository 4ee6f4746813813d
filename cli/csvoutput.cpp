/*
 * Builds CSV text as strings and leaves the writing to the caller. csvSeparatorFor picks the field
 * separator from the decimal separator; the header and the lines need that same character for
 * their columns to match. csvField then quotes a value that would break the columns.
 */
#include "csvoutput.h"

#include "truss/numberformat.h"

#include <sstream>

namespace trelicas {

std::string csvField(const std::string &text, char separator)
{
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    // Quotes inside are doubled, so a"b comes out as "a""b".
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// With a decimal comma, 12,5 holds no ';' and so stays one unquoted field; any other decimal
// separator keeps the comma between fields.
char csvSeparatorFor(const std::string &decimalSeparator)
{
    return decimalSeparator == "," ? ';' : ',';
}

std::string sweepCsvHeader(char separator)
{
    std::string header;
    // The weights by length after the columns that were there before them.
    for (const char *field : {"force", "tableStrands", "tableWeight", "checkStrands", "checkWeight",
                              "tableWeightByLength", "checkWeightByLength"}) {
        if (!header.empty()) {
            header += separator;
        }
        header += field;
    }
    return header + '\n';
}

std::string sweepCsvLine(const SweepRow &row, char separator, const std::string &decimalSeparator)
{
    std::ostringstream out;
    out << csvField(row.force, separator) << separator << row.tableStrands << separator << row.tableWeight << separator
        << row.checkStrands << separator << row.checkWeight << separator
        << csvField(formatGeneral(row.tableWeightByLength, decimalSeparator), separator) << separator
        << csvField(formatGeneral(row.checkWeightByLength, decimalSeparator), separator) << '\n';
    return out.str();
}

} // namespace trelicas
