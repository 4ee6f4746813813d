#include "trusscommand.h"

#include "designoptions.h"
#include "jsonoutput.h"
#include "notesoutput.h"
#include "platform/filereading.h"
#include "platform/terminaltext.h"
#include "platform/translations.h"
#include "report/buildsheetexport.h"
#include "sweeprunner.h"
#include "truss/bridgeweight.h"
#include "truss/buildsheet.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/rejections.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"
#include "trussoutput.h"

#include <QCoreApplication>

#include <ostream>

namespace trelicas {

namespace {

struct ReadRefusal
{
    ReadFailure failure;
    TranslatableText text;
};

// Why a file cannot be read, as the standard tools say it.
constexpr ReadRefusal readRefusals[] = {
    {ReadFailure::missing, translatable("TrussCommand", "%1: cannot be read: No such file or directory")},
    {ReadFailure::folder, translatable("TrussCommand", "%1: cannot be read: Is a directory")},
    {ReadFailure::permission, translatable("TrussCommand", "%1: cannot be read: Permission denied")},
    {ReadFailure::linkLoop, translatable("TrussCommand", "%1: cannot be read: Too many levels of symbolic links")},
};

Rejection unreadable(const std::string &name, const FileStart &file)
{
    for (const ReadRefusal &refusalOf : readRefusals) {
        if (refusalOf.failure == file.failure) {
            return refusal(refusalOf.text, {name});
        }
    }
    return refusal(translatable("TrussCommand", "%1: cannot be read: %2"), {name, file.systemText.toStdString()});
}

int runTeamLoad(const TeamTruss &truss, const TeamDesign &design, const CalcOptions &options, const Streams &io)
{
    const std::string name = options.trussPath->toStdString();
    const Checked<UnitStatics> unit = solveUnitStatics(truss.truss);
    if (!unit.accepted()) {
        return refused(io, ofTrussFile(name, unit.rejection()), options.json);
    }
    const TrussDescription &description = truss.truss;
    const Checked<TrussAnalysis> analysis =
        analyseTruss(description, unit.value(), *design.force, truss.strand, {design.safety, {}});
    if (!analysis.accepted()) {
        return refused(io, outOfRangeAt(design.forceText, analysis.rejection()), options.json);
    }
    printNotes(io.err, description, analysis.value(), options.settings);
    const BridgeFigures figures = bridgeFiguresOf(description, analysis.value(), design.fixedWeights, design.stock);
    if (options.sheetPath) {
        SheetInputs inputs;
        inputs.loadText = formatGeneral(*design.force, options.settings.decimalSeparator);
        inputs.decimalSeparator = options.settings.decimalSeparator;
        inputs.fixedWeights = design.fixedWeights;
        inputs.stock = design.stock;
        inputs.translate = translatedText;
        const BuildSheet sheet = buildSheetOf(description, analysis.value(), inputs);
        if (const auto failure = report::exportBuildSheet(*options.sheetPath, sheet)) {
            return refused(io, failure->toStdString(), options.json);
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

Checked<TeamTruss> readTeamTrussFile(const QString &path)
{
    const std::string name = path.toStdString();
    // One byte past the limit is enough to know the file is too large.
    const FileStart file = readFileStart(path, static_cast<qint64>(maximumTrussFileBytes) + 1);
    if (file.failure != ReadFailure::none) {
        return unreadable(name, file);
    }
    const QByteArray &bytes = file.bytes;
    return readTrussFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), name);
}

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
    if (options.sweep) {
        return runTeamSweep(truss.value(), design.value().fixedWeights, design.value().safety, options, io);
    }
    if (!design.value().force) {
        return usageError(io.err, QCoreApplication::translate(
                                      "TrussCommand", "--truss takes --force or --sweep, unless the truss file gives "
                                                      "its force"));
    }
    return runTeamLoad(truss.value(), design.value(), options, io);
}

} // namespace trelicas
