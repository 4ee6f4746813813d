/*
 * Reduces a team's truss under one load to the figures worth comparing, and lays several such
 * summaries out as a table of text. summariseDesign refuses an unusable stock or a failed analysis
 * before it fills anything in. comparisonTable works from finished summaries alone and calculates
 * nothing anew, so its columns may come from different trusses, loads and safety factors.
 */
#include "designcomparison.h"

#include "length.h"
#include "numberformat.h"
#include "rejections.h"

#include <algorithm>
#include <functional>

namespace trelicas {

Checked<DesignSummary> summariseDesign(const TeamTruss &truss, const ComparedDesign &design)
{
    const PlaneTruss &description = truss.truss;
    // Checked ahead of the analysis, so a bad stock is the refusal reported when both would fail.
    if (std::optional<Rejection> refused = strandStockRefusal(design.stock)) {
        return *refused;
    }
    // The strand list stays empty because a team truss has no table counts to be judged beside the
    // published rule's.
    const Checked<TrussAnalysis> analysis =
        analyseTruss(description, design.load, truss.truss.strand, {design.safety, {}});
    if (!analysis.accepted()) {
        return analysis.rejection();
    }
    DesignSummary summary;
    summary.name = description.name;
    summary.load = design.load;
    summary.safety = design.safety;
    // The span is the straight distance between the two supports, not the width of the whole
    // truss: nodes overhanging a support don't add to it.
    summary.span = lengthBetween(description.nodes.at(static_cast<std::size_t>(description.pin)).at,
                                 description.nodes.at(static_cast<std::size_t>(description.roller)).at);
    // Height is the difference of the extreme y values wherever the origin lies: nodes from y = -5
    // to y = 20 give 25.
    const auto [lowest, highest] =
        std::minmax_element(description.nodes.begin(), description.nodes.end(),
                            [](const PlaneTruss::Node &a, const PlaneTruss::Node &b) { return a.at.y < b.at.y; });
    summary.height = description.nodes.empty() ? 0 : highest->at.y - lowest->at.y;
    summary.members = description.members.size();
    summary.strands = analysis.value().strandTotal;
    const BridgeFigures figures = bridgeFiguresOf(description, analysis.value(), design.fixedWeights, design.stock);
    summary.weight = figures.weight;
    summary.efficiency = figures.efficiency;
    summary.failure = analysis.value().failure;
    // Without a failure load both name lists stay empty, which the table later shows as "none".
    if (summary.failure) {
        for (const std::size_t member : summary.failure->members) {
            // Both lists are filled in the same pass, so an index names the same member in each.
            summary.failingMembers.push_back(memberNameOf(description, member));
            summary.failingMembersHyphenated.push_back(memberNameOf(description, member, "-"));
        }
    }
    return summary;
}

std::vector<std::vector<std::string>> comparisonTable(const std::vector<DesignSummary> &designs,
                                                      const std::string &decimalSeparator, SheetTranslator translate)
{
    const auto fixed = [&](double value) {
        // Adding 0.0 turns a negative zero into plain zero, so that no cell reads as minus
        // nothing; other values are unchanged.
        return formatFixed2(value + 0.0, decimalSeparator);
    };
    const std::string none = words(translate, translatable("DesignComparison", "none"));
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header{""};
    for (const DesignSummary &design : designs) {
        // A design without a name still needs a heading to tell its column from the empty corner.
        header.push_back(design.name.empty() ? words(translate, translatable("DesignComparison", "team truss"))
                                             : design.name);
    }
    rows.push_back(std::move(header));
    // Appends one row: the translated label, then one cell for each design in the order of the
    // header, which keeps the columns aligned. The cell function picks the figure and its format.
    const auto add = [&](TranslatableText label, const std::function<std::string(const DesignSummary &)> &cell) {
        std::vector<std::string> row{words(translate, label)};
        for (const DesignSummary &design : designs) {
            row.push_back(cell(design));
        }
        rows.push_back(std::move(row));
    };
    add(translatable("DesignComparison", "Load (kg)"), [&](const DesignSummary &d) { return fixed(d.load); });
    add(translatable("DesignComparison", "Span (cm)"), [&](const DesignSummary &d) { return fixed(d.span); });
    add(translatable("DesignComparison", "Height (cm)"), [&](const DesignSummary &d) { return fixed(d.height); });
    add(translatable("DesignComparison", "Members"), [](const DesignSummary &d) { return std::to_string(d.members); });
    add(translatable("DesignComparison", "Strands"), [](const DesignSummary &d) { return std::to_string(d.strands); });
    add(translatable("DesignComparison", "Spaghetti (cm)"),
        [&](const DesignSummary &d) { return fixed(d.weight.spaghettiLength); });
    add(translatable("DesignComparison", "Total weight (g)"),
        [&](const DesignSummary &d) { return fixed(d.weight.totalWeight); });
    // A missing failure load is written as a word, since a number here would read as a real load.
    add(translatable("DesignComparison", "Failure load (kg)"),
        [&](const DesignSummary &d) { return d.failure ? fixed(d.failure->load) : none; });
    add(translatable("DesignComparison", "Fails first"), [&](const DesignSummary &d) {
        std::string names;
        for (const std::string &name : d.failingMembers) {
            // The separator goes in front of each name but the first: two members give "A–B, B–C".
            names += (names.empty() ? "" : ", ") + name;
        }
        return names.empty() ? none : names;
    });
    add(translatable("DesignComparison", "Efficiency"),
        [&](const DesignSummary &d) { return d.efficiency ? fixed(*d.efficiency) : none; });
    return rows;
}

} // namespace trelicas
