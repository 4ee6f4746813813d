/*
 * Turns a truss and its analysis into the texts and figures of a printable build sheet. A model's
 * calculation is first converted to the same plain inputs as any other truss, then one builder
 * fills the sheet: members, totals and failure loads, then weights by length, notes and the
 * workbench. The order matters, because the later steps read the members and the table flag
 * already in the sheet, and one of them replaces a total written earlier. Separator and translator
 * travel in SheetInputs to each text.
 */
#include "buildsheet.h"

#include "bridgeweight.h"
#include "modelcatalogue.h"
#include "numberformat.h"
#include "plausibilitynote.h"

#include <cmath>

namespace trelicas {

namespace {

// Names the governing member first, then the others that fail with it, as in "10.68 kg (D–F,
// A–D)".
std::string failureText(const PlaneTruss &truss, const std::optional<FailureLoad> &failure,
                        const std::string &separator, SheetTranslator translate)
{
    if (!failure) {
        return words(translate, translatable("BuildSheet", "no member carries load"));
    }
    std::string failing = memberNameOf(truss, failure->member);
    for (const std::size_t member : failure->members) {
        // The list may hold the governing member too; skipping it keeps its name from being
        // printed twice.
        if (member != failure->member) {
            failing += ", " + memberNameOf(truss, member);
        }
    }
    const std::vector<std::string> arguments{formatFixed2(failure->load, separator), failing};
    return failure->upward ? words(translate, translatable("BuildSheet", "%1 kg (%2), upwards"), arguments)
                           : words(translate, translatable("BuildSheet", "%1 kg (%2)"), arguments);
}

// Whole numbers only, for totals that count one gram a strand: 97 strands with 150 g of fixed
// weights read "97 strands, 247 g".
std::string totalsText(long long strands, long long weight, SheetTranslator translate)
{
    return words(translate, translatable("BuildSheet", "%1 strands, %2 g"),
                 {std::to_string(strands), std::to_string(weight)});
}

std::string weightText(const BridgeWeight &weight, const std::string &separator, SheetTranslator translate)
{
    return words(translate, translatable("BuildSheet", "%1 cm of spaghetti, %2 g; total %3 g"),
                 {formatFixed2(weight.spaghettiLength, separator), formatFixed2(weight.spaghettiWeight, separator),
                  formatFixed2(weight.totalWeight, separator)});
}

// A prediction points at table rows, while the sheet names members by index, so each row is turned
// into its position in the model's table. This works because modelTruss and the table are taken to
// share one member order.
std::optional<FailureLoad> asFailureLoad(const std::optional<FailurePrediction> &prediction, const ModelEntry &model)
{
    if (!prediction) {
        return std::nullopt;
    }
    const auto rows = model.table.members;
    // Rows are matched by address, not by content: the prediction must point into this same
    // model's table, and a copied row would not be found.
    const auto indexOf = [&](const TrussMember *row) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (&rows[i] == row) {
                return std::optional<std::size_t>(i);
            }
        }
        return std::optional<std::size_t>();
    };
    const std::optional<std::size_t> first = indexOf(prediction->member);
    // Without its governing member the failure cannot be named, so the whole prediction is
    // dropped; a further member that is not found is merely left out.
    if (!first) {
        return std::nullopt;
    }
    FailureLoad failure{prediction->load, *first, prediction->upward, {}};
    for (const TrussMember *row : prediction->members) {
        if (const std::optional<std::size_t> i = indexOf(row)) {
            failure.members.push_back(*i);
        }
    }
    return failure;
}

// The weights by length and the efficiency; a team's truss weighs its totals by length
// too, while the models keep one strand, one gram.
void addWeightsByLength(BuildSheet &sheet, const PlaneTruss &truss, const TrussAnalysis &analysis,
                        const SheetInputs &inputs)
{
    const std::string &separator = inputs.decimalSeparator;
    const SheetTranslator translate = inputs.translate;
    const BridgeFigures figures = bridgeFiguresOf(truss, analysis, inputs.fixedWeights, inputs.stock);
    sheet.weightByLength = weightText(figures.weight, separator, translate);
    if (sheet.hasTable) {
        sheet.tableWeightByLength = weightText(
            bridgeWeightOf(analysis, truss.nodes.size(), inputs.fixedWeights, inputs.stock, BuiltWith::tableStrands),
            separator, translate);
    } else {
        // Overwrites the one-gram-a-strand total the builder has just set, so this must run after
        // it. The strand count stays and the grams become the weight by length.
        sheet.checkTotals =
            words(translate, translatable("BuildSheet", "%1 strands, %2 g"),
                  {std::to_string(analysis.strandTotal), formatFixed2(figures.weight.totalWeight, separator)});
    }
    sheet.efficiency = figures.efficiency ? formatFixed2(*figures.efficiency, separator)
                                          : words(translate, translatable("BuildSheet", "none"));
}

// Reads strands and hasTable back from the sheet, so the sheet's members must be complete before
// this is called. The cut list then gets the same strand counts as the drawing.
WorkbenchInputs workbenchInputsOf(const BuildSheet &sheet, const SheetInputs &inputs)
{
    WorkbenchInputs bench;
    for (const SheetMember &member : sheet.members) {
        bench.strands.push_back(member.strands);
    }
    // Without a table the forces stay empty, even if the caller supplied some.
    if (sheet.hasTable) {
        bench.tableForces = inputs.tableForces;
    }
    bench.stock = inputs.stock;
    bench.strandRadius = inputs.strandRadius;
    bench.decimalSeparator = inputs.decimalSeparator;
    bench.loadText = inputs.loadText;
    bench.translate = inputs.translate;
    return bench;
}

} // namespace

