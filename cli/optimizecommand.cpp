#include "optimizecommand.h"

#include "jsonoutput.h"
#include "optimizeoutput.h"
#include "platform/interruptwatch.h"
#include "platform/translations.h"
#include "report/atomicfile.h"
#include "report/buildsheetexport.h"
#include "safetyfactor.h"
#include "truss/numberreading.h"
#include "truss/rejections.h"
#include "truss/shapeoptimizer.h"
#include "truss/trussfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace trelicas {

namespace {

// The --move-limit, read like the force, above zero.
Checked<double> positiveOption(const char *option, const std::string &text, const NumberSettings &settings)
{
    const Checked<double> value = readForce(text, settings);
    if (!value.accepted()) {
        // The run time's own text, after the option it is about.
        return Rejection{std::string(option) + ": " + value.message()};
    }
    if (!(value.value() > 0)) {
        return refusal(translatable("OptimizeCommand", "%1 must be above 0, not '%2'"), {option, text});
    }
    return value.value();
}

} // namespace

int runOptimizeCommand(const CalcOptions &options, const Streams &io)
{
    const ShapeSearchOptions &search = *options.optimize;
    const auto refuse = [&](const Rejection &rejection) {
        return refused(io, rejection, options.json);
    };
    const std::string name = options.trussPath->toStdString();
    QFile file(*options.trussPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(refusal(translatable("OptimizeCommand", "%1: cannot be read"), {name}));
    }
    // One byte past the limit is enough to know the file is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(maximumTrussFileBytes) + 1);
    const Checked<TeamTruss> start =
        readTrussFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), name);
    if (!start.accepted()) {
        return refuse(start.rejection());
    }
    const Checked<double> force = readForce(options.input.forceText, options.settings);
    if (!force.accepted()) {
        return refuse(force.rejection());
    }
    const Checked<double> safety = readSafety(options);
    if (!safety.accepted()) {
        return refuse(safety.rejection());
    }
    ShapeOptions shapeOptions;
    shapeOptions.load = force.value();
    shapeOptions.safety = safety.value();
    if (search.moveLimitText) {
        const Checked<double> limit = positiveOption("--move-limit", *search.moveLimitText, options.settings);
        if (!limit.accepted()) {
            return refuse(limit.rejection());
        }
        shapeOptions.moveLimit = limit.value();
    }
    const ShapeFrame startFrame = frameOf(start.value());
    const std::vector<std::string> &names = startFrame.nodeNames;
    for (const QString &node : search.fixed) {
        const auto found = std::find(names.begin(), names.end(), node.toStdString());
        if (found == names.end()) {
            return refuse(
                refusal(translatable("OptimizeCommand", "--fixed names the unknown node '%1'"), {node.toStdString()}));
        }
        shapeOptions.fixed.push_back(static_cast<std::size_t>(found - names.begin()));
    }
    shapeOptions.keepSymmetry = search.keepSymmetry;
    const Checked<std::int32_t> bar = readWeight(options.input.barWeightText);
    const Checked<std::int32_t> pvc = readWeight(options.input.pvcWeightText);
    if (!bar.accepted() || !pvc.accepted()) {
        return refuse(!bar.accepted() ? bar.rejection() : pvc.rejection());
    }

    const InterruptWatch interrupt;
    shapeOptions.stopRequested = [&interrupt] {
        return interrupt.interrupted();
    };
    const Checked<ShapeResult> result = optimizeShape(start.value(), shapeOptions);
    if (!result.accepted()) {
        return refuse(ofTrussFile(name, result.rejection()));
    }
    // What is printed is what the written file gives when it is read again.
    const std::string text = trussFileOf(result.value().truss);
    const Checked<TeamTruss> reread = readTrussFile(text, name);
    if (!reread.accepted()) {
        return refuse(reread.rejection());
    }
    const Checked<WholeShape> after = wholeShape(reread.value(), shapeOptions.load, shapeOptions.safety);
    if (!after.accepted()) {
        return refuse(after.rejection());
    }
    if (search.outputPath) {
        QSaveFile output(*search.outputPath);
        if (const auto failure = report::writeAtomically(output, [&] { return QByteArray::fromStdString(text); })) {
            return refuse(Rejection{failure->toStdString()});
        }
    }
    if (options.sheetPath) {
        const Checked<BuildSheet> sheet =
            shapeSheet(reread.value(), shapeOptions.load, shapeOptions.safety, std::int64_t{bar.value()} + pvc.value(),
                       options.settings.decimalSeparator, translatedText);
        if (!sheet.accepted()) {
            return refuse(sheet.rejection());
        }
        if (const auto failure = report::exportBuildSheet(*options.sheetPath, sheet.value())) {
            return refuse(Rejection{failure->toStdString()});
        }
    }
    const ShapeResult &shape = result.value();
    const ShapeFrame resultFrame = frameOf(reread.value());
    const OptimizeReport report{startFrame,
                                resultFrame,
                                shape.before,
                                after.value(),
                                force.value(),
                                safety.value(),
                                std::int64_t{bar.value()} + pvc.value(),
                                shape.moveLimit,
                                shape.symmetric,
                                shape.stopped,
                                shape.evaluations};
    if (shape.stopped) {
        io.err << QCoreApplication::translate("OptimizeCommand",
                                              "Interrupted: the lightest shape found so far is given")
                      .toStdString()
               << '\n';
    }
    io.out << (options.json ? optimizeJson(report) + '\n' : optimizeTable(report, options.settings.decimalSeparator));
    return exitDone;
}

} // namespace trelicas
