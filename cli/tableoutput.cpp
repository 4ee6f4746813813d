#include "tableoutput.h"

#include "truss/modelcatalogue.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace trelicas {

std::string calculationTable(const Calculation &calculation)
{
    // The force and count columns are as wide as the widest text of the run needs, with
    // two spaces after it, and never narrower than their usual 18 and 12.
    std::size_t forceWidth = 18;
    std::size_t countWidth = 12;
    for (const ModelRun &run : calculation.models) {
        for (const MemberResult &m : run.members) {
            forceWidth = std::max(forceWidth, m.forceText.size() + 2);
            countWidth = std::max(countWidth, m.countText.size() + 2);
        }
    }
    const auto force = static_cast<int>(forceWidth);
    const auto count = static_cast<int>(countWidth);
    std::ostringstream out;
    out << std::left;
    out << std::setw(4) << "#" << std::setw(8) << "Member" << std::setw(force) << "Force (kg)" << std::setw(count)
        << "Strands"
        << "Pen width\n";
    for (const ModelRun &run : calculation.models) {
        for (const MemberResult &m : run.members) {
            // The en dash takes three bytes but one column.
            out << std::setw(4) << m.index << memberName(*m.row) << std::string(5, ' ') << std::setw(force)
                << m.forceText << std::setw(count) << m.countText << m.barrasi << '\n';
        }
    }
    out << "Total de fios de macarrão: " << calculation.strandTotalText << '\n';
    out << "Peso Total (g): " << calculation.totalWeightText << '\n';
    return out.str();
}

} // namespace trelicas
