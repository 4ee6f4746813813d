/*
 * Turns a solved truss into the printable texts and counts of the build sheet. workbenchOf drives
 * it: it copies the supports and names, formats the coordinates, then fills forces, cuts and
 * joints in turn. The cuts carry the most logic: members are grouped by length, and sticksFor
 * answers how many sticks a number of equal pieces takes, for one member, for a group and for the
 * totals alike. Members are matched by index across the truss, the analysis and the inputs, so all
 * of them must keep one member order.
 */
#include "sheetworkbench.h"

#include "numberformat.h"

#include <algorithm>
#include <cmath>

namespace trelicas {

namespace {

std::string forceWords(double force, WorkbenchTranslator translate)
{
    if (force > 0) {
        return words(translate, translatable("BuildSheet", "tension"));
    }
    if (force < 0) {
        return words(translate, translatable("BuildSheet", "compression"));
    }
    return words(translate, translatable("BuildSheet", "no force"));
}

// Lengths a hundredth of a millimetre apart are one length at the bench.
constexpr double sameCut = 1e-3; // cm

// A rounding error must not cost a stick: 25 cm cut into 12.5 cm pieces is two.
constexpr double slack = 1e-9;

struct Counts
{
    long long pieces = 0;
    long long sticks = 0;
    long long splices = 0;
};

// The argument order is the contract with the texts: %1 pieces, %2 sticks, %3 stick length, %4
// splices, %5 joints.
std::string totalsText(const Counts &counts, std::size_t joints, const std::string &stick,
                       WorkbenchTranslator translate, TranslatableText text)
{
    return words(translate, text,
                 {std::to_string(counts.pieces), std::to_string(counts.sticks), stick, std::to_string(counts.splices),
                  std::to_string(joints)});
}

} // namespace

StickCount sticksFor(double length, long long pieces, double stickLength)
{
    StickCount count;
    // Written as !(x > 0) so that a NaN length is turned away along with zero and negative ones;
    // the count then stays all zeros.
    if (pieces <= 0 || !(length > 0) || !(stickLength > 0)) {
        return count;
    }
    if (length <= stickLength * (1 + slack)) {
        // Several pieces come from one stick, and the division rounds up: an 8 cm piece fits 3
        // times in 25 cm, so 10 pieces take (10 + 2) / 3 = 4 sticks. The floor of 1 covers a piece
        // longer than the stick by no more than the slack, whose quotient could fall just under 1.
        const auto perStick = std::max(1LL, static_cast<long long>(std::floor(stickLength / length + slack)));
        count.sticks = (pieces + perStick - 1) / perStick;
        count.perStick = perStick;
        return count;
    }
    const auto whole = static_cast<long long>(std::floor(length / stickLength + slack));
    // Can come out slightly negative, when the slack lifted a length just short of a multiple to
    // the next whole stick; the test below takes that as an exact fit.
    const double rest = length - static_cast<double>(whole) * stickLength;
    count.wholeSticks = whole;
    if (rest <= stickLength * slack) {
        count.sticks = pieces * whole;
        // Whole sticks end to end have one join fewer than sticks: 50 cm from 25 cm sticks is 2
        // sticks and 1 splice.
        count.splicesPerPiece = whole - 1;
        return count;
    }
    // The short ends of different pieces share sticks. For 12 pieces of 30 cm from 25 cm sticks,
    // each takes 1 whole stick and a 5 cm end, 5 ends fit a stick, so 12 + 3 = 15 sticks, with 1
    // splice in each piece.
    const auto restPerStick = std::max(1LL, static_cast<long long>(std::floor(stickLength / rest + slack)));
    count.sticks = pieces * whole + (pieces + restPerStick - 1) / restPerStick;
    count.splicesPerPiece = whole;
    count.lastPiece = rest;
    return count;
}

namespace {

// Tension or compression as the table and statics say it, the disagreement marked.
void addForces(SheetWorkbench &bench, const PlaneTruss &truss, const TrussAnalysis &analysis,
               const WorkbenchInputs &inputs)
{
    const bool hasTable = !inputs.tableForces.empty();
    for (std::size_t i = 0; i < analysis.members.size(); ++i) {
        SheetForceWords row;
        row.member = memberNameOf(truss, i);
        const double statics = analysis.members[i].force;
        row.statics = forceWords(statics, inputs.translate);
        if (hasTable) {
            // Throws when a table is given but is shorter than the member list.
            const double table = inputs.tableForces.at(i);
            row.table = forceWords(table, inputs.translate);
            // Only opposite signs disagree; a zero on either side is not marked.
            row.signDiffers = (table > 0 && statics < 0) || (table < 0 && statics > 0);
            bench.anySignDiffers = bench.anySignDiffers || row.signDiffers;
        }
        bench.forces.push_back(std::move(row));
    }
}

std::string eachPieceText(const StickCount &count, const std::string &stick, const WorkbenchInputs &inputs)
{
    if (count.splicesPerPiece == 0) {
        return words(inputs.translate, translatable("BuildSheet", "%1 from a stick"), {std::to_string(count.perStick)});
    }
    if (count.lastPiece > 0) {
        return words(
            inputs.translate, translatable("BuildSheet", "%1 × %2 cm + %3 cm"),
            {std::to_string(count.wholeSticks), stick, formatFixed2(count.lastPiece, inputs.decimalSeparator)});
    }
    return words(inputs.translate, translatable("BuildSheet", "%1 × %2 cm"),
                 {std::to_string(count.wholeSticks), stick});
}

// The members grouped by length, longest first, and those longer than a stick; returns
// each group's length.
std::vector<double> addCuts(SheetWorkbench &bench, const PlaneTruss &truss, const TrussAnalysis &analysis,
                            const WorkbenchInputs &inputs)
{
    const std::string &separator = inputs.decimalSeparator;
    std::vector<std::size_t> order(analysis.members.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Stable, so members of equal length keep the truss's order on the sheet.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return analysis.members[a].length > analysis.members[b].length;
    });
    const double stick = inputs.stock.stickLength;
    std::vector<double> lengths;
    for (const std::size_t i : order) {
        const double length = analysis.members[i].length;
        const long long strands = inputs.strands.at(i);
        // Compared with the first and longest length of the group, not the previous member's, so a
        // run of tiny differences cannot stretch a group beyond sameCut. The group is then cut at
        // that longest length.
        if (bench.cuts.empty() || lengths.back() - length > sameCut) {
            bench.cuts.push_back({formatFixed2(length, separator), {}, 0, 0, 0, {}});
            lengths.push_back(length);
        }
        bench.cuts.back().members.push_back(memberNameOf(truss, i));
        bench.cuts.back().pieces += strands;
        // One piece is enough here, since splices and last piece do not depend on the number of
        // pieces.
        const StickCount member = sticksFor(length, 1, stick);
        if (member.splicesPerPiece > 0) {
            bench.splices.push_back({memberNameOf(truss, i), formatFixed2(length, separator), strands,
                                     member.splicesPerPiece,
                                     member.lastPiece > 0 ? formatFixed2(member.lastPiece, separator) : std::string()});
        }
    }
    // Sticks are counted only once a group is complete, because the strands of its different
    // members share sticks.
    for (std::size_t c = 0; c < bench.cuts.size(); ++c) {
        SheetCut &cut = bench.cuts[c];
        const StickCount count = sticksFor(lengths[c], cut.pieces, stick);
        cut.sticks = count.sticks;
        cut.splicesPerPiece = count.splicesPerPiece;
        cut.eachPiece = eachPieceText(count, bench.stickLength, inputs);
    }
    return lengths;
}

// The pieces of `copies` trusses cut together: their pieces share sticks, so a bridge is
// one cut list of twice the pieces, not twice one truss's sticks.
Counts countsOf(const SheetWorkbench &bench, const std::vector<double> &lengths, long long copies, double stick)
{
    Counts counts;
    for (std::size_t c = 0; c < bench.cuts.size(); ++c) {
        // Multiplied before the sticks are counted: 3 pieces of 10 cm take 2 sticks of 25 cm, but
        // 6 pieces take 3, not 4.
        const long long pieces = copies * bench.cuts[c].pieces;
        const StickCount count = sticksFor(lengths[c], pieces, stick);
        counts.pieces += pieces;
        counts.sticks += count.sticks;
        counts.splices += pieces * count.splicesPerPiece;
    }
    return counts;
}

// Tests each member's two ends against each node's index; a node where no member ends still gets
// its entry, with an empty list.
void addJoints(SheetWorkbench &bench, const PlaneTruss &truss)
{
    for (std::size_t n = 0; n < truss.nodes.size(); ++n) {
        SheetJoint joint;
        joint.node = truss.nodes[n].name;
        for (std::size_t i = 0; i < truss.members.size(); ++i) {
            if (truss.members[i].from == static_cast<int>(n) || truss.members[i].to == static_cast<int>(n)) {
                joint.members.push_back(memberNameOf(truss, i));
            }
        }
        bench.joints.push_back(std::move(joint));
    }
}

} // namespace

