#include "calccommand.h"

#include "commandio.h"
#include "comparecommand.h"
#include "modelcommand.h"
#include "optimizecommand.h"
#include "options.h"
#include "sweeprunner.h"
#include "trusscommand.h"

namespace trelicas {

int runCalcCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const Streams io{out, err};
    const Parsed parsed = parseOptions(arguments, io);
    if (!parsed.options) {
        return parsed.status;
    }
    const CalcOptions &options = *parsed.options;
    if (options.exportTrussPath) {
        return exportModelTruss(options, io);
    }
    if (options.comparePaths) {
        return runCompareCommand(options, io);
    }
    if (options.optimize) {
        return runOptimizeCommand(options, io);
    }
    if (options.trussPath) {
        return runTeamTruss(options, io);
    }
    return options.sweep ? runModelSweep(options, io) : runModelLoad(options, io);
}

} // namespace trelicas
