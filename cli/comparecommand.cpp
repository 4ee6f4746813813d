/*
 * Sizes each listed truss file in turn and prints the results together. Nothing goes to standard
 * output as a result until every file has been read, given its design and summarised, so a fault
 * in the last file leaves no partial table before its refusal.
 */
#include "comparecommand.h"

#include "compareoutput.h"
#include "designoptions.h"
#include "truss/designcomparison.h"
#include "truss/rejections.h"
#include "trusscommand.h"

#include <QCoreApplication>

#include <ostream>

namespace trelicas {

int runCompareCommand(const CalcOptions &options, const Streams &io)
{
    // An option typed wrong is the command line's fault, not the first file's.
    if (const Checked<TeamDesign> typed = teamDesignOf(options); !typed.accepted()) {
        // No file name is put before this refusal, since no file has been opened yet.
        return refused(io, typed.rejection(), options.json);
    }
    std::vector<DesignSummary> designs;
    for (const QString &path : *options.comparePaths) {
        const std::string name = path.toStdString();
        const Checked<TeamTruss> truss = readTeamTrussFile(path);
        if (!truss.accepted()) {
            return refused(io, truss.rejection(), options.json);
        }
        // The file's own design goes in beside the options, so this is worked out afresh for each
        // file.
        const Checked<TeamDesign> design = teamDesignOf(options, truss.value().design);
        if (!design.accepted()) {
            return refused(io, ofTrussFile(name, design.rejection()), options.json);
        }
        // Has to come before the summary below, which dereferences `force` without a test.
        if (!design.value().force) {
            return usageError(io.err, QCoreApplication::translate(
                                          "CompareCommand", "%1 gives no force: give --force or keep it in the file")
                                          .arg(path));
        }
        const TeamDesign &d = design.value();
        const Checked<DesignSummary> summary =
            summariseDesign(truss.value(), {*d.force, d.safety, d.fixedWeights, d.stock});
        if (!summary.accepted()) {
            // Wrapped from the inside out: the load's text goes round the analysis's reason, then
            // the file's name goes before both.
            return refused(io, ofTrussFile(name, outOfRangeAt(d.forceText, summary.rejection())), options.json);
        }
        // One summary per path, in the order of the paths: the JSON and CSV writers pair the two
        // lists by index.
        designs.push_back(summary.value());
    }
    // JSON wins when both formats are set.
    if (options.json) {
        io.out << comparisonJson(designs, *options.comparePaths) << '\n';
    } else if (options.csv) {
        io.out << comparisonCsv(designs, *options.comparePaths, options.settings.decimalSeparator);
    } else {
        io.out << comparisonText(designs, options.settings.decimalSeparator);
    }
    return exitDone;
}

} // namespace trelicas
