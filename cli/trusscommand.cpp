#include "trusscommand.h"

#include "jsonoutput.h"
#include "notesoutput.h"
#include "platform/terminaltext.h"
#include "platform/translations.h"
#include "report/buildsheetexport.h"
#include "safetyfactor.h"
#include "sweeprunner.h"
#include "templatewriting.h"
#include "truss/buildsheet.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/rejections.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"
#include "trussoutput.h"
#include "trussreading.h"

#include <ostream>

namespace trelicas {

namespace {

int runTeamLoad(const TeamTruss &truss, std::int64_t fixedWeights, const CalcOptions &options, const Streams &io)
{
    const std::string name = options.trussPath->toStdString();
    const Checked<UnitStatics> unit = solveUnitStatics(truss.truss);
    if (!unit.accepted()) {
        return refused(io, ofTrussFile(name, unit.rejection()), options.json);
    }
    const Checked<double> force = readForce(options.input.forceText, options.settings);
    if (!force.accepted()) {
        return refused(io, force.rejection(), options.json);
    }
    const Checked<double> safety = readSafety(options);
    if (!safety.accepted()) {
        return refused(io, safety.rejection(), options.json);
    }
    const TrussDescription &description = truss.truss;
    const Checked<TrussAnalysis> analysis =
        analyseTruss(description, unit.value(), force.value(), truss.strand, {safety.value(), {}});
    if (!analysis.accepted()) {
        return refused(io, outOfRangeAt(options.input.forceText, analysis.rejection()), options.json);
    }
    printNotes(io.err, description, analysis.value(), options.settings);
    if (options.sheetPath || options.templatePath) {
        const SheetInputs inputs =
            sheetInputsOf(force.value(), fixedWeights, options.settings.decimalSeparator, translatedText, truss.strand);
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
    io.out << (options.json ? teamJson(description, analysis.value(), fixedWeights) + '\n'
                            : escapeControlCharacters(teamTable(description, analysis.value(), fixedWeights,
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
    const Checked<std::int32_t> bar = readWeight(options.input.barWeightText);
    const Checked<std::int32_t> pvc = readWeight(options.input.pvcWeightText);
    if (!bar.accepted() || !pvc.accepted()) {
        return refused(io, !bar.accepted() ? bar.rejection() : pvc.rejection(), options.json);
    }
    const std::int64_t fixedWeights = std::int64_t{bar.value()} + pvc.value();
    if (options.sweep) {
        return runTeamSweep(truss.value(), fixedWeights, options, io);
    }
    return runTeamLoad(truss.value(), fixedWeights, options, io);
}

} // namespace trelicas
