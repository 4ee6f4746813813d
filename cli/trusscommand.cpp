/*
 * Runs a team's own truss from the command line: the truss file is read, its design values are
 * settled together with the options, and control goes to a sweep or to a single load. The single
 * load solves the statics, sizes the members from them, writes the files asked for and prints the
 * result last. Each step hands on a checked value, and the first refusal ends the run before any
 * result is printed.
 */
#include "trusscommand.h"

#include "designoptions.h"
#include "jsonoutput.h"
#include "notesoutput.h"
#include "platform/terminaltext.h"
#include "platform/translations.h"
#include "report/buildsheetexport.h"
#include "sweeprunner.h"
#include "templatewriting.h"
#include "truss/bridgeweight.h"
#include "truss/buildsheet.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/rejections.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"
#include "trussoutput.h"
#include "trussreading.h"

#include <QCoreApplication>

#include <ostream>

namespace trelicas {

namespace {

// Needs options.trussPath and design.force to be set, since both are dereferenced without a test;
// runTeamTruss() makes sure of the force before it calls.
int runTeamLoad(const TeamTruss &truss, const TeamDesign &design, const CalcOptions &options, const Streams &io)
{
    const std::string name = options.trussPath->toStdString();
    // The unit statics do not depend on the force, so a refusal here is reported against the truss
    // file, while one from the analysis below is reported against the force text.
    const Checked<UnitStatics> unit = solveUnitStatics(truss.truss);
    if (!unit.accepted()) {
        return refused(io, ofTrussFile(name, unit.rejection()), options.json);
    }
    const PlaneTruss &description = truss.truss;
    const Checked<TrussAnalysis> analysis =
        analyseTruss(description, unit.value(), *design.force, truss.truss.strand, {design.safety, {}});
    if (!analysis.accepted()) {
        return refused(io, outOfRangeAt(design.forceText, analysis.rejection()), options.json);
    }
    printNotes(io.err, description, analysis.value(), options.settings);
    const BridgeFigures figures = bridgeFiguresOf(description, analysis.value(), design.fixedWeights, design.stock);
    // One sheet serves both outputs, so they show the same figures. The build sheet is written
    // first: if the template is then refused, the sheet already saved stays on disk.
    if (options.sheetPath || options.templatePath) {
        const SheetInputs inputs = sheetInputsOf(*design.force, design.fixedWeights, options.settings.decimalSeparator,
                                                 translatedText, truss.truss.strand, design.stock);
        const BuildSheet sheet = buildSheetOf(description, analysis.value(), inputs);
        if (options.sheetPath) {
            if (const auto failure = report::saveBuildSheet(*options.sheetPath, sheet)) {
                return refused(io, writeRefusal(*failure), options.json);
            }
        }
        if (const auto failure = writeTemplateOf(options, sheet)) {
            return refused(io, *failure, options.json);
        }
    }
    // The names are the file's: their control characters are shown, not acted on.
    io.out << (options.json ? teamJson(description, analysis.value(), figures) + '\n'
                            : escapeControlCharacters(teamTable(description, analysis.value(), figures, design.stock,
                                                                options.settings.decimalSeparator),
                                                      true));
    return exitDone;
}

} // namespace

int runTeamTruss(const CalcOptions &options, const Streams &io)
{
    const Checked<TeamTruss> truss = readTeamTrussFile(*options.trussPath);
    if (!truss.accepted()) {
        return refused(io, truss.rejection(), options.json);
    }
    const Checked<TeamDesign> design = teamDesignOf(options, truss.value().design);
    if (!design.accepted()) {
        return refused(io, design.rejection(), options.json);
    }
    // The sweep is tested before the force, so a truss file that gives its own force can still be
    // swept. The sweep takes its loads from the options and needs no design force.
    if (options.sweep) {
        return runTeamSweep(truss.value(), design.value().fixedWeights, design.value().safety, design.value().stock,
                            options, io);
    }
    if (!design.value().force) {
        return usageError(io.err, QCoreApplication::translate(
                                      "TrussCommand", "--truss takes --force or --sweep, unless the truss file gives "
                                                      "its force"));
    }
    return runTeamLoad(truss.value(), design.value(), options, io);
}

} // namespace trelicas
