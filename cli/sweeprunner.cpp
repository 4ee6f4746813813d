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
#include "truss/trussanalysis.h"

#include <limits>
#include <ostream>
#include <vector>

namespace trelicas {

namespace {

// The plot where asked, then the rows as JSON, CSV or a table.
int writeSweep(const std::vector<SweepRow> &rows, const std::vector<report::SweepPoint> &points, bool hasTable,
               const CalcOptions &options, const Streams &io)
{
    if (options.plotPath) {
        if (const auto failure =
                report::exportSweepPlot(*options.plotPath, points, hasTable, options.settings.decimalSeparator)) {
            return refused(io, failure->toStdString(), options.json);
        }
    }
    if (options.json) {
        io.out << sweepJson(rows) << '\n';
        return exitDone;
    }
    io.out << sweepText(rows, options.csv);
    return exitDone;
}

// The one runner: a model's table and check totals, or a team truss's published-rule
// totals in both columns (it has no table). Each load is printed once.
int runSweep(const TeamTruss *team, std::int64_t fixedWeights, const CalcOptions &options, const Streams &io)
{
    const SweepRange &range = *options.sweep;
    const Checked<double> safety = readSafety(options);
    if (!safety.accepted()) {
        return refused(io, safety.rejection(), options.json);
    }
    const TrussDescription &truss = team ? team->truss : modelDescription(*options.model);
    const Checked<UnitStatics> unit =
        team ? solveUnitStatics(truss) : Checked<UnitStatics>(modelUnitStatics(*options.model));
    if (!unit.accepted()) {
        return refused(io, ofTrussFile(options.trussPath->toStdString(), unit.rejection()), options.json);
    }
    std::vector<SweepRow> rows;
    std::vector<report::SweepPoint> points;
    rows.reserve(static_cast<std::size_t>(range.count));
    ProgressLine progress(io.err, range.count);
    for (long i = 0; i < range.count; ++i) {
        // Each load from the start, so the steps do not add up rounding; it is read back
        // from its text, as the window would read it.
        const double load = range.loadAt(i);
        std::string text = formatGeneral(load, options.settings.decimalSeparator);
        if (!rows.empty() && rows.back().force == text) {
            continue;
        }
        const Checked<double> forca = readForce(text, options.settings);
        if (!forca.accepted()) {
            return refused(io, forca.rejection(), options.json);
        }
        long long tableStrands = 0;
        long long checkStrands = 0;
        if (team) {
            const Checked<long long> total =
                strandTotalAt(truss, unit.value(), forca.value(), team->strand, safety.value());
            if (!total.accepted()) {
                return refused(io, outOfRangeAt(text, total.rejection()), options.json);
            }
            tableStrands = checkStrands = total.value();
        } else {
            const Checked<DesignTotals> totals = designTotals(*options.model, forca.value(), safety.value());
            if (!totals.accepted() || totals.value().tableStrandTotal > std::numeric_limits<std::int32_t>::max()) {
                // The table's own refusal keeps the words the calculation uses.
                const bool byTheTable = totals.accepted() || totals.rejection().context == nullptr ||
                                        std::string_view(totals.rejection().context) == "DesignCheck";
                return refused(io, byTheTable ? outOfRange(text) : outOfRangeAt(text, totals.rejection()),
                               options.json);
            }
            tableStrands = totals.value().tableStrandTotal;
            checkStrands = totals.value().checkStrandTotal;
        }
        rows.push_back(
            {std::move(text), tableStrands, tableStrands + fixedWeights, checkStrands, checkStrands + fixedWeights});
        if (options.plotPath) {
            points.push_back({load, static_cast<double>(tableStrands), static_cast<double>(tableStrands + fixedWeights),
                              static_cast<double>(checkStrands), static_cast<double>(checkStrands + fixedWeights)});
        }
        progress.advance(i + 1);
    }
    progress.finish();
    return writeSweep(rows, points, !team, options, io);
}

} // namespace

int runModelSweep(const CalcOptions &options, const Streams &io)
{
    // The weights are read once, as the first load's calculation reads them.
    CalculationInput input = options.input;
    input.forceText = formatGeneral(options.sweep->from, options.settings.decimalSeparator);
    const Checked<Calculation> first = calculate(input, options.settings);
    if (!first.accepted()) {
        return refused(io, first.rejection(), options.json);
    }
    return runSweep(nullptr, first.value().fixedWeights(), options, io);
}

int runTeamSweep(const TeamTruss &truss, std::int64_t fixedWeights, const CalcOptions &options, const Streams &io)
{
    return runSweep(&truss, fixedWeights, options, io);
}

} // namespace trelicas
