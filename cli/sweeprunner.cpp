#include "sweeprunner.h"

#include "jsonoutput.h"
#include "progressline.h"
#include "report/sweepplot.h"
#include "safetyfactor.h"
#include "sweepoutput.h"
#include "truss/bridgeweight.h"
#include "truss/designcheck.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/rejections.h"
#include "truss/sweep.h"
#include "truss/trussanalysis.h"

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace trelicas {

namespace {

// The plot where asked, then the rows as JSON, CSV or a table.
int writeSweep(const std::vector<SweepRow> &rows, const std::vector<report::SweepPoint> &points, bool hasTable,
               const CalcOptions &options, const Streams &io)
{
    if (options.plotPath) {
        if (const auto failure =
                report::saveSweepPlot(*options.plotPath, points, hasTable, options.settings.decimalSeparator)) {
            return refused(io, writeRefusal(*failure), options.json);
        }
    }
    if (options.json) {
        io.out << sweepJson(rows) << '\n';
        return exitDone;
    }
    io.out << sweepText(rows, options.csv, options.settings.decimalSeparator);
    return exitDone;
}

// One load's strand totals and spaghetti (cm), by the table and by the check.
struct LoadTotals
{
    long long table = 0;
    long long check = 0;
    double tableSpaghetti = 0;
    double checkSpaghetti = 0;
};

// What each load is sized on: a team truss, or a model when `team` is null.
struct SweepSubject
{
    const TeamTruss *team;
    const PlaneTruss &truss;
    const UnitStatics &unit;
    double safety;
    StrandStock stock;
};

// A team truss has no table: its published-rule total goes in both columns.
Checked<LoadTotals> teamTotalsAt(const SweepSubject &subject, double forca, const std::string &text)
{
    const Checked<StrandTotals> total =
        strandTotalsAt(subject.truss, subject.unit, forca, subject.team->truss.strand, subject.safety);
    if (!total.accepted()) {
        return outOfRangeAt(text, total.rejection());
    }
    const StrandTotals &sized = total.value();
    return LoadTotals{sized.strands, sized.strands, sized.spaghetti, sized.spaghetti};
}

Checked<LoadTotals> modelTotalsAt(const ModelEntry &model, double forca, double safety, const std::string &text)
{
    const Checked<DesignTotals, DesignTotalsRefusal> totals = designTotals(model, forca, safety);
    if (!totals.accepted() || totals.value().tableStrandTotal > std::numeric_limits<std::int32_t>::max()) {
        // The table's own refusal keeps the words the calculation uses.
        const bool byTheTable = totals.accepted() || totals.rejection().kind == DesignTotalsFailure::tableOutOfRange;
        return byTheTable ? outOfRange(text) : outOfRangeAt(text, totals.rejection());
    }
    const DesignTotals &sized = totals.value();
    return LoadTotals{sized.tableStrandTotal, sized.checkStrandTotal, sized.tableSpaghetti, sized.checkSpaghetti};
}

Checked<LoadTotals> totalsAt(const SweepSubject &subject, const SweepLoad &load, const CalcOptions &options)
{
    if (subject.team) {
        return teamTotalsAt(subject, load.force, load.text);
    }
    return modelTotalsAt(*options.model, load.force, subject.safety, load.text);
}

// The rows, and the plot's points when a plot is asked for: its weights by length.
struct SweepTable
{
    std::vector<SweepRow> rows;
    std::vector<report::SweepPoint> points;

    void add(std::string text, double load, const LoadTotals &totals, const SweepSubject &subject,
             std::int64_t fixedWeights, bool plotted)
    {
        const auto byLength = [&](double spaghetti) {
            return bridgeWeightOf(spaghetti, subject.truss.nodes.size(), static_cast<double>(fixedWeights),
                                  subject.stock)
                .totalWeight;
        };
        const double tableWeight = byLength(totals.tableSpaghetti);
        const double checkWeight = byLength(totals.checkSpaghetti);
        rows.push_back({std::move(text), totals.table, totals.table + fixedWeights, totals.check,
                        totals.check + fixedWeights, tableWeight, checkWeight});
        if (plotted) {
            points.push_back(
                {load, static_cast<double>(totals.table), tableWeight, static_cast<double>(totals.check), checkWeight});
        }
    }
};

// Each load once, in order, or the first refusal.
std::optional<Rejection> sweepLoads(const SweepSubject &subject, std::int64_t fixedWeights, const CalcOptions &options,
                                    std::ostream &err, SweepTable &table)
{
    const SweepRange &range = *options.sweep;
    table.rows.reserve(static_cast<std::size_t>(range.count));
    ProgressLine progress(err, range.count);
    const std::optional<SweepStop> stop =
        sweepEachLoad(range, options.settings, [&](const SweepLoad &load) -> std::optional<Rejection> {
            const Checked<LoadTotals> totals = totalsAt(subject, load, options);
            if (!totals.accepted()) {
                return totals.rejection();
            }
            table.add(load.text, load.load, totals.value(), subject, fixedWeights, options.plotPath.has_value());
            progress.advance(load.index + 1);
            return std::nullopt;
        });
    if (stop) {
        return stop->rejection;
    }
    progress.finish();
    return std::nullopt;
}

// The one runner: a model's table and check totals, or a team truss's published-rule
// totals in both columns (it has no table). Each load is printed once.
int runSweep(const TeamTruss *team, std::int64_t fixedWeights, const Checked<double> &safety, const StrandStock &stock,
             const CalcOptions &options, const Streams &io)
{
    if (!safety.accepted()) {
        return refused(io, safety.rejection(), options.json);
    }
    const PlaneTruss &truss = team ? team->truss : modelTruss(*options.model);
    const Checked<UnitStatics> unit =
        team ? solveUnitStatics(truss) : Checked<UnitStatics>(modelUnitStatics(*options.model));
    if (!unit.accepted()) {
        return refused(io, ofTrussFile(options.trussPath->toStdString(), unit.rejection()), options.json);
    }
    SweepTable table;
    const SweepSubject subject{team, truss, unit.value(), safety.value(), stock};
    if (const auto rejection = sweepLoads(subject, fixedWeights, options, io.err, table)) {
        return refused(io, *rejection, options.json);
    }
    return writeSweep(table.rows, table.points, !team, options, io);
}

} // namespace

int runModelSweep(const CalcOptions &options, const Streams &io)
{
    // The weights are read once, as the first load's calculation reads them.
    CalculationInput input = options.input;
    input.loadText = formatGeneral(options.sweep->from, options.settings.decimalSeparator);
    const Checked<Calculation> first = calculate(input, options.settings);
    if (!first.accepted()) {
        return refused(io, first.rejection(), options.json);
    }
    // A model's sweep is weighed by the default sticks: the stock options do not go with it.
    return runSweep(nullptr, first.value().fixedWeights(), readSafety(options), defaultStrandStock, options, io);
}

int runTeamSweep(const TeamTruss &truss, std::int64_t fixedWeights, double safety, const StrandStock &stock,
                 const CalcOptions &options, const Streams &io)
{
    return runSweep(&truss, fixedWeights, safety, stock, options, io);
}

} // namespace trelicas
