#include "trussoutput.h"

#include <iomanip>
#include <sstream>

namespace trelicas {

std::string teamTable(const TeamTruss &truss, const TeamAnalysis &analysis)
{
    std::ostringstream out;
    if (!truss.name.empty()) {
        out << truss.name << '\n';
    }
    out << std::left << std::setw(5) << "#" << std::setw(12) << "Member" << std::right << std::setw(12) << "Length (cm)"
        << std::setw(14) << "Force (kg)" << std::setw(9) << "Strands" << '\n';
    out << std::fixed << std::setprecision(2);
    int index = 0;
    for (const TeamMember &m : analysis.members) {
        // The en dash takes three bytes but one column.
        const std::size_t width = m.name.size() - (m.name.find("\u2013") == std::string::npos ? 0 : 2);
        out << std::left << std::setw(5) << ++index << m.name << std::string(width < 12 ? 12 - width : 1, ' ')
            << std::right << std::setw(12) << m.length << std::setw(14) << m.force << std::setw(9) << m.strands << '\n';
    }
    out << "Strand total: " << analysis.strandTotal << '\n';
    out << "Failure load (kg): ";
    if (analysis.failureLoad) {
        out << *analysis.failureLoad << " (" << analysis.members[analysis.failingMember].name << ")\n";
    } else {
        out << "none\n";
    }
    return out.str();
}

} // namespace trelicas
