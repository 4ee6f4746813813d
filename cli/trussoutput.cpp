#include "trussoutput.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace trelicas {

std::string teamTable(const TrussDescription &truss, const TrussAnalysis &analysis, std::int64_t fixedWeights)
{
    std::ostringstream out;
    if (!truss.name.empty()) {
        out << truss.name << '\n';
    }
    out << std::left << std::setw(5) << "#" << std::setw(12) << "Member" << std::right << std::setw(12) << "Length (cm)"
        << std::setw(14) << "Force (kg)" << std::setw(9) << "Strands" << '\n';
    out << std::fixed << std::setprecision(2);
    for (std::size_t i = 0; i < analysis.members.size(); ++i) {
        const MemberAnalysis &m = analysis.members[i];
        const std::string name = memberNameOf(truss, i);
        // The en dash takes three bytes but one column.
        const std::size_t width = name.size() - (name.find("\u2013") == std::string::npos ? 0 : 2);
        out << std::left << std::setw(5) << i + 1 << name << std::string(width < 12 ? 12 - width : 1, ' ') << std::right
            << std::setw(12) << m.length << std::setw(14) << m.force << std::setw(9) << m.strands << '\n';
    }
    out << "Strand total: " << analysis.strandTotal << '\n';
    out << "Total weight (g): " << analysis.strandTotal + fixedWeights << '\n';
    if (analysis.safety != 1) {
        out << "Strands sized for the load times a safety factor of " << std::defaultfloat << analysis.safety
            << std::fixed << '\n';
    }
    out << "Failure load (kg), built with the published rule's strands: ";
    if (analysis.failure) {
        out << analysis.failure->load << " (" << memberNameOf(truss, analysis.failure->member) << ")\n";
    } else {
        out << "none\n";
    }
    if (std::signbit(analysis.load)) {
        out << "The load acts upwards; the failure load is a load upwards.\n";
    }
    return out.str();
}

} // namespace trelicas
