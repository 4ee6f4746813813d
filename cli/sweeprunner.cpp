#include "sweeprunner.h"

#include "jsonoutput.h"
#include "progressline.h"
#include "report/sweepplot.h"
#include "sweepoutput.h"
#include "truss/designcheck.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/rejections.h"

#include <limits>
#include <ostream>
#include <vector>

namespace trelicas {

namespace {

// The plot where asked, then the rows as JSON, CSV or a table.
int writeSweep(const std::vector<SweepRow> &rows, const std::vector<report::SweepPoint> &points,
               const CalcOptions &options, const Streams &io)
{
    if (options.plotPath) {
        if (const auto failure = report::exportSweepPlot(*options.plotPath, points)) {
            return refused(io, failure->toStdString(), options.json);
        }
    }
    if (options.json) {
        io.out << sweepJson(rows) << '\n';
        return exitDone;
    }
    io.out << sweepHeader(options.csv);
    for (const SweepRow &row : rows) {
        io.out << sweepLine(row, options.csv);
    }
    return exitDone;
}

std::vector<report::SweepPoint> plotPoints(const SweepRange &range, const std::vector<SweepRow> &rows)
{
    std::vector<report::SweepPoint> points;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SweepRow &row = rows[i];
        points.push_back({sweepLoad(range, static_cast<long>(i)), static_cast<double>(row.tableStrands),
                          static_cast<double>(row.tableWeight), static_cast<double>(row.checkStrands),
                          static_cast<double>(row.checkWeight)});
    }
    return points;
}

} // namespace

int runModelSweep(const CalcOptions &options, const Streams &io)
{
    const SweepRange &range = *options.sweep;
    // The weights are read once, as the first load's calculation reads them.
    CalculationInput input = options.input;
    input.forceText = formatGeneral(range.from, options.settings.decimalSeparator);
    const Checked<Calculation> first = calculate(input, options.settings);
    if (!first.accepted()) {
        return refused(io, first.rejection(), options.json);
    }
    const std::int64_t fixedWeights = first.value().fixedWeights();
    std::vector<SweepRow> rows;
    const long count = sweepLoadCount(range);
    rows.reserve(static_cast<std::size_t>(count));
    ProgressLine progress(io.err, count);
    for (long i = 0; i < count; ++i) {
        // Each load from the start, so the steps do not add up rounding; it is read back
        // from its text, as the window would read it.
        std::string text = formatGeneral(sweepLoad(range, i), options.settings.decimalSeparator);
        const Checked<double> forca = readForce(text, options.settings);
        if (!forca.accepted()) {
            return refused(io, forca.rejection(), options.json);
        }
        const Checked<DesignTotals> totals = designTotals(*options.model, forca.value());
        if (!totals.accepted() || totals.value().tableStrandTotal > std::numeric_limits<std::int32_t>::max()) {
            return refused(io, outOfRange(text), options.json);
        }
        const DesignTotals &t = totals.value();
        rows.push_back({std::move(text), t.tableStrandTotal, t.tableStrandTotal + fixedWeights, t.checkStrandTotal,
                        t.checkStrandTotal + fixedWeights});
        progress.advance(i + 1);
    }
    progress.finish();
    return writeSweep(rows, options.plotPath ? plotPoints(range, rows) : std::vector<report::SweepPoint>{}, options,
                      io);
}

int runTeamSweep(const TeamTruss &truss, std::int64_t fixedWeights, const CalcOptions &options, const Streams &io)
{
    const SweepRange &range = *options.sweep;
    std::vector<SweepRow> rows;
    const long count = sweepLoadCount(range);
    for (long i = 0; i < count; ++i) {
        const std::string text = formatGeneral(sweepLoad(range, i), options.settings.decimalSeparator);
        const Checked<TeamAnalysis> analysis = analyseTeamTruss(truss, readForce(text, options.settings).value());
        if (!analysis.accepted()) {
            return refused(io, analysis.rejection(), options.json);
        }
        const long long strands = analysis.value().strandTotal;
        const long long weight = strands + fixedWeights;
        rows.push_back({text, strands, weight, strands, weight});
    }
    return writeSweep(rows, plotPoints(range, rows), options, io);
}

} // namespace trelicas
