/*
 * Flattens the members of all the calculation's model runs into one table and puts the two totals
 * beneath it. The numbers that need formatting arrive as finished text.
 */
#include "tableoutput.h"

#include "commandio.h"
#include "texttable.h"
#include "truss/modelcatalogue.h"

namespace trelicas {

// The pen width column has no minimum: it is last and left-aligned, so it is not padded.
std::string calculationTable(const Calculation &calculation)
{
    // The force and count columns never narrower than their usual 18 and 12.
    TextTable table({{"#", 4},
                     {translate("TableOutput", "Member"), 8},
                     {translate("TableOutput", "Force (kg)"), 18},
                     {translate("TableOutput", "Strands"), 12},
                     {translate("TableOutput", "Pen width")}});
    // The runs follow each other without a separator, each member keeping its own index.
    for (const ModelRun &run : calculation.models) {
        for (const MemberResult &m : run.members) {
            table.addRow(
                {std::to_string(m.index), memberName(*m.row), m.forceText, m.countText, std::to_string(m.barrasi)});
        }
    }
    return table.text() + translate("TableOutput", "Strand total: ") + calculation.strandTotalText + '\n' +
           translate("TableOutput", "Total weight (g): ") + calculation.totalWeightText + '\n';
}

} // namespace trelicas
