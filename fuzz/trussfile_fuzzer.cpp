// Reading a truss file, against answers found another way: a refusal names the file and
// says something; an accepted truss has the counts a determinate truss must have (2 × nodes
// = members + 3), no more nodes or members than allowed, no member of zero length, and
// its solved forces and reactions hold every joint in equilibrium.
#include "fuzzcommon.h"
#include "truss/trussfile.h"

#include <cmath>
#include <string>
#include <vector>

using trelicas::fuzzing::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const trelicas::Checked<trelicas::TeamTruss> read = trelicas::readTrussFile(text, "fuzz.json");
    if (!read.accepted()) {
        check(read.message().rfind("fuzz.json:", 0) == 0 && read.message().size() > 11);
        return 0;
    }
    const trelicas::TeamTruss &truss = read.value();
    const trelicas::PlaneTruss &t = truss.truss;
    check(2 * t.nodes.size() == t.members.size() + 3);
    check(t.nodes.size() <= trelicas::maximumTrussNodes && t.members.size() <= trelicas::maximumTrussMembers);
    check(truss.nodeNames.size() == t.nodes.size());
    // Equilibrium of every joint under the unit load, from the solved forces alone.
    std::vector<double> fx(t.nodes.size(), 0.0), fy(t.nodes.size(), 0.0);
    double largest = 1;
    for (std::size_t i = 0; i < t.members.size(); ++i) {
        const auto &m = t.members[i];
        const auto &a = t.nodes[static_cast<std::size_t>(m.from)];
        const auto &b = t.nodes[static_cast<std::size_t>(m.to)];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        check(length > 0);
        const double force = truss.unit.memberForces.at(i);
        largest = std::max(largest, std::fabs(force));
        // Tension pulls each end towards the other.
        fx[static_cast<std::size_t>(m.from)] += force * (b.x - a.x) / length;
        fy[static_cast<std::size_t>(m.from)] += force * (b.y - a.y) / length;
        fx[static_cast<std::size_t>(m.to)] -= force * (b.x - a.x) / length;
        fy[static_cast<std::size_t>(m.to)] -= force * (b.y - a.y) / length;
    }
    fx[static_cast<std::size_t>(t.pinned)] += truss.unit.pinnedX;
    fy[static_cast<std::size_t>(t.pinned)] += truss.unit.pinnedY;
    fy[static_cast<std::size_t>(t.roller)] += truss.unit.rollerY;
    for (const auto &load : t.loads) {
        fx[static_cast<std::size_t>(load.node)] += load.fx;
        fy[static_cast<std::size_t>(load.node)] += load.fy;
    }
    for (std::size_t j = 0; j < t.nodes.size(); ++j) {
        check(std::fabs(fx[j]) <= 1e-6 * largest && std::fabs(fy[j]) <= 1e-6 * largest);
    }
    const trelicas::Checked<trelicas::TeamAnalysis> analysis = trelicas::analyseTeamTruss(truss, 10);
    check(analysis.accepted());
    for (const trelicas::TeamMember &m : analysis.value().members) {
        check(m.strands >= 1);
    }
    return 0;
}