SheetWorkbench workbenchOf(const PlaneTruss &truss, const TrussAnalysis &analysis, const WorkbenchInputs &inputs)
{
    const std::string &separator = inputs.decimalSeparator;
    const WorkbenchTranslator translate = inputs.translate;
    SheetWorkbench bench;
    bench.pin = truss.pin;
    bench.roller = truss.roller;
    bench.loadNode = truss.load;
    bench.strandRadius = inputs.strandRadius;
    bench.trussName = truss.name.empty() ? words(translate, translatable("BuildSheet", "team truss")) : truss.name;
    bench.load = inputs.loadText;
    // Must be set before addCuts, which puts this text into the description of each piece.
    bench.stickLength = formatGeneral(inputs.stock.stickLength, separator);
    for (const PlaneTruss::Node &node : truss.nodes) {
        // Adding 0.0 turns a negative zero into a plain zero, so its sign does not reach the
        // formatter.
        bench.coordinates.push_back(
            {node.name, formatFixed2(node.at.x + 0.0, separator), formatFixed2(node.at.y + 0.0, separator)});
    }
    addForces(bench, truss, analysis, inputs);
    const std::vector<double> lengths = addCuts(bench, truss, analysis, inputs);
    addJoints(bench, truss);
    const double stick = inputs.stock.stickLength;
    bench.trussTotals =
        totalsText(countsOf(bench, lengths, 1, stick), truss.nodes.size(), bench.stickLength, translate,
                   translatable("BuildSheet", "One truss: %1 pieces from %2 sticks of %3 cm, %4 splices, %5 joints"));
    bench.bridgeTotals =
        totalsText(countsOf(bench, lengths, 2, stick), 2 * truss.nodes.size(), bench.stickLength, translate,
                   translatable("BuildSheet",
                                "The bridge, two trusses: %1 pieces from %2 sticks of %3 cm, %4 splices, %5 joints"));
    return bench;
}

} // namespace trelicas
