/*
 * Renders the rows of a sweep as text, either as CSV built line by line or as a table whose
 * columns and cells are defined separately here.
 */
#include "sweepoutput.h"

#include "commandio.h"
#include "csvoutput.h"
#include "texttable.h"
#include "truss/numberformat.h"

namespace trelicas {

namespace {

// The order must match that of cells(), which fills these columns by position.
std::vector<TextTable::Column> sweepColumns()
{
    return {{translate("SweepOutput", "Force (kg)"), 14, true},
            {translate("SweepOutput", "Table strands"), 15, true},
            {translate("SweepOutput", "Table weight"), 14, true},
            {translate("SweepOutput", "Check strands"), 15, true},
            {translate("SweepOutput", "Check weight"), 14, true}};
}

// The weights as the rest of the program gives them: by length.
std::vector<std::string> cells(const SweepRow &row, const std::string &decimalSeparator)
{
    // The weights by strand count are left out of the table; the CSV branch passes on the whole
    // row instead.
    return {row.force, std::to_string(row.tableStrands), formatFixed2(row.tableWeightByLength, decimalSeparator),
            std::to_string(row.checkStrands), formatFixed2(row.checkWeightByLength, decimalSeparator)};
}

} // namespace

// With no rows, the CSV is the header alone.
std::string sweepText(const std::vector<SweepRow> &rows, bool csv, const std::string &decimalSeparator)
{
    if (csv) {
        // Depends on the decimal separator because a weight such as 12,50 would otherwise split
        // into two fields.
        const char separator = csvSeparatorFor(decimalSeparator);
        std::string text = sweepCsvHeader(separator);
        for (const SweepRow &row : rows) {
            text += sweepCsvLine(row, separator, decimalSeparator);
        }
        return text;
    }
    TextTable table(sweepColumns());
    for (const SweepRow &row : rows) {
        table.addRow(cells(row, decimalSeparator));
    }
    return table.text();
}

} // namespace trelicas
