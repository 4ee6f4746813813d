#include "checkoutput.h"

#include "truss/modelcatalogue.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace trelicas {

namespace {

std::string failureText(const std::optional<FailurePrediction> &prediction)
{
    if (!prediction) {
        return "none";
    }
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << prediction->load << " (" << memberName(*prediction->member) << ")";
    return out.str();
}

} // namespace

std::string checkTable(const DesignCheck &check, std::int64_t fixedWeights, const FailureLoads &failure)
{
    std::ostringstream out;
    out << std::left << std::setw(4) << "#" << std::setw(8) << "Member" << std::right << std::setw(12) << "Length (cm)"
        << std::setw(14) << "Table force" << std::setw(9) << "Strands" << std::setw(16) << "Statics force"
        << std::setw(9) << "Strands" << '\n';
    out << std::fixed << std::setprecision(2);
    int index = 0;
    for (const MemberCheck &m : check.members) {
        // The en dash takes three bytes but one column.
        out << std::left << std::setw(4) << ++index << memberName(*m.row) << std::string(5, ' ') << std::right
            << std::setw(12) << m.length << std::setw(14) << m.tableForce << std::setw(9) << m.tableStrands
            << std::setw(16) << m.staticsForce << std::setw(9) << m.checkStrands << (m.differs() ? "  *" : "")
            << (m.signDiffers() ? " sign" : "") << '\n';
    }
    out << "Strand total: table " << check.tableStrandTotal << ", check " << check.checkStrandTotal << '\n';
    out << "Total weight (g): table " << check.tableStrandTotal + fixedWeights << ", check "
        << check.checkStrandTotal + fixedWeights << '\n';
    out << "Failure load (kg), built with the table's strands: table " << failureText(failure.table) << ", check "
        << failureText(failure.check) << '\n';
    out << "Failure load (kg), built with the published rule's strands: " << failureText(failure.published) << '\n';
    if (check.analysis.safety != 1) {
        out << "The published rule's strands are sized for the load times a safety factor of " << std::defaultfloat
            << check.analysis.safety << std::fixed << ".\n";
    }
    if (std::signbit(check.analysis.load)) {
        out << "The load acts upwards; every failure load is a load upwards.\n";
    }
    out << "*: the strand counts differ; sign: statics and the table disagree on tension or compression.\n"
           "Check: forces by statics on the real geometry, compression sized with each member's own length\n"
           "instead of 27.5 cm.\n";
    return out.str();
}

} // namespace trelicas
