#include "tableoutput.h"

#include "truss/modelcatalogue.h"

#include <iomanip>
#include <sstream>

namespace trelicas {

std::string calculationTable(const Calculation &calculation)
{
    std::ostringstream out;
    out << std::left;
    out << std::setw(4) << "#" << std::setw(8) << "Member" << std::setw(18) << "Force (kg)" << std::setw(12)
        << "Strands"
        << "Pen width\n";
    for (const ModelRun &run : calculation.models) {
        for (const MemberResult &m : run.members) {
            // The en dash takes three bytes but one column.
            out << std::setw(4) << m.index << memberName(*m.row) << std::string(5, ' ') << std::setw(18) << m.forceText
                << std::setw(12) << m.countText << m.barrasi << '\n';
        }
    }
    out << "Total de fios de macarrão: " << calculation.strandTotalText << '\n';
    out << "Peso Total (g): " << calculation.totalWeightText << '\n';
    return out.str();
}

} // namespace trelicas
