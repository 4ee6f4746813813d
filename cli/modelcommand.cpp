/*
 * Runs one load on a built-in model from calculation to output, or writes the model's geometry as
 * a truss file. runModelLoad goes in steps that each end the run with a refusal on failure:
 * calculation, PDF report, safety factor and stock, design check, then sheet and template. The
 * figures are printed after the files are written, so a failed write leaves no result on standard
 * output. Notes and results go to separate streams.
 */
#include "modelcommand.h"

#include "checkoutput.h"
#include "designoptions.h"
#include "jsonoutput.h"
#include "notesoutput.h"
#include "platform/translations.h"
#include "report/atomicfile.h"
#include "report/buildsheetexport.h"
#include "report/reportexport.h"
#include "safetyfactor.h"
#include "tableoutput.h"
#include "templatewriting.h"
#include "truss/buildsheet.h"
#include "truss/designcheck.h"
#include "truss/failureload.h"
#include "truss/rejections.h"
#include "truss/trussfile.h"

#include <QSaveFile>

#include <ostream>

namespace trelicas {

int runModelLoad(const CalcOptions &options, const Streams &io)
{
    const Checked<Calculation> calculation = calculate(options.input, options.settings);
    if (!calculation.accepted()) {
        return refused(io, calculation.rejection(), options.json);
    }
    // Written before the safety factor and the stock are read, so the report stays on disk when
    // one of those is refused later.
    if (options.pdfPath) {
        if (const auto failure = report::saveReport(*options.pdfPath, calculation.value().report)) {
            return refused(io, writeRefusal(*failure), options.json);
        }
    }
    // A plain calculation stops here, so the safety factor and the stock are neither read nor
    // refused for it. The sheet and the template need the design check even when --check is not
    // given.
    if (!options.check && !options.sheetPath && !options.templatePath) {
        io.out << (options.json ? calculationJson(calculation.value()) + '\n' : calculationTable(calculation.value()));
        return exitDone;
    }
    const Checked<double> safety = readSafety(options);
    if (!safety.accepted()) {
        return refused(io, safety.rejection(), options.json);
    }
    const Checked<StrandStock> stock = readStrandStock(options);
    if (!stock.accepted()) {
        return refused(io, stock.rejection(), options.json);
    }
    // Checks the load the calculation settled on, while a refusal quotes the load as typed. The
    // model must be set from here on.
    const Checked<DesignCheck> design = checkDesign(*options.model, calculation.value().load, safety.value());
    if (!design.accepted()) {
        return refused(io, outOfRangeAt(options.input.loadText, design.rejection()), options.json);
    }
    // Printed to the error stream, so with JSON the standard output still holds one document.
    printNotes(io.err, modelTruss(*options.model), design.value().analysis, options.settings);
    // Uses the first model's run; at() throws if the calculation holds none.
    const FailureLoads failure =
        failureLoads(calculation.value().models.at(0), calculation.value().load, design.value());
    if (options.sheetPath || options.templatePath) {
        const BuildSheet sheet = buildSheetOf(calculation.value(), design.value(), failure,
                                              options.settings.decimalSeparator, translatedText, stock.value());
        if (options.sheetPath) {
            if (const auto problem = report::saveBuildSheet(*options.sheetPath, sheet)) {
                return refused(io, writeRefusal(*problem), options.json);
            }
        }
        if (const auto problem = writeTemplateOf(options, sheet)) {
            return refused(io, *problem, options.json);
        }
    }
    // The check served just the sheet or the template here, so the output is the same as for a
    // plain calculation.
    if (!options.check) {
        io.out << (options.json ? calculationJson(calculation.value()) + '\n' : calculationTable(calculation.value()));
        return exitDone;
    }
    const ModelBridgeWeights weights =
        modelBridgeWeightsOf(design.value().analysis, options.model->geometry.nodes.size(),
                             calculation.value().fixedWeights(), stock.value());
    if (options.json) {
        io.out << calculationJson(calculation.value(), &design.value(), &failure, &weights) << '\n';
    } else {
        io.out << calculationTable(calculation.value())
               << checkTable(design.value(), calculation.value().fixedWeights(), failure, weights,
                             options.settings.decimalSeparator);
    }
    return exitDone;
}

int exportModelTruss(const CalcOptions &options, const Streams &io)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an existing file as it was. Success prints nothing.
    QSaveFile file(*options.exportTrussPath);
    const std::string text = trussFileOf(*options.model);
    if (const auto failure = report::replaceAtomically(file, [&] { return QByteArray::fromStdString(text); })) {
        return refused(io, writeRefusal(*failure), options.json);
    }
    return exitDone;
}

} // namespace trelicas
