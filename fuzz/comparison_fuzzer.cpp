// Designs side by side, made from the fuzz bytes (one to three strips of triangles of any
// size and strand, each under its own load, safety, fixed weights and stock), against
// answers found another way: a design is refused exactly where its analysis is, with the
// analysis's refusal; a summary holds the truss's name, load and safety, the span from pin
// to roller and the height from lowest to highest node measured here, its member count and
// strand total, the weight by length, the failure load with every member failing at it by
// name, and the efficiency (all as the weight target checks them); the table has a header
// of names (or the words for a team truss) and one row a figure, a cell for each design,
// each number reading back as the figure to the cent, each whole number exactly, and the
// word for none where there is no failure load or efficiency.
#include "designrecipe.h"
#include "truss/designcomparison.h"
#include "truss/numberreading.h"

#include <cmath>
#include <string>
#include <vector>

using trelicas::fuzzing::check;

namespace {

// A cell of two decimals read back, within a cent and a half of `value` (or as the general
// text of one past 10^18 reads).
void checkCents(const std::string &cell, double value, const std::string &separator)
{
    if (!std::isfinite(value)) {
        // A weight past what a double holds: written as such, never as digits.
        check(cell == (std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF"));
        return;
    }
    const trelicas::Checked<double> read = trelicas::readForce(cell, {separator, ""});
    check(read.accepted());
    const double expected = value + 0.0;
    check(std::fabs(read.value() - expected) <= 0.0051 + 1e-14 * std::fabs(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    trelicas::fuzzing::Bytes bytes(data, size);
    const std::string separator = bytes.next() % 2 == 0 ? "." : ",";
    const std::size_t count = 1 + bytes.next() % 3;
    std::vector<trelicas::DesignSummary> summaries;
    std::vector<trelicas::TeamTruss> trusses;
    for (std::size_t d = 0; d < count; ++d) {
        const trelicas::TeamTruss team = trelicas::fuzzing::trussFrom(bytes);
        trelicas::ComparedDesign design;
        design.load = trelicas::fuzzing::loadFrom(bytes);
        design.safety = bytes.next() < 192 ? 1.0 : (1 + bytes.next()) * 0.05 * bytes.nextScale();
        design.fixedWeights = trelicas::fuzzing::fixedWeightsFrom(bytes);
        design.stock = trelicas::fuzzing::stockFrom(bytes);
        if (trelicas::strandStockRefusal(design.stock)) {
            design.stock = trelicas::defaultStrandStock; // refused before any design is weighed with it
        }
        const trelicas::Checked<trelicas::DesignSummary> summary = trelicas::summariseDesign(team, design);
        const trelicas::Checked<trelicas::TrussAnalysis> analysis =
            trelicas::analyseTruss(team.truss, design.load, team.truss.strand, {design.safety, {}});
        check(summary.accepted() == analysis.accepted());
        if (!summary.accepted()) {
            check(summary.message() == analysis.message() && summary.rejection().source == analysis.rejection().source);
            continue;
        }
        const trelicas::DesignSummary &s = summary.value();
        const trelicas::PlaneTruss &t = team.truss;
        check(s.name == t.name && s.load == design.load && s.safety == design.safety);
        const auto &pin = t.nodes[static_cast<std::size_t>(t.pin)];
        const auto &roller = t.nodes[static_cast<std::size_t>(t.roller)];
        check(trelicas::fuzzing::closeTo(s.span, std::hypot(roller.at.x - pin.at.x, roller.at.y - pin.at.y)));
        double lowest = t.nodes[0].at.y, highest = t.nodes[0].at.y;
        for (const auto &node : t.nodes) {
            lowest = std::min(lowest, node.at.y);
            highest = std::max(highest, node.at.y);
        }
        check(s.height == highest - lowest);
        check(s.members == t.members.size());
        std::vector<long long> strands;
        long long total = 0;
        for (const trelicas::MemberAnalysis &m : analysis.value().members) {
            strands.push_back(m.strands);
            total += m.strands;
        }
        check(s.strands == total);
        trelicas::fuzzing::checkWeight(s.weight, t, strands, t.nodes.size(), design.fixedWeights, design.stock);
        const trelicas::Checked<trelicas::UnitStatics> unit = trelicas::solveUnitStatics(t);
        check(unit.accepted());
        trelicas::fuzzing::checkFailure(s.failure, design.load, strands, t, unit.value(), team.truss.strand);
        trelicas::fuzzing::checkEfficiency(s.efficiency, s.failure, s.weight);
        check(s.failingMembers.size() == (s.failure ? s.failure->members.size() : 0));
        check(s.failingMembersHyphenated.size() == s.failingMembers.size());
        for (std::size_t i = 0; i < s.failingMembers.size(); ++i) {
            const auto &member = t.members[s.failure->members[i]];
            const std::string &from = t.nodes[static_cast<std::size_t>(member.from)].name;
            const std::string &to = t.nodes[static_cast<std::size_t>(member.to)].name;
            check(s.failingMembers[i] == from + "\u2013" + to);
            check(s.failingMembersHyphenated[i] == from + "-" + to);
        }
        summaries.push_back(s);
    }

    const std::vector<std::vector<std::string>> table = trelicas::comparisonTable(summaries, separator);
    check(table.size() == 11);
    for (const std::vector<std::string> &row : table) {
        check(row.size() == summaries.size() + 1);
    }
    check(table[0][0].empty());
    for (std::size_t d = 0; d < summaries.size(); ++d) {
        const trelicas::DesignSummary &s = summaries[d];
        const std::size_t c = d + 1;
        check(table[0][c] == (s.name.empty() ? "team truss" : s.name));
        // Cents that a double past 10^18 cannot show are written in general form; both read.
        checkCents(table[1][c], s.load, separator);
        checkCents(table[2][c], s.span, separator);
        checkCents(table[3][c], s.height, separator);
        check(table[4][c] == std::to_string(s.members));
        check(table[5][c] == std::to_string(s.strands));
        checkCents(table[6][c], s.weight.spaghettiLength, separator);
        checkCents(table[7][c], s.weight.totalWeight, separator);
        if (s.failure) {
            checkCents(table[8][c], s.failure->load, separator);
        } else {
            check(table[8][c] == "none");
        }
        std::string names;
        for (const std::string &name : s.failingMembers) {
            names += (names.empty() ? "" : ", ") + name;
        }
        check(table[9][c] == (names.empty() ? "none" : names));
        if (s.efficiency) {
            checkCents(table[10][c], *s.efficiency, separator);
        } else {
            check(table[10][c] == "none");
        }
    }
    return 0;
}
