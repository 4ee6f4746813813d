/*
 * Turns an analysed truss into text for people to read: a table with one row per member, then a
 * line for each total, the failure load and the efficiency. The analysis, the weights and the
 * stock arrive already calculated, and here they are only formatted and put in order. Member names
 * come from the truss by index, so the analysis must list its members in the truss's order. Lines
 * that would say nothing, such as glue of 0 g or a safety factor of 1, are left out.
 */
#include "trussoutput.h"

#include "commandio.h"
#include "platform/terminaltext.h"
#include "texttable.h"
#include "truss/loadnotes.h"
#include "truss/numberformat.h"
#include "truss/rejections.h"

#include <cmath>

namespace trelicas {

// Joins the names with commas: members 0 and 2, named A–B and C–D, give "A–B, C–D". The separator
// is added only once the text holds a name.
std::string failingMembersText(const PlaneTruss &truss, const FailureLoad &failure, std::string_view dash)
{
    std::string text;
    for (const std::size_t member : failure.members) {
        text += (text.empty() ? "" : ", ") + memberNameOf(truss, member, dash);
    }
    // With an empty member list the single member of the failure is named instead, so the text
    // still says where the truss fails.
    return text.empty() ? memberNameOf(truss, failure.member, dash) : text;
}

std::string teamTable(const PlaneTruss &truss, const TrussAnalysis &analysis, const BridgeFigures &figures,
                      const StrandStock &stock, std::string_view decimalSeparator)
{
    const BridgeWeight &weight = figures.weight;
    // The name is escaped before its line break is added, so a break inside the name cannot pass
    // for the end of the heading. An empty name leaves no blank line.
    std::string text = truss.name.empty() ? std::string() : escapeControlCharacters(truss.name) + '\n';
    TextTable table({{"#", 5},
                     {translate("TrussOutput", "Member"), 12},
                     {translate("TrussOutput", "Length (cm)"), 12, true},
                     {translate("TrussOutput", "Force (kg)"), 14, true},
                     {translate("TrussOutput", "Strands"), 9, true}});
    for (std::size_t i = 0; i < analysis.members.size(); ++i) {
        const MemberAnalysis &m = analysis.members[i];
        // The index counts from 0 and the column from 1, so member 0 is shown as 1.
        table.addRow({std::to_string(i + 1), escapeControlCharacters(memberNameOf(truss, i)),
                      formatFixed2(m.length, decimalSeparator), formatFixed2(m.force, decimalSeparator),
                      std::to_string(m.strands)});
    }
    text += table.text();
    text += translate("TrussOutput", "Strand total: ") + std::to_string(analysis.strandTotal) + '\n';
    text += filledIn(translate("TrussOutput", "Spaghetti: %1 cm, %2 g (sticks of %3 cm and %4 g)"),
                     {formatFixed2(weight.spaghettiLength, decimalSeparator),
                      formatFixed2(weight.spaghettiWeight, decimalSeparator),
                      formatGeneral(stock.stickLength, decimalSeparator),
                      formatGeneral(stock.stickMass, decimalSeparator)}) +
            '\n';
    // Each node counts as one joint: 7 nodes at 0.5 g are shown as 7 joints of 0.5 g. The glue's
    // weight itself comes from the figures and is not worked out here.
    if (stock.gluePerJoint != 0) {
        text += filledIn(translate("TrussOutput", "Glue: %1 g (%2 joints of %3 g)"),
                         {formatFixed2(weight.glueWeight, decimalSeparator), std::to_string(truss.nodes.size()),
                          formatGeneral(stock.gluePerJoint, decimalSeparator)}) +
                '\n';
    }
    text += translate("TrussOutput", "Total weight (g): ") + formatFixed2(weight.totalWeight, decimalSeparator) + '\n';
    if (analysis.safety != 1) {
        text += filledIn(translate("TrussOutput", "Strands sized for the load times a safety factor of %1"),
                         {formatGeneral(analysis.safety, decimalSeparator)}) +
                '\n';
    }
    text += translate("TrussOutput", "Failure load (kg), built with the published rule's strands: ");
    // No failure load is an ordinary outcome and is printed as "none"; the efficiency below has
    // its own test, as it is optional too.
    if (analysis.failure) {
        text += formatFixed2(analysis.failure->load, decimalSeparator) + " (" +
                escapeControlCharacters(failingMembersText(truss, *analysis.failure)) + ")\n";
    } else {
        text += translate("TrussOutput", "none") + '\n';
    }
    text +=
        translate("TrussOutput", "Efficiency (failure load / total weight): ") +
        (figures.efficiency ? formatFixed2(*figures.efficiency, decimalSeparator) : translate("TrussOutput", "none")) +
        '\n';
    if (loadActsUpward(analysis)) {
        text += translate("TrussOutput", "The load acts upwards; the failure load is a load upwards.") + '\n';
    }
    return text;
}

} // namespace trelicas
