// Reading a truss file and solving it, against answers found another way: a refusal names
// the file, says something and is UTF-8 whatever bytes the file holds; a file read is one
// the syntax scan finds no fault in; a solved truss has the counts a determinate truss must have
// (2 × nodes = members + 3), no more nodes or members than allowed, no member of zero
// length, and its solved forces hold every joint but the supports in equilibrium; its
// analysis counts every member, each with the fewest strands that hold its force, or
// refuses naming one.
#include "fuzzcommon.h"
#include "strandcheck.h"
#include "truss/jsonsyntax.h"
#include "truss/length.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"
#include "truss/utf8.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

using trelicas::fuzzing::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const trelicas::Checked<trelicas::TeamTruss> read = trelicas::readTrussFile(text, "fuzz.json");
    if (!read.accepted()) {
        check(read.message().rfind("fuzz.json:", 0) == 0 && read.message().size() > 11);
        for (std::string_view rest = read.message(); !rest.empty();) {
            const std::size_t length = trelicas::utf8SequenceLength(rest);
            check(length > 0);
            rest.remove_prefix(length);
        }
        return 0;
    }
    check(!trelicas::firstJsonSyntaxError(text).has_value());
    const trelicas::TrussDescription &t = read.value().truss;
    check(t.nodes.size() <= trelicas::maximumTrussNodes && t.members.size() <= trelicas::maximumTrussMembers);
    const trelicas::Checked<trelicas::UnitStatics> unit = trelicas::solveUnitStatics(t);
    if (!unit.accepted()) {
        check(!unit.message().empty());
        return 0;
    }
    check(2 * t.nodes.size() == t.members.size() + 3);
    // Equilibrium of every joint under the unit load, from the solved forces alone; the
    // reactions are what the supports must give for the joints to balance.
    std::vector<double> fx(t.nodes.size(), 0.0), fy(t.nodes.size(), 0.0);
    double largest = 1;
    for (std::size_t i = 0; i < t.members.size(); ++i) {
        const auto &m = t.members[i];
        const auto &a = t.nodes[static_cast<std::size_t>(m.from)];
        const auto &b = t.nodes[static_cast<std::size_t>(m.to)];
        const double length = trelicas::lengthBetween(a, b);
        check(length > 0 && length == unit.value().lengths.at(i));
        const double force = unit.value().unitForces.at(i);
        largest = std::max(largest, std::fabs(force));
        // Tension pulls each end towards the other.
        fx[static_cast<std::size_t>(m.from)] += force * (b.x - a.x) / length;
        fy[static_cast<std::size_t>(m.from)] += force * (b.y - a.y) / length;
        fx[static_cast<std::size_t>(m.to)] -= force * (b.x - a.x) / length;
        fy[static_cast<std::size_t>(m.to)] -= force * (b.y - a.y) / length;
    }
    fy[static_cast<std::size_t>(t.load)] -= 1;
    for (std::size_t j = 0; j < t.nodes.size(); ++j) {
        const bool pin = static_cast<int>(j) == t.pin;
        const bool roller = static_cast<int>(j) == t.roller;
        check(pin || std::fabs(fx[j]) <= 1e-6 * largest);
        check(pin || roller || std::fabs(fy[j]) <= 1e-6 * largest);
    }
    const trelicas::Checked<trelicas::TrussAnalysis> analysis =
        trelicas::analyseTruss(t, unit.value(), 10, read.value().strand);
    if (!analysis.accepted()) {
        check(analysis.message().rfind("member ", 0) == 0 || analysis.message().rfind("the strand total", 0) == 0);
        return 0;
    }
    for (const trelicas::MemberAnalysis &m : analysis.value().members) {
        check(m.strands >= 1 && m.strands <= trelicas::maximumStrands);
        trelicas::fuzzing::checkFewestStrands(m, read.value().strand);
    }
    return 0;
}
