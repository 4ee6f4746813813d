#include "calccommand.h"

#include "commandio.h"
#include "modelcommand.h"
#include "optimizecommand.h"
#include "options.h"
#include "sweeprunner.h"
#include "trusscommand.h"

#include <QCoreApplication>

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
    if (options.optimize) {
        return runOptimizeCommand(options, io);
    }
    if (options.trussPath) {
        return runTeamTruss(options, io);
    }
    return options.sweep ? runModelSweep(options, io) : runModelLoad(options, io);
}

int runCalcCommand(const std::vector<GivenArgument> &arguments, std::ostream &out, std::ostream &err)
{
    if (const std::optional<QString> inexact = firstInexact(arguments)) {
        return usageError(err, QCoreApplication::translate("CalcCommand",
                                                           "the argument '%1' is not valid text in the system's "
                                                           "character encoding; rename the file")
                                   .arg(*inexact));
    }
    return runCalcCommand(textsOf(arguments), out, err);
}

} // namespace trelicas