// Leaves tableForces and tableRuleFailure empty; for a truss with a table the caller has to add
// them before building the sheet.
SheetInputs sheetInputsOf(double load, std::int64_t fixedWeights, const std::string &decimalSeparator,
                          SheetTranslator translate, const StrandProperties &strand, const StrandStock &stock)
{
    SheetInputs inputs;
    inputs.loadText = formatGeneral(std::fabs(load), decimalSeparator);
    inputs.decimalSeparator = decimalSeparator;
    inputs.fixedWeights = fixedWeights;
    inputs.translate = translate;
    inputs.stock = stock;
    inputs.strandRadius = strand.radius;
    return inputs;
}

BuildSheet buildSheetOf(const PlaneTruss &truss, const TrussAnalysis &analysis, const SheetInputs &inputs)
{
    const std::string &separator = inputs.decimalSeparator;
    const SheetTranslator translate = inputs.translate;
    BuildSheet sheet;
    sheet.decimalSeparator = separator;
    sheet.hasTable = analysis.hasTable();
    sheet.title = words(translate, translatable("BuildSheet", "Build sheet - %1, load of %2 kg"),
                        {truss.name.empty() ? words(translate, translatable("BuildSheet", "team truss")) : truss.name,
                         inputs.loadText});
    sheet.nodes = truss.nodes;
    // One index serves the analysis, the truss and the table forces, so all three must list the
    // members in the same order.
    for (std::size_t i = 0; i < analysis.members.size(); ++i) {
        const MemberAnalysis &m = analysis.members[i];
        SheetMember member;
        member.name = memberNameOf(truss, i);
        member.from = truss.members[i].from;
        member.to = truss.members[i].to;
        member.length = formatFixed2(m.length, separator);
        // Adding 0.0 turns a negative zero into a plain one, so an unloaded member does not show a
        // minus sign.
        member.checkForce = formatFixed2(m.force + 0.0, separator);
        member.checkStrands = std::to_string(m.strands);
        member.strands = m.strands;
        member.fewerByTheTable = false;
        if (sheet.hasTable) {
            // at() throws if fewer table forces were given than there are members.
            member.tableForce = formatFixed2(inputs.tableForces.at(i) + 0.0, separator);
            member.tableStrands = std::to_string(m.tableStrands);
            // The table's count replaces the published one for drawing: with 3 by the table and 5
            // by the rule, 3 are drawn and the member is flagged. Equal counts are not flagged.
            member.strands = m.tableStrands;
            member.fewerByTheTable = m.tableStrands < m.strands;
        }
        sheet.members.push_back(std::move(member));
    }
    if (sheet.hasTable) {
        // Relies on hasTable() meaning that the table's strand total is set.
        sheet.tableTotals =
            totalsText(*analysis.tableStrandTotal, *analysis.tableStrandTotal + inputs.fixedWeights, translate);
        // Two verdicts on the same table-built bridge: the first comes with the inputs, the second
        // from the analysis.
        sheet.tableFailure = failureText(truss, inputs.tableRuleFailure, separator, translate);
        sheet.checkFailure = failureText(truss, analysis.tableStrandsFailure, separator, translate);
    }
    sheet.checkTotals = totalsText(analysis.strandTotal, analysis.strandTotal + inputs.fixedWeights, translate);
    sheet.publishedFailure = failureText(truss, analysis.failure, separator, translate);
    addWeightsByLength(sheet, truss, analysis, inputs);
    if (analysis.safety != 1) {
        sheet.safety = formatGeneral(analysis.safety, separator);
    }
    // The title shows only the load's magnitude, so its direction is kept here. signbit also
    // reports a negative zero as upwards.
    sheet.upward = std::signbit(analysis.load);
    for (const PlausibilityNote &note : analysis.notes) {
        sheet.notes.push_back(plausibilityNoteText(truss, note, {separator, ""}, translate));
    }
    // Comes last because it takes its strand counts from the finished members.
    sheet.workbench = workbenchOf(truss, analysis, workbenchInputsOf(sheet, inputs));
    return sheet;
}

BuildSheet buildSheetOf(const Calculation &calculation, const DesignCheck &check, const FailureLoads &failure,
                        const std::string &decimalSeparator, SheetTranslator translate, const StrandStock &stock)
{
    // Only the first model run is used, and at() throws if the calculation has none. The check and
    // the failure loads must belong to that same model.
    const ModelRun &run = calculation.models.at(0);
    const ModelEntry &model = *run.model;
    SheetInputs inputs = sheetInputsOf(calculation.load, calculation.fixedWeights(), decimalSeparator, translate,
                                       publishedStrand, stock);
    // The forces are taken in the check's order, which has to be the table's, since the builder
    // looks them up by member index.
    for (const MemberCheck &member : check.members) {
        inputs.tableForces.push_back(member.tableForce);
    }
    inputs.tableRuleFailure = asFailureLoad(failure.table, model);
    inputs.stock = stock;
    return buildSheetOf(modelTruss(model), check.analysis, inputs);
}

} // namespace trelicas
