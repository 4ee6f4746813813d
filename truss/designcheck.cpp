/*
 * Sets the strand counts a catalogue model's table gives against those the published rule gives
 * from statics on the real geometry. Both checks work out the table's side first with
 * evaluateMember and refuse there if a count doesn't fit, then go on to the analysis. They share
 * the unit statics solved once for the whole catalogue. designTotals returns sums alone, while
 * checkDesign keeps a record for each member along with the full analysis.
 */
#include "designcheck.h"

#include "memberevaluation.h"
#include "rejections.h"

#include <array>
#include <optional>

namespace trelicas {

namespace {

Rejection tableOutOfRange()
{
    return refusal(translatable("DesignCheck", "a member would need more than 2147483647 strands"));
}

} // namespace

const UnitStatics &modelUnitStatics(const ModelEntry &model)
{
    // Member forces are linear in the load: each model is solved once, under 1 kg.
    static const std::array<UnitStatics, modelCatalogue.size()> solutions = [] {
        // Runs on the first call only, and the language makes later or concurrent callers wait for
        // the finished array. Each result is unwrapped without asking accepted(), so every
        // catalogue model has to be solvable.
        std::array<UnitStatics, modelCatalogue.size()> all;
        for (std::size_t i = 0; i < modelCatalogue.size(); ++i) {
            all[i] = solveUnitStatics(modelTruss(modelCatalogue[i])).value();
        }
        return all;
    }();
    // Model numbers start at 1 and the array at 0: model 3 is read from index 2. The catalogue
    // must therefore stay sorted by number without gaps.
    return solutions[static_cast<std::size_t>(model.number - 1)];
}

Checked<DesignTotals, DesignTotalsRefusal> designTotals(const ModelEntry &model, double load, double safety)
{
    DesignTotals totals;
    const UnitStatics &unit = modelUnitStatics(model);
    // Members of one rule share their force and count, so each rule is worked out once.
    std::array<std::optional<MemberEvaluation>, 16> byRule;
    for (std::size_t i = 0; i < model.table.members.size(); ++i) {
        const TrussMember &row = model.table.members[i];
        // The rule's value is the index, so it has to stay below 16.
        std::optional<MemberEvaluation> &known = byRule[static_cast<std::size_t>(row.rule)];
        if (!known) {
            known = evaluateMember(row, load);
        }
        // An empty barras means the count didn't fit, and one such member refuses the whole model.
        if (!known->barras) {
            return DesignTotalsRefusal{DesignTotalsFailure::tableOutOfRange, tableOutOfRange()};
        }
        totals.tableStrandTotal += *known->barras;
        // Row i of the table and length i of the statics must describe the same member.
        totals.tableSpaghetti += static_cast<double>(*known->barras) * unit.lengths.at(i);
    }
    const Checked<StrandTotals> check = strandTotalsAt(modelTruss(model), unit, load, publishedStrand, safety);
    if (!check.accepted()) {
        return DesignTotalsRefusal{DesignTotalsFailure::analysis, check.rejection()};
    }
    totals.checkStrandTotal = check.value().strands;
    totals.checkSpaghetti = check.value().spaghetti;
    return totals;
}

Checked<DesignCheck> checkDesign(const ModelEntry &model, double load, double safety)
{
    const TrussModel &table = model.table;
    DesignCheck check;
    std::vector<std::int32_t> tableStrands;
    for (const TrussMember &row : table.members) {
        const MemberEvaluation evaluated = evaluateMember(row, load);
        if (!evaluated.barras) {
            return tableOutOfRange();
        }
        MemberCheck member;
        // Points into the caller's model, which must outlive the returned check.
        member.row = &row;
        member.tableForce = evaluated.esforco;
        member.tableStrands = *evaluated.barras;
        tableStrands.push_back(member.tableStrands);
        check.members.push_back(member);
    }
    // The table's counts go in as well, in table order, so that the analysis can also judge the
    // bridge built with them.
    Checked<TrussAnalysis> analysis =
        analyseTruss(modelTruss(model), modelUnitStatics(model), load, publishedStrand, {safety, tableStrands});
    if (!analysis.accepted()) {
        return analysis.rejection();
    }
    check.analysis = analysis.value();
    for (std::size_t i = 0; i < check.members.size(); ++i) {
        const MemberAnalysis &analysed = check.analysis.members[i];
        MemberCheck &member = check.members[i];
        member.length = analysed.length;
        member.staticsForce = analysed.force;
        member.checkStrands = analysed.strands;
        check.tableStrandTotal += member.tableStrands;
    }
    check.checkStrandTotal = check.analysis.strandTotal;
    return check;
}

} // namespace trelicas
