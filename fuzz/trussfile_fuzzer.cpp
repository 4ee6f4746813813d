// Reading a truss file and solving it, against answers found another way: a refusal names
// the file, says something and is UTF-8 whatever bytes the file holds; a file read is one
// the syntax scan finds no fault in; an accepted truss is what the file says, read again by a
// plain JSON parse (each node's place, each member's ends, which node is the pin, the
// roller and the load, the strand's properties or the published ones where the file gives
// none, the design's keys where it gives them), and the writer's file of it reads back as
// the same truss and design to the last bit; the file with one design key given a value it
// may not hold is refused by that fault's kind; a solved truss has the counts a
// determinate truss must have (2 × nodes = members + 3), no more nodes or members than
// allowed, no member of zero length, and its solved forces hold every joint but the
// supports in equilibrium. Analysed at loads from 0 to past what a count holds, either
// way: every member has the fewest strands that hold its force, the strand total is their
// sum, a refusal is of a kind the analysis gives and only where doubles count past the
// limit, and at exactly 0 the failure load counts downwards.
#include "fuzzcommon.h"
#include "strandcheck.h"
#include "truss/jsonsyntax.h"
#include "truss/length.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"
#include "truss/utf8.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using trelicas::fuzzing::check;

namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The design's keys: each read where the file gives it, exactly, and of the kind it must be
// (a finite number, above zero for the safety and the stick, zero or more for the glue; a
// whole number of g within 32 bits for the bar and the PVC); none where it gives none.
void checkDesignAsTheFileSays(const nlohmann::json &file, const trelicas::TrussDesign &design)
{
    const auto number = [&](const char *key, const std::optional<double> &read, bool positive, bool nonNegative) {
        check(read.has_value() == file.contains(key));
        if (read) {
            const nlohmann::json &value = file.at(key);
            check(value.is_number() && sameBits(*read, value.get<double>()) && std::isfinite(*read));
            check(!positive || *read > 0);
            check(!nonNegative || *read >= 0);
        }
    };
    number("force", design.load, false, false);
    number("safety", design.safety, true, false);
    number("strandLength", design.strandLength, true, false);
    number("strandMass", design.strandMass, true, false);
    number("gluePerJoint", design.gluePerJoint, false, true);
    const auto grams = [&](const char *key, const std::optional<std::int32_t> &read) {
        check(read.has_value() == file.contains(key));
        if (read) {
            const nlohmann::json &value = file.at(key);
            check(value.is_number_integer() && value.get<std::int64_t>() == *read);
        }
    };
    grams("bar", design.bar);
    grams("pvc", design.pvc);
}

// What a plain parse of the file says the reader must have read.
void checkAsTheFileSays(const std::string &text, const trelicas::TeamTruss &read)
{
    const nlohmann::json file = nlohmann::json::parse(text);
    const trelicas::PlaneTruss &t = read.truss;
    check(t.name == file.value("name", std::string()));
    const nlohmann::json &nodes = file.at("nodes");
    check(nodes.size() == t.nodes.size());
    for (const trelicas::PlaneTruss::Node &node : t.nodes) {
        const nlohmann::json &at = nodes.at(node.name);
        check(sameBits(node.at.x, at.at(0).get<double>()) && sameBits(node.at.y, at.at(1).get<double>()));
    }
    const auto named = [&](int node) {
        return t.nodes.at(static_cast<std::size_t>(node)).name;
    };
    const nlohmann::json &members = file.at("members");
    check(members.size() == t.members.size());
    for (std::size_t i = 0; i < t.members.size(); ++i) {
        check(named(t.members[i].from) == members[i].at(0).get<std::string>());
        check(named(t.members[i].to) == members[i].at(1).get<std::string>());
    }
    check(named(t.pin) == file.at("pin").get<std::string>());
    check(named(t.roller) == file.at("roller").get<std::string>());
    check(named(t.load) == file.at("load").get<std::string>());
    const nlohmann::json strand = file.value("strand", nlohmann::json::object());
    const trelicas::StrandProperties published;
    check(sameBits(read.truss.strand.capacity, strand.value("capacity", published.capacity)));
    check(sameBits(read.truss.strand.modulus, strand.value("modulus", published.modulus)));
    check(sameBits(read.truss.strand.radius, strand.value("radius", published.radius)));
    checkDesignAsTheFileSays(file, read.design);
}

