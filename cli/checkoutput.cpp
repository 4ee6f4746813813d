/*
 * Builds the design check's report as one string and prints nothing itself. A row is laid out for
 * each member, then the summary lines follow, each a translated sentence whose %1 and %2 are
 * filled by position. Lines on the safety factor and on an upward load appear only when they
 * apply, and the legend closes the text.
 */
#include "checkoutput.h"

#include "commandio.h"
#include "texttable.h"
#include "truss/loadnotes.h"
#include "truss/modelcatalogue.h"
#include "truss/numberformat.h"
#include "truss/rejections.h"
#include "truss/strandrule.h"

#include <cmath>

namespace trelicas {

namespace {

// The failure load followed by the members that fail at it, with `member` first whatever its place
// in `members`. If `member` is A and `members` holds B, A, C, the text reads "LOAD (A, B, C)". No
// prediction gives the word for none.
std::string failureText(const std::optional<FailurePrediction> &prediction, std::string_view decimalSeparator)
{
    if (!prediction) {
        return translate("CheckOutput", "none");
    }
    std::string names = memberName(*prediction->member);
    for (const TrussMember *member : prediction->members) {
        // Compared by address, so `member` has to point at the same object as its entry in
        // `members`; a pointer to a copy would list the name twice.
        if (member != prediction->member) {
            names += ", " + memberName(*member);
        }
    }
    return formatFixed2(prediction->load, decimalSeparator) + " (" + names + ")";
}

} // namespace

std::string checkTable(const DesignCheck &check, std::int64_t fixedWeights, const FailureLoads &failure,
                       const ModelBridgeWeights &weights, std::string_view decimalSeparator)
{
    // The cells of each row below match these headings by position, so a column added or moved
    // here needs the same change in addRow. The first "Strands" is the table's count, the second
    // the check's.
    TextTable table({{"#", 4},
                     {translate("CheckOutput", "Member"), 8},
                     {translate("CheckOutput", "Length (cm)"), 12, true},
                     {translate("CheckOutput", "Table force"), 14, true},
                     {translate("CheckOutput", "Strands"), 9, true},
                     {translate("CheckOutput", "Statics force"), 16, true},
                     {translate("CheckOutput", "Strands"), 9, true}});
    // The leading space is part of the source text and parts the word from the mark before it, so
    // a translation has to keep it.
    const std::string sign = translate("CheckOutput", " sign");
    int index = 0;
    for (const MemberCheck &m : check.members) {
        // The last argument is the row's mark, not an eighth cell. It is "  * sign" when both the
        // counts and the signs differ, " sign" when only the signs do, and empty when neither
        // does.
        table.addRow({std::to_string(++index), memberName(*m.row), formatFixed2(m.length, decimalSeparator),
                      formatFixed2(m.tableForce, decimalSeparator), std::to_string(m.tableStrands),
                      formatFixed2(m.staticsForce, decimalSeparator), std::to_string(m.checkStrands)},
                     std::string(m.differs() ? "  *" : "") + (m.signDiffers() ? sign : ""));
    }
    // Whole-number pairs for a summary line, the table's value for %1 and the check's for %2.
    const auto both = [](std::int64_t byTable, std::int64_t byCheck) {
        return std::vector<std::string>{formatDecimal(byTable), formatDecimal(byCheck)};
    };
    // The total weight adds the fixed weights in grams straight to the strand count, so a strand
    // counts as one gram: 120 strands and fixed weights of 30 give 150. The weight by length comes
    // ready-made in `weights` and need not agree with it.
    std::string text =
        table.text() +
        filledIn(translate("CheckOutput", "Strand total: table %1, check %2"),
                 both(check.tableStrandTotal, check.checkStrandTotal)) +
        '\n' +
        filledIn(translate("CheckOutput", "Total weight (g): table %1, check %2"),
                 both(check.tableStrandTotal + fixedWeights, check.checkStrandTotal + fixedWeights)) +
        '\n' +
        filledIn(translate("CheckOutput", "Weight by length (g), spaghetti cut from whole sticks: table %1, check %2"),
                 {formatFixed2(weights.table.totalWeight, decimalSeparator),
                  formatFixed2(weights.published.totalWeight, decimalSeparator)}) +
        '\n' +
        filledIn(translate("CheckOutput", "Failure load (kg), built with the table's strands: table %1, check %2"),
                 {failureText(failure.table, decimalSeparator), failureText(failure.check, decimalSeparator)}) +
        '\n' +
        filledIn(translate("CheckOutput", "Failure load (kg), built with the published rule's strands: %1"),
                 {failureText(failure.published, decimalSeparator)}) +
        '\n' +
        filledIn(
            translate("CheckOutput", "Efficiency (failure load / weight by length), the published rule's strands: %1"),
            {weights.efficiency ? formatFixed2(*weights.efficiency, decimalSeparator)
                                : translate("CheckOutput", "none")}) +
        '\n';
    // A factor of exactly 1 leaves the load as it is, so the line would say nothing.
    if (check.analysis.safety != 1) {
        text += filledIn(translate("CheckOutput",
                                   "The published rule's strands are sized for the load times a safety factor of %1."),
                         {formatGeneral(check.analysis.safety, decimalSeparator)}) +
                '\n';
    }
    if (loadActsUpward(check.analysis)) {
        text += translate("CheckOutput", "The load acts upwards; every failure load is a load upwards.") + '\n';
    }
    // This source text ends with its own line end, unlike the lines above, so none is added here.
    return text + filledIn(translate("CheckOutput",
                                     "*: the strand counts differ; sign: statics and the table disagree on tension or "
                                     "compression.\nCheck: forces by statics on the real geometry, compression sized "
                                     "with each member's own length\ninstead of %1 cm.\n"),
                           {formatGeneral(tableBucklingLength, decimalSeparator)});
}

} // namespace trelicas
