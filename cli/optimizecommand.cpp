#include "optimizecommand.h"

#include "jsonoutput.h"
#include "optimizeoutput.h"
#include "platform/interruptwatch.h"
#include "platform/translations.h"
#include "report/atomicfile.h"
#include "report/buildsheetexport.h"
#include "truss/buildsheet.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/rejections.h"
#include "truss/shapeoptimizer.h"
#include "truss/trussfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>

namespace trelicas {

namespace {

constexpr int exitDone = 0;
constexpr int exitRefused = 1;

// The refusal in the user's language on standard error, after `where` (a file name) when
// there is one; the JSON keeps it in English.
int refused(std::ostream &out, std::ostream &err, const Rejection &rejection, bool json, const std::string &where = {})
{
    const std::string prefix = where.empty() ? std::string() : where + ": ";
    err << prefix << refusalText(rejection).toStdString() << '\n';
    if (json) {
        out << errorJson(prefix + rejection.message) << '\n';
    }
    return exitRefused;
}

// A number of --safety or --move-limit, read like the force, above zero.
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

bool sameFile(const QString &a, const QString &b)
{
    // Through links too; a file that does not exist yet is no other file.
    std::error_code error;
    return std::filesystem::equivalent(a.toStdString(), b.toStdString(), error);
}

} // namespace

OptimizeOptions::OptimizeOptions()
    : m_optimize(
          QStringLiteral("optimize"),
          QCoreApplication::translate("OptimizeOptions",
                                      "With --truss and --force: move the free nodes to the shape that needs the least "
                                      "spaghetti (strands x length) for the load.")),
      m_safety(QStringLiteral("safety"),
               QCoreApplication::translate("OptimizeOptions",
                                           "With --optimize: size the strands for the force times FACTOR (default 1)."),
               QStringLiteral("FACTOR")),
      m_fixed(
          QStringLiteral("fixed"),
          QCoreApplication::translate(
              "OptimizeOptions", "With --optimize: keep these nodes in place too, besides the supports and the load."),
          QStringLiteral("A,B")),
      m_moveLimit(QStringLiteral("move-limit"),
                  QCoreApplication::translate(
                      "OptimizeOptions", "With --optimize: move each node at most CM in x and in y (default: half the "
                                         "truss's height)."),
                  QStringLiteral("CM")),
      m_noSymmetry(
          QStringLiteral("no-symmetry"),
          QCoreApplication::translate("OptimizeOptions", "With --optimize: let a symmetric truss become unsymmetric.")),
      m_output(QStringLiteral("output"),
               QCoreApplication::translate("OptimizeOptions",
                                           "With --optimize: write the lighter truss to PATH as a truss file."),
               QStringLiteral("PATH"))
{
}

void OptimizeOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({m_optimize, m_safety, m_fixed, m_moveLimit, m_noSymmetry, m_output});
}

bool OptimizeOptions::requested(const QCommandLineParser &parser) const
{
    return parser.isSet(m_optimize);
}

std::optional<QString> OptimizeOptions::usageProblem(const QCommandLineParser &parser) const
{
    if (!parser.isSet(m_optimize)) {
        for (const QCommandLineOption *option : {&m_safety, &m_fixed, &m_moveLimit, &m_noSymmetry, &m_output}) {
            if (parser.isSet(*option)) {
                return QStringLiteral("--%1 goes with --optimize").arg(option->names().constFirst());
            }
        }
        return std::nullopt;
    }
    if (!parser.isSet(QStringLiteral("truss")) || !parser.isSet(QStringLiteral("force")) ||
        parser.isSet(QStringLiteral("sweep"))) {
        return QStringLiteral("--optimize takes --truss and --force");
    }
    return std::nullopt;
}

OptimizeRequest OptimizeOptions::read(const QCommandLineParser &parser) const
{
    OptimizeRequest request;
    if (parser.isSet(m_safety)) {
        request.safetyText = parser.value(m_safety).toStdString();
    }
    if (parser.isSet(m_moveLimit)) {
        request.moveLimitText = parser.value(m_moveLimit).toStdString();
    }
    for (const QString &value : parser.values(m_fixed)) {
        request.fixed += value.split(QLatin1Char(','));
    }
    request.keepSymmetry = !parser.isSet(m_noSymmetry);
    if (parser.isSet(m_output)) {
        request.outputPath = parser.value(m_output);
    }
    return request;
}

