/*
 * Turns the program's arguments into one run and its exit status. Arguments are checked for exact
 * text, parsed into options, and the run's output files are probed before one command is picked
 * and started. What the probe or the command throws is caught here and goes through the same
 * printer as an ordinary refusal.
 */
#include "calccommand.h"

#include "commandio.h"
#include "comparecommand.h"
#include "modelcommand.h"
#include "optimizecommand.h"
#include "options.h"
#include "sweeprunner.h"
#include "truss/rejections.h"
#include "trusscommand.h"

#include <QCoreApplication>

#include <exception>
#include <new>
#include <optional>

namespace trelicas {

namespace {

// The first output that cannot be written, known before any is: a run that would write
// two files and fail at the second must not have replaced the first.
std::optional<Rejection> unwritableOutput(const CalcOptions &options)
{
    for (const NamedFile &output : outputFilesOf(options)) {
        // Stops at the first problem found; a run that names no output file passes.
        if (const auto problem = report::writeProblem(output.path)) {
            return writeRefusal(*problem);
        }
    }
    return std::nullopt;
}

int runMode(const CalcOptions &options, const Streams &io)
{
    // The order of these tests is a precedence, and the first option set decides. With both a
    // truss file and a sweep given, runTeamTruss gets the run and runModelSweep does not.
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

} // namespace

int runCalcCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    // The decimal separator is known only once the options are parsed, so parsing writes with the
    // default point, and `io` below is built anew with the run's own.
    const Parsed parsed = parseOptions(arguments, Streams{out, err});
    if (!parsed.options) {
        // Parsing has already settled how the run ends, so its status is passed on unchanged.
        return parsed.status;
    }
    const CalcOptions &options = *parsed.options;
    const Streams io{out, err, options.settings.decimalSeparator};
    // A fault no refusal describes still ends as a refusal, in JSON too, never as an abort.
    try {
        if (const auto unwritable = unwritableOutput(options)) {
            return refused(io, *unwritable, options.json);
        }
        // Called inside the try, so a fault in any of the commands reaches the handlers below.
        return runMode(options, io);
    } catch (const std::bad_alloc &) {
        // std::bad_alloc derives from std::exception, so its handler has to stand first or the
        // general one would take it.
        return refused(io, refusal(translatable("CalcCommand", "out of memory")), options.json);
    } catch (const std::exception &fault) {
        return refused(io,
                       refusal(translatable("CalcCommand", "an unexpected fault stopped the run: %1"), {fault.what()}),
                       options.json);
    } catch (...) {
        return refused(io, refusal(translatable("CalcCommand", "an unexpected fault stopped the run")), options.json);
    }
}

int runCalcCommand(const std::vector<GivenArgument> &arguments, std::ostream &out, std::ostream &err)
{
    // Has to come before textsOf: the other overload sees text alone and could not tell that an
    // argument had lost bytes.
    if (const std::optional<QString> inexact = firstInexact(arguments)) {
        return usageError(err, QCoreApplication::translate("CalcCommand",
                                                           "the argument '%1' is not valid text in the system's "
                                                           "character encoding; rename the file")
                                   .arg(*inexact));
    }
    return runCalcCommand(textsOf(arguments), out, err);
}

} // namespace trelicas
