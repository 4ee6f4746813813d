#include "sweepoutput.h"

#include "commandio.h"
#include "csvoutput.h"
#include "texttable.h"

namespace trelicas {

namespace {

std::vector<TextTable::Column> sweepColumns()
{
    return {{translate("SweepOutput", "Force (kg)"), 14, true},
            {translate("SweepOutput", "Table strands"), 15, true},
            {translate("SweepOutput", "Table weight"), 14, true},
            {translate("SweepOutput", "Check strands"), 15, true},
            {translate("SweepOutput", "Check weight"), 14, true}};
}

std::vector<std::string> cells(const SweepRow &row)
{
    return {row.force, std::to_string(row.tableStrands), std::to_string(row.tableWeight),
            std::to_string(row.checkStrands), std::to_string(row.checkWeight)};
}

} // namespace

std::string sweepText(const std::vector<SweepRow> &rows, bool csv, const std::string &decimalSeparator)
{
    if (csv) {
        const char separator = csvSeparatorFor(decimalSeparator);
        std::string text = sweepCsvHeader(separator);
        for (const SweepRow &row : rows) {
            text += sweepCsvLine(row, separator);
        }
        return text;
    }
    TextTable table(sweepColumns());
    for (const SweepRow &row : rows) {
        table.addRow(cells(row));
    }
    return table.text();
}

} // namespace trelicas
