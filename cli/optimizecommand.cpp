/*
 * Searches for a better shape of a team's truss and reports it beside the start.
 * runOptimizeCommand reads the truss file, merges its design with what was typed, turns the
 * options into a ShapeOptions and runs one of two searches: for a given force, or for the
 * strongest shape within a weight. The found truss is then written as text and read back, and the
 * files and the printed figures are taken from that second reading. Files come before the
 * printout, so a refusal leaves no result on standard output.
 */
#include "optimizecommand.h"

#include "designoptions.h"
#include "jsonoutput.h"
#include "optimizeoutput.h"
#include "platform/interruptwatch.h"
#include "platform/translations.h"
#include "report/atomicfile.h"
#include "report/buildsheetexport.h"
#include "safetyfactor.h"
#include "templatewriting.h"
#include "truss/numberreading.h"
#include "truss/rejections.h"
#include "truss/shapeoptimizer.h"
#include "truss/strongestshape.h"
#include "truss/trussfile.h"
#include "trussreading.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace trelicas {

namespace {

// The --move-limit or --max-weight, read like the force, above zero.
Checked<double> positiveOption(const char *option, const std::string &text, const NumberSettings &settings)
{
    const Checked<double> value = readForce(text, settings);
    // Rejections keep the reader's wording behind the option's name, so the user sees which of
    // several numbers was meant.
    if (!value.accepted()) {
        // The run time's own text, after the option it is about.
        return Rejection{std::string(option) + ": " + value.message()};
    }
    // Written as a negated comparison so that NaN is refused as well as 0 and negative numbers.
    if (!(value.value() > 0)) {
        return refusal(translatable("OptimizeCommand", "%1 must be above 0, not '%2'"), {option, text});
    }
    return value.value();
}

// The places in the truss of the nodes --fixed names.
Checked<std::vector<std::size_t>> fixedNodes(const QStringList &fixed, const PlaneTruss &truss)
{
    // Places follow the order of the names as given; a node named twice appears twice. With no
    // names the list is empty, which is accepted.
    std::vector<std::size_t> indices;
    for (const QString &node : fixed) {
        const auto found = std::find_if(truss.nodes.begin(), truss.nodes.end(),
                                        [&](const PlaneTruss::Node &n) { return n.name == node.toStdString(); });
        if (found == truss.nodes.end()) {
            return refusal(translatable("OptimizeCommand", "--fixed names the unknown node '%1'"),
                           {node.toStdString()});
        }
        // The distance from the start of the node list is the index: the third node gives 2.
        indices.push_back(static_cast<std::size_t>(found - truss.nodes.begin()));
    }
    return indices;
}

// The search as the command line asks for it, refused in the order the options are read.
Checked<ShapeOptions> shapeOptionsOf(const CalcOptions &options, const TeamDesign &design, const PlaneTruss &truss)
{
    // The search options must be set, since they are used here without a test.
    const ShapeSearchOptions &search = *options.optimize;
    ShapeOptions shapeOptions;
    // No force: the strongest shape within a weight, the start sized for what it holds.
    shapeOptions.load = design.force.value_or(0);
    shapeOptions.safety = design.safety;
    // Exact as a double: the sum of two 32-bit weights is far below 2^53.
    shapeOptions.fixedWeights = static_cast<double>(design.fixedWeights);
    shapeOptions.stock = design.stock;
    // An option that was not typed leaves the member's own default in place; the same goes for the
    // effort and the greatest weight below.
    if (search.moveLimitText) {
        const Checked<double> limit = positiveOption("--move-limit", *search.moveLimitText, options.settings);
        if (!limit.accepted()) {
            return limit.rejection();
        }
        shapeOptions.moveLimit = limit.value();
    }
    const Checked<std::vector<std::size_t>> fixed = fixedNodes(search.fixed, truss);
    if (!fixed.accepted()) {
        return fixed.rejection();
    }
    shapeOptions.fixed = fixed.value();
    shapeOptions.keepSymmetry = search.keepSymmetry;
    if (search.effortText) {
        // Read as a weight is, to get a whole number, so readWeight's own rules come first. A
        // value it lets through but below 1, such as 0, is refused after it.
        const Checked<std::int32_t> effort = readWeight(*search.effortText);
        if (!effort.accepted()) {
            return Rejection{"--effort: " + effort.message()};
        }
        if (effort.value() < 1) {
            return refusal(translatable("OptimizeCommand", "%1 must be a whole number of 1 or more, not '%2'"),
                           {"--effort", *search.effortText});
        }
        shapeOptions.effort = effort.value();
    }
    if (search.maxWeightText) {
        const Checked<double> weight = positiveOption("--max-weight", *search.maxWeightText, options.settings);
        if (!weight.accepted()) {
            return weight.rejection();
        }
        shapeOptions.maxWeight = weight.value();
    }
    return shapeOptions;
}

// The lighter truss as its file's text, that text read back, and its shape.
struct Lighter
{
    std::string text;
    TeamTruss truss;
    // Worked out from the truss read back, at the load the search ended with, and not copied from
    // the search.
    WholeShape shape;
};

// What is printed is what the written file gives when it is read again.
Checked<Lighter> reread(const ShapeResult &result, const std::string &name, double safety)
{
    // The text may hold a coordinate in fewer digits than the search had, so figures taken from
    // result.truss could differ from those of the file.
    std::string text = trussFileOf(result.truss);
    const Checked<TeamTruss> truss = readTrussFile(text, name);
    if (!truss.accepted()) {
        return truss.rejection();
    }
    const Checked<WholeShape> shape = wholeShape(truss.value(), result.load, safety);
    if (!shape.accepted()) {
        return shape.rejection();
    }
    // The text can be moved away here because the reading above is done with it.
    return Lighter{std::move(text), truss.value(), shape.value()};
}

// The truss file and the build sheet, where asked for.
std::optional<Rejection> writeFiles(const CalcOptions &options, const Lighter &lighter, double load, double safety,
                                    std::int64_t fixedWeights, const StrandStock &stock)
{
    // The truss file goes first. If the sheet or the template fails afterwards, the run is refused
    // but the new truss file is already in place.
    if (options.optimize->outputPath) {
        QSaveFile output(*options.optimize->outputPath);
        if (const auto failure =
                report::replaceAtomically(output, [&] { return QByteArray::fromStdString(lighter.text); })) {
            return writeRefusal(*failure);
        }
    }
    if (options.sheetPath || options.templatePath) {
        // Built once and shared by the sheet and the template, from the reread truss, so both
        // agree with the truss file.
        const Checked<BuildSheet> sheet = shapeSheet(lighter.truss, load, safety, fixedWeights,
                                                     options.settings.decimalSeparator, translatedText, stock);
        if (!sheet.accepted()) {
            return sheet.rejection();
        }
        if (options.sheetPath) {
            if (const auto failure = report::saveBuildSheet(*options.sheetPath, sheet.value())) {
                return writeRefusal(*failure);
            }
        }
        // This is a rejection already and is passed on as it is, unlike the file failures above,
        // which writeRefusal has to turn into one.
        if (auto failure = writeTemplateOf(options, sheet.value())) {
            return failure;
        }
    }
    return std::nullopt;
}

void printResult(const OptimizeReport &report, const CalcOptions &options, const Streams &io)
{
    // Goes to the error stream, so the JSON on standard output is the same kind of document for a
    // stopped search as for a finished one.
    if (report.stopped) {
        io.err << QCoreApplication::translate("OptimizeCommand",
                                              "Interrupted: the lightest shape found so far is given")
                      .toStdString()
               << '\n';
    }
    io.out << (options.json ? optimizeJson(report) + '\n' : optimizeTable(report, options.settings.decimalSeparator));
}

// What the search found, beside where it started, for the text and the JSON.
OptimizeReport reportOf(const PlaneTruss &startFrame, const PlaneTruss &resultFrame, const ShapeResult &shape,
                        const WholeShape &after, const ShapeOptions &shapeOptions, std::int64_t fixedWeights,
                        bool forceFromStart)
{
    // The values are matched by position, so their order must follow the members of
    // OptimizeReport; two neighbours of the same type could be swapped without an error.
    OptimizeReport report{
        startFrame,   resultFrame,     shape.before,    after,         shape.strengthBefore.load, shapeOptions.safety,
        fixedWeights, shape.moveLimit, shape.symmetric, shape.stopped, shape.evaluations};
    report.stop = shape.stop;
    report.effort = shapeOptions.effort;
    report.localSearches = shape.localSearches;
    report.localSearchesAtLimit = shape.localSearchesAtLimit;
    report.maxWeight = shapeOptions.maxWeight;
    report.load = shape.load;
    report.strengthBefore = shape.strengthBefore;
    // Reckoned from the reread shape with the same stock and fixed weights as the search, so that
    // before and after can be compared.
    report.strengthAfter =
        strengthOf(after, shape.load, resultFrame.nodes.size(), shapeOptions.stock, shapeOptions.fixedWeights);
    report.saving = savingOf(shape.before, after);
    report.forceFromStart = forceFromStart;
    return report;
}

} // namespace