int runOptimizeCommand(const OptimizeRequest &request, std::ostream &out, std::ostream &err)
{
    const auto refuse = [&](const Rejection &rejection) {
        return refused(out, err, rejection, request.json);
    };
    const std::string name = request.trussPath.toStdString();
    QFile file(request.trussPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(refusal(translatable("OptimizeCommand", "%1: cannot be read"), {name}));
    }
    // One byte past the limit is enough to know the file is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(maximumTrussFileBytes) + 1);
    const Checked<TeamTruss> start = readTrussFile(std::string_view(bytes.constData(), bytes.size()), name);
    if (!start.accepted()) {
        return refuse(start.rejection());
    }
    const Checked<double> force = readForce(request.forceText, request.settings);
    if (!force.accepted()) {
        return refuse(force.rejection());
    }
    const Checked<double> safety = positiveOption("--safety", request.safetyText, request.settings);
    if (!safety.accepted()) {
        return refuse(safety.rejection());
    }
    ShapeOptions options;
    options.designLoad = force.value() * safety.value();
    if (request.moveLimitText) {
        const Checked<double> limit = positiveOption("--move-limit", *request.moveLimitText, request.settings);
        if (!limit.accepted()) {
            return refuse(limit.rejection());
        }
        options.moveLimit = limit.value();
    }
    const std::vector<std::string> &names = start.value().nodeNames;
    for (const QString &node : request.fixed) {
        const auto found = std::find(names.begin(), names.end(), node.toStdString());
        if (found == names.end()) {
            return refuse(
                refusal(translatable("OptimizeCommand", "--fixed names the unknown node '%1'"), {node.toStdString()}));
        }
        options.fixed.push_back(static_cast<std::size_t>(found - names.begin()));
    }
    options.keepSymmetry = request.keepSymmetry;
    const Checked<std::int32_t> bar = readWeight(request.barWeightText);
    const Checked<std::int32_t> pvc = readWeight(request.pvcWeightText);
    if (!bar.accepted() || !pvc.accepted()) {
        return refuse(!bar.accepted() ? bar.rejection() : pvc.rejection());
    }
    if (request.outputPath && sameFile(*request.outputPath, request.trussPath)) {
        return refuse(
            refusal(translatable("OptimizeCommand",
                                 "--output %1 is the truss file read; the lighter truss goes to another file"),
                    {request.outputPath->toStdString()}));
    }

    const InterruptWatch interrupt;
    options.stopRequested = [&interrupt] {
        return interrupt.interrupted();
    };
    const Checked<ShapeResult> result = optimizeShape(start.value(), options);
    if (!result.accepted()) {
        return refused(out, err, result.rejection(), request.json, name);
    }
    // What is printed is what the written file gives when it is read again.
    const std::string text = trussFileOf(result.value().truss);
    const Checked<TeamTruss> reread = readTrussFile(text, name);
    if (!reread.accepted()) {
        return refuse(reread.rejection());
    }
    const Checked<WholeShape> after = wholeShape(reread.value(), options.designLoad);
    if (!after.accepted()) {
        return refuse(after.rejection());
    }
    if (request.outputPath) {
        QSaveFile output(*request.outputPath);
        if (const auto failure = report::writeAtomically(output, [&] { return QByteArray::fromStdString(text); })) {
            return refuse(Rejection{failure->toStdString()});
        }
    }
    if (request.sheetPath) {
        const BuildSheet sheet = buildSheetOf(reread.value(), after.value().analysis,
                                              formatGeneral(options.designLoad, request.settings.decimalSeparator),
                                              request.settings.decimalSeparator);
        if (const auto failure = report::exportBuildSheet(*request.sheetPath, sheet)) {
            return refuse(Rejection{failure->toStdString()});
        }
    }
    const ShapeResult &shape = result.value();
    const OptimizeReport report{start.value(),
                                reread.value(),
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
        err << QCoreApplication::translate("OptimizeCommand", "Interrupted: the lightest shape found so far is given")
                   .toStdString()
            << '\n';
    }
    out << (request.json ? optimizeJson(report) + '\n' : optimizeTable(report, request.settings.decimalSeparator));
    return exitDone;
}

} // namespace trelicas