// The writer's file of the truss reads back as the same truss.
void checkRoundTrip(const trelicas::TeamTruss &read)
{
    const trelicas::Checked<trelicas::TeamTruss> again = trelicas::readTrussFile(trelicas::trussFileOf(read), "again");
    check(again.accepted());
    const trelicas::PlaneTruss &a = read.truss;
    const trelicas::PlaneTruss &b = again.value().truss;
    check(a.name == b.name && a.nodes.size() == b.nodes.size() && a.members.size() == b.members.size());
    // The reader orders nodes its own way: compared by name.
    std::map<std::string, const trelicas::PlaneTruss::Node *> byName;
    for (const auto &node : b.nodes) {
        byName[node.name] = &node;
    }
    for (const auto &node : a.nodes) {
        const auto *other = byName.at(node.name);
        check(sameBits(node.at.x, other->at.x) && sameBits(node.at.y, other->at.y));
    }
    const auto name = [](const trelicas::PlaneTruss &t, int node) {
        return t.nodes[static_cast<std::size_t>(node)].name;
    };
    for (std::size_t i = 0; i < a.members.size(); ++i) {
        check(name(a, a.members[i].from) == name(b, b.members[i].from));
        check(name(a, a.members[i].to) == name(b, b.members[i].to));
    }
    check(name(a, a.pin) == name(b, b.pin) && name(a, a.roller) == name(b, b.roller) &&
          name(a, a.load) == name(b, b.load));
    check(sameBits(read.truss.strand.capacity, again.value().truss.strand.capacity) &&
          sameBits(read.truss.strand.modulus, again.value().truss.strand.modulus) &&
          sameBits(read.truss.strand.radius, again.value().truss.strand.radius));
    const trelicas::TrussDesign &d = read.design;
    const trelicas::TrussDesign &e = again.value().design;
    const auto same = [](const std::optional<double> &x, const std::optional<double> &y) {
        return x.has_value() == y.has_value() && (!x || sameBits(*x, *y));
    };
    check(same(d.load, e.load) && same(d.safety, e.safety) && same(d.strandLength, e.strandLength) &&
          same(d.strandMass, e.strandMass) && same(d.gluePerJoint, e.gluePerJoint) && d.bar == e.bar && d.pvc == e.pvc);
}

// The file again with one design key given a value it may not hold: refused, naming the
// key, by the kind of its fault.
void checkDesignRefusal(const std::string &text, std::size_t pick)
{
    struct Fault
    {
        const char *key;
        nlohmann::json value;
        const char *source;
    };
    static const Fault faults[] = {
        {"force", "10", "%1: %2 must be a number"},
        {"force", nullptr, "%1: %2 must be a number"},
        {"safety", 0.0, "%1: %2 must be above zero"},
        {"safety", -1e-300, "%1: %2 must be above zero"},
        {"strandLength", -0.0, "%1: %2 must be above zero"},
        {"strandMass", true, "%1: %2 must be a number"},
        {"gluePerJoint", -5e-324, "%1: %2 must be zero or more"},
        {"gluePerJoint", nlohmann::json::array(), "%1: %2 must be a number"},
        {"bar", 2147483648LL, "%1: %2 must be a whole number of g"},
        {"bar", 1.5, "%1: %2 must be a whole number of g"},
        {"pvc", -2147483649LL, "%1: %2 must be a whole number of g"},
        {"pvc", "50", "%1: %2 must be a whole number of g"},
    };
    const Fault &fault = faults[pick % std::size(faults)];
    nlohmann::json file = nlohmann::json::parse(text);
    file[fault.key] = fault.value;
    const trelicas::Checked<trelicas::TeamTruss> read = trelicas::readTrussFile(file.dump(), "fault.json");
    check(!read.accepted());
    check(read.rejection().source != nullptr && std::strcmp(read.rejection().source, fault.source) == 0);
    check(read.rejection().arguments.size() == 2 && read.rejection().arguments[1] == fault.key);
}

bool isOneOf(const char *source, std::initializer_list<const char *> sources)
{
    for (const char *candidate : sources) {
        if (source != nullptr && std::strcmp(source, candidate) == 0) {
            return true;
        }
    }
    return false;
}