int runOptimizeCommand(const CalcOptions &options, const Streams &io)
{
    const auto refuse = [&](const Rejection &rejection) {
        return refused(io, rejection, options.json);
    };
    const Checked<TeamTruss> start = readTeamTrussFile(*options.trussPath);
    if (!start.accepted()) {
        return refuse(start.rejection());
    }
    // What is typed, else what the file keeps: the load, the safety factor, the weights
    // and the sticks, as --truss takes them.
    const Checked<TeamDesign> design = teamDesignOf(options, start.value().design);
    if (!design.accepted()) {
        return refuse(design.rejection());
    }
    // True when neither the command line nor the file gives a force. A force of 0 that was read
    // still counts as given, because the test is for a value and not for its size.
    const bool forceFromStart = !design.value().force;
    // Without a force the search needs a weight to stay within, or it would have nothing to aim
    // at. With both, the force decides and the weight is passed on as a further option.
    if (forceFromStart && !options.optimize->maxWeightText) {
        return usageError(io.err, QCoreApplication::translate("OptimizeCommand",
                                                              "--optimize takes --force, unless the truss file gives "
                                                              "its force or --max-weight finds the load"));
    }
    // Refers into the start that was read, which therefore has to live until the report is
    // printed.
    const PlaneTruss &startFrame = start.value().truss;
    const Checked<ShapeOptions> asked = shapeOptionsOf(options, design.value(), startFrame);
    if (!asked.accepted()) {
        return refuse(asked.rejection());
    }
    const std::int64_t fixedWeights = design.value().fixedWeights;

    // Made after the options are accepted and before the search. The callback below holds it by
    // reference, so it must outlive the search; declared ahead of shapeOptions, it is also
    // destroyed after it.
    const InterruptWatch interrupt;
    // A copy, because the accepted options are const and the stop callback still has to be added.
    ShapeOptions shapeOptions = asked.value();
    shapeOptions.stopRequested = [&interrupt] {
        return interrupt.interrupted();
    };
    const std::string name = options.trussPath->toStdString();
    // The force alone chooses the search: a typed --max-weight does not lead to optimizeStrongest
    // when a force is known.
    const Checked<ShapeResult> result =
        forceFromStart ? optimizeStrongest(start.value(), shapeOptions) : optimizeShape(start.value(), shapeOptions);
    if (!result.accepted()) {
        // Names the truss file in the message, since the search knows the truss but was not given
        // the path.
        return refuse(ofTrussFile(name, result.rejection()));
    }
    const ShapeResult &shape = result.value();
    const Checked<Lighter> lighter = reread(shape, name, shapeOptions.safety);
    if (!lighter.accepted()) {
        return refuse(lighter.rejection());
    }
    if (const auto failure =
            writeFiles(options, lighter.value(), shape.load, shapeOptions.safety, fixedWeights, shapeOptions.stock)) {
        return refuse(*failure);
    }
    // The report holds the frames by reference: both must outlive it.
    const PlaneTruss &resultFrame = lighter.value().truss.truss;
    const OptimizeReport report =
        reportOf(startFrame, resultFrame, shape, lighter.value().shape, shapeOptions, fixedWeights, forceFromStart);
    printResult(report, options, io);
    // An interrupted search has still written its files and printed its result; the exit status is
    // what tells a script that it was cut short.
    return shape.stopped ? exitInterrupted : exitDone;
}

} // namespace trelicas
