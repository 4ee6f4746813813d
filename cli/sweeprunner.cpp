#include "sweeprunner.h"

#include "jsonoutput.h"
#include "progressline.h"
#include "report/sweepplot.h"
#include "safetyfactor.h"
#include "sweepoutput.h"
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

// One load's strand totals, by the table and by the check.
struct LoadTotals
{
    long long table = 0;
    long long check = 0;
};

// What each load is sized on: a team truss, or a model when `team` is null.
struct SweepSubject
{
    const TeamTruss *team;
    const PlaneTruss &truss;
    const UnitStatics &unit;
    double safety;
};

// A team truss has no table: its published-rule total goes in both columns.
Checked<LoadTotals> teamTotalsAt(const SweepSubject &subject, double forca, const std::string &text)
{
    const Checked<long long> total =
        strandTotalAt(subject.truss, subject.unit, forca, subject.team->truss.strand, subject.safety);
    if (!total.accepted()) {
        return outOfRangeAt(text, total.rejection());
    }
    return LoadTotals{total.value(), total.value()};
}

Checked<LoadTotals> modelTotalsAt(const ModelEntry &model, double forca, double safety, const std::string &text)
{
    const Checked<DesignTotals, DesignTotalsRefusal> totals = designTotals(model, forca, safety);
    if (!totals.accepted() || totals.value().tableStrandTotal > std::numeric_limits<std::int32_t>::max()) {
        // The table's own refusal keeps the words the calculation uses.
        const bool byTheTable = totals.accepted() || totals.rejection().kind == DesignTotalsFailure::tableOutOfRange;
        return byTheTable ? outOfRange(text) : outOfRangeAt(text, totals.rejection());
    }
    return LoadTotals{totals.value().tableStrandTotal, totals.value().checkStrandTotal};
}

Checked<LoadTotals> totalsAt(const SweepSubject &subject, const SweepLoad &load, const CalcOptions &options)
{
    if (subject.team) {
        return teamTotalsAt(subject, load.force, load.text);
    }
    return modelTotalsAt(*options.model, load.force, subject.safety, load.text);
}

// The rows, and the plot's points when a plot is asked for.
struct SweepTable
{
    std::vector<SweepRow> rows;
    std::vector<report::SweepPoint> points;

    void add(std::string text, double load, const LoadTotals &totals, std::int64_t fixedWeights, bool plotted)
    {
        rows.push_back(
            {std::move(text), totals.table, totals.table + fixedWeights, totals.check, totals.check + fixedWeights});
        if (plotted) {
            points.push_back({load, static_cast<double>(totals.table), static_cast<double>(totals.table + fixedWeights),
                              static_cast<double>(totals.check), static_cast<double>(totals.check + fixedWeights)});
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
            table.add(load.text, load.load, totals.value(), fixedWeights, options.plotPath.has_value());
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
int runSweep(const TeamTruss *team, std::int64_t fixedWeights, const Checked<double> &safety,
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
    const SweepSubject subject{team, truss, unit.value(), safety.value()};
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
    return runSweep(nullptr, first.value().fixedWeights(), readSafety(options), options, io);
}

int runTeamSweep(const TeamTruss &truss, std::int64_t fixedWeights, double safety, const CalcOptions &options,
                 const Streams &io)
{
    return runSweep(&truss, fixedWeights, safety, options, io);
}

} // namespace trelicas