// The analysis at `load`, against strands counted in doubles from the unit forces.
std::optional<trelicas::TrussAnalysis> checkAnalysisAt(const trelicas::TeamTruss &read,
                                                       const trelicas::UnitStatics &unit, double load)
{
    const trelicas::PlaneTruss &t = read.truss;
    const trelicas::Checked<trelicas::TrussAnalysis> analysis =
        trelicas::analyseTruss(t, unit, load, read.truss.strand);
    double neededTotal = 0;
    double neededMost = 0;
    bool failureBeyondDoubles = false;
    for (std::size_t i = 0; i < t.members.size(); ++i) {
        const double f = unit.unitForces[i] * load;
        const double l = unit.lengths[i];
        double needed = f > 0 ? f / read.truss.strand.capacity
                              : (f < 0 ? std::sqrt(-f * l * l / read.truss.strand.bucklingStiffness()) : 0);
        if (!(needed >= 0)) {
            needed = std::numeric_limits<double>::infinity(); // not a number: no count holds it
        }
        neededTotal += std::max(1.0, std::ceil(needed));
        neededMost = std::max(neededMost, needed);
        failureBeyondDoubles = failureBeyondDoubles || trelicas::fuzzing::failsNearlyBeyondDoubles(
                                                           unit.unitForces[i] * (std::signbit(load) ? -1 : 1),
                                                           std::max(1.0, std::ceil(needed)), l, read.truss.strand);
    }
    const auto limit = static_cast<double>(trelicas::maximumStrands);
    if (!analysis.accepted()) {
        const char *source = analysis.rejection().source;
        check(isOneOf(source,
                      {"member %1 would need more than 2147483647 strands", "the strand total would pass 2147483647",
                       "member %1 has a force that is not a finite number at this load",
                       "member %1 has a failure load that is not a finite number"}));
        if (std::strcmp(source, "member %1 would need more than 2147483647 strands") == 0) {
            check(!(neededMost < limit * (1 - 1e-9)));
        } else if (std::strcmp(source, "the strand total would pass 2147483647") == 0) {
            check(neededTotal > limit * (1 - 1e-9) && !(neededMost > limit * (1 + 1e-9)));
        } else if (std::strcmp(source, "member %1 has a force that is not a finite number at this load") == 0) {
            check(!std::isfinite(load * unit.largestUnitForce));
        } else {
            check(failureBeyondDoubles);
        }
        return std::nullopt;
    }
    check(neededTotal < limit * (1 + 1e-9));
    check(analysis.value().members.size() == t.members.size());
    long long total = 0;
    for (const trelicas::MemberAnalysis &m : analysis.value().members) {
        check(m.strands >= 1 && m.strands <= trelicas::maximumStrands);
        trelicas::fuzzing::checkFewestStrands(m, read.truss.strand);
        total += m.strands;
    }
    check(total == analysis.value().strandTotal);
    if (analysis.value().failure) {
        check(analysis.value().failure->upward == std::signbit(load));
    }
    return analysis.value();
}

} // namespace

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
    checkAsTheFileSays(text, read.value());
    checkRoundTrip(read.value());
    checkDesignRefusal(text, size);
    const trelicas::PlaneTruss &t = read.value().truss;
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
        const double length = trelicas::lengthBetween(a.at, b.at);
        check(length > 0 && length == unit.value().lengths.at(i));
        const double force = unit.value().unitForces.at(i);
        largest = std::max(largest, std::fabs(force));
        // Tension pulls each end towards the other.
        fx[static_cast<std::size_t>(m.from)] += force * (b.at.x - a.at.x) / length;
        fy[static_cast<std::size_t>(m.from)] += force * (b.at.y - a.at.y) / length;
        fx[static_cast<std::size_t>(m.to)] -= force * (b.at.x - a.at.x) / length;
        fy[static_cast<std::size_t>(m.to)] -= force * (b.at.y - a.at.y) / length;
    }
    fy[static_cast<std::size_t>(t.load)] -= 1;
    for (std::size_t j = 0; j < t.nodes.size(); ++j) {
        const bool pin = static_cast<int>(j) == t.pin;
        const bool roller = static_cast<int>(j) == t.roller;
        check(pin || std::fabs(fx[j]) <= 1e-6 * largest);
        check(pin || roller || std::fabs(fy[j]) <= 1e-6 * largest);
    }
    // The file names no load: every kind of one, up to past what a count holds.
    for (const double load : {10.0, -10.0, 1e-300, -1e-300, 2.5e9, -4e12, 1e300}) {
        checkAnalysisAt(read.value(), unit.value(), load);
    }
    // At exactly 0 every member is a strand and the failure load counts downwards: as at
    // the smallest load down, whose members are all a strand too.
    const std::optional<trelicas::TrussAnalysis> zero = checkAnalysisAt(read.value(), unit.value(), 0.0);
    const std::optional<trelicas::TrussAnalysis> least =
        checkAnalysisAt(read.value(), unit.value(), std::numeric_limits<double>::denorm_min());
    if (zero) {
        check(zero->strandTotal == static_cast<long long>(t.members.size()));
    }
    // (Not so with a strand too thin or too weak to hold even that load with one strand.)
    if (zero && least && least->strandTotal == zero->strandTotal) {
        check(zero->failure.has_value() == least->failure.has_value());
        if (zero->failure) {
            check(!zero->failure->upward);
            check(zero->failure->member == least->failure->member && zero->failure->load == least->failure->load);
        }
    }
    return 0;
}
