#include "calccommand.h"

#include "checkoutput.h"
#include "jsonoutput.h"
#include "platform/systemlocale.h"
#include "platform/translations.h"
#include "report/atomicfile.h"
#include "report/buildsheetexport.h"
#include "report/reportexport.h"
#include "report/sweepplot.h"
#include "tableoutput.h"
#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/modelcatalogue.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/rejections.h"
#include "truss/trussfile.h"
#include "trussoutput.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include <unistd.h>

namespace trelicas {

namespace {

constexpr int exitDone = 0;
constexpr int exitRefused = 1;
constexpr int exitUsage = 2;

constexpr long maximumSweepLoads = 100000;

struct SweepRange
{
    double from = 0;
    double to = 0;
    double step = 0;
};

// The loads FROM + i × STEP that do not pass TO, allowing TO a few ulps for the rounding
// of the product. Only for ranges of a sane number of steps.
long sweepLoadCount(const SweepRange &range)
{
    const double limit = range.to + 4 * (std::nextafter(std::fabs(range.to), INFINITY) - std::fabs(range.to));
    auto count = static_cast<long>(std::floor((range.to - range.from) / range.step)) + 1;
    while (count > 1 && range.from + static_cast<double>(count - 1) * range.step > limit) {
        --count;
    }
    while (range.from + static_cast<double>(count) * range.step <= limit) {
        ++count;
    }
    return count;
}

// What the command line asked for, once it has been found consistent.
struct CalcOptions
{
    const ModelEntry *model = nullptr; // none for model 0
    CalculationInput input;
    NumberSettings settings;
    bool json = false;
    bool csv = false;
    bool check = false;
    std::optional<QString> pdfPath;
    std::optional<QString> sheetPath;
    std::optional<QString> plotPath;
    std::optional<QString> trussPath;
    std::optional<QString> exportTrussPath;
    std::optional<SweepRange> sweep;
};

struct Streams
{
    std::ostream &out;
    std::ostream &err;
};

int usageError(std::ostream &err, const QString &message)
{
    err << "trelicas-calc: " << message.toStdString() << "\nTry 'trelicas-calc --help'.\n";
    return exitUsage;
}

// The refusal in the user's language on standard error; the JSON keeps it in English.
int refused(const Streams &io, const Rejection &rejection, bool json)
{
    io.err << refusalText(rejection).toStdString() << '\n';
    if (json) {
        io.out << errorJson(rejection.message) << '\n';
    }
    return exitRefused;
}

// FROM:TO:STEP, each read like the force; STEP above zero, TO not below FROM, and at
// most maximumSweepLoads loads FROM + i × STEP up to TO. A refusal carries its usage text,
// naming what was typed.
Checked<SweepRange> readSweepRange(const QString &text, const NumberSettings &settings)
{
    const std::string typed = text.toStdString();
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3) {
        return Rejection{"--sweep takes FROM:TO:STEP, not '" + typed + "'"};
    }
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Checked<double> value = readForce(parts[i].toStdString(), settings);
        if (!value.accepted()) {
            return Rejection{"--sweep '" + typed + "': " + value.message()};
        }
        values[i] = value.value();
    }
    const SweepRange range{values[0], values[1], values[2]};
    if (!(range.step > 0) || range.to < range.from) {
        return Rejection{"--sweep '" + typed + "' needs STEP above zero and TO not below FROM"};
    }
    const double steps = (range.to - range.from) / range.step;
    if (!std::isfinite(steps) || steps >= 2.0 * maximumSweepLoads || sweepLoadCount(range) > maximumSweepLoads) {
        return Rejection{"--sweep '" + typed + "' would run more than " + std::to_string(maximumSweepLoads) + " loads"};
    }
    return range;
}

// Why `value` cannot be a separator, or nothing: a separator is one character that
// belongs to no number; a space or no-break space may group thousands, as locales do.
std::optional<QString> separatorProblem(const QString &option, const QString &value, bool thousands)
{
    const QList<uint> characters = value.toUcs4();
    if (characters.size() != 1) {
        return QStringLiteral("%1 takes one character, not '%2'").arg(option, value);
    }
    const char32_t c = characters.front();
    if ((c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'e' || c == U'E' || c == U'$') {
        return QStringLiteral("%1 may not be '%2': digits, signs, e, E and $ belong to numbers").arg(option, value);
    }
    const bool groupingSpace = c == U' ' || c == U'\u00a0' || c == U'\u202f';
    if (groupingSpace && !thousands) {
        return QStringLiteral("%1 may not be a space: only thousands are grouped with one").arg(option);
    }
    if (!groupingSpace && QChar::isSpace(c)) {
        return QStringLiteral("%1 may not be white space").arg(option);
    }
    return std::nullopt;
}

struct Parsed
{
    std::optional<CalcOptions> options;
    int status = exitDone; // when there are no options: done (help, version) or a usage error
};

Parsed parseOptions(const QStringList &arguments, const Streams &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Sizes a spaghetti truss: member forces, strands and total weight for one load."));
    const QCommandLineOption modelOption(
        QStringLiteral("model"), QStringLiteral("Truss model: 1, 2 or 3 (0 for none checked)."), QStringLiteral("N"));
    const QCommandLineOption forceOption(QStringLiteral("force"), QStringLiteral("Load at mid-span in kg, as typed."),
                                         QStringLiteral("TEXT"));
    const QCommandLineOption barOption(QStringLiteral("bar"), QStringLiteral("Steel-bar weight in g (default 100)."),
                                       QStringLiteral("TEXT"), QStringLiteral("100"));
    const QCommandLineOption pvcOption(QStringLiteral("pvc"), QStringLiteral("PVC weight in g (default 50)."),
                                       QStringLiteral("TEXT"), QStringLiteral("50"));
    const QCommandLineOption decimalOption(QStringLiteral("decimal-separator"),
                                           QStringLiteral("Decimal separator (default: the user's locale)."),
                                           QStringLiteral("C"));
    const QCommandLineOption thousandsOption(QStringLiteral("thousands-separator"),
                                             QStringLiteral("Thousands separator (default: the user's locale)."),
                                             QStringLiteral("C"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Print the result as JSON."));
    const QCommandLineOption pdfOption(
        QStringLiteral("pdf"), QStringLiteral("Also write the one-page PDF report to PATH."), QStringLiteral("PATH"));
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral("Also solve the model by statics and size it with each member's own length."));
    const QCommandLineOption sweepOption(
        QStringLiteral("sweep"),
        QStringLiteral("Totals by the table and by the check for each load from FROM to TO by STEP (kg)."),
        QStringLiteral("FROM:TO:STEP"));
    const QCommandLineOption csvOption(QStringLiteral("csv"), QStringLiteral("With --sweep: comma-separated values."));
    const QCommandLineOption sheetOption(
        QStringLiteral("sheet"),
        QStringLiteral("Also write the build sheet to PATH: every member's strands by the table and by the check, "
                       "and the predicted failure loads (PDF)."),
        QStringLiteral("PATH"));
    const QCommandLineOption plotOption(
        QStringLiteral("plot"),
        QStringLiteral("With --sweep: also draw the totals against the load to PATH (PNG, or PDF for .pdf)."),
        QStringLiteral("PATH"));
    const QCommandLineOption trussOption(
        QStringLiteral("truss"),
        QStringLiteral("Size the team's own truss in FILE (JSON) instead of a model: forces by statics, strands by "
                       "the published rule, the failure load."),
        QStringLiteral("FILE"));
    const QCommandLineOption exportTrussOption(QStringLiteral("export-truss"),
                                               QStringLiteral("Write the model's geometry to PATH as a truss file."),
                                               QStringLiteral("PATH"));
    parser.addOptions({modelOption, forceOption, barOption, pvcOption, decimalOption, thousandsOption, jsonOption,
                       pdfOption, checkOption, sweepOption, csvOption, sheetOption, plotOption, trussOption,
                       exportTrussOption});
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();

    if (!parser.parse(arguments)) {
        return {std::nullopt, usageError(io.err, parser.errorText())};
    }
    // --help-all, which the help offers, would add Qt's window options; the tool shows no
    // window and takes none, so both print the same.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        io.out << parser.helpText().toStdString();
        return {std::nullopt, exitDone};
    }
    if (parser.isSet(versionOption)) {
        io.out << "trelicas-calc " << TRELICAS_VERSION << '\n';
        return {std::nullopt, exitDone};
    }
    const auto usage = [&](const QString &message) {
        return Parsed{std::nullopt, usageError(io.err, message)};
    };
    if (!parser.positionalArguments().isEmpty()) {
        return usage(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }
    const bool sweep = parser.isSet(sweepOption);
    CalcOptions options;
    if (parser.isSet(trussOption)) {
        if (parser.isSet(modelOption) || parser.isSet(checkOption) || parser.isSet(pdfOption) ||
            parser.isSet(exportTrussOption)) {
            return usage(QStringLiteral("--truss goes without --model, --check, --pdf and --export-truss"));
        }
        if (parser.isSet(forceOption) == sweep) {
            return usage(QStringLiteral("--truss takes --force or --sweep"));
        }
        options.trussPath = parser.value(trussOption);
    } else if (parser.isSet(exportTrussOption)) {
        options.exportTrussPath = parser.value(exportTrussOption);
        if (!parser.isSet(modelOption) || parser.isSet(forceOption) || sweep) {
            return usage(QStringLiteral("--export-truss takes --model alone"));
        }
    } else if (!parser.isSet(modelOption) || (!parser.isSet(forceOption) && !sweep)) {
        return usage(QStringLiteral("--model and --force are required"));
    }
    const QString model = options.trussPath ? QStringLiteral("0") : parser.value(modelOption);
    if (model.size() != 1 || model.front() < QLatin1Char('0') || model.front() > QLatin1Char('3')) {
        return usage(QStringLiteral("--model takes 0, 1, 2 or 3, not '%1'").arg(model));
    }
    options.model = modelNumbered(model.front().digitValue());
    options.check = parser.isSet(checkOption);
    if ((options.check || sweep || parser.isSet(sheetOption) || options.exportTrussPath) && !options.model &&
        !options.trussPath) {
        return usage(QStringLiteral("--check, --sweep, --sheet and --export-truss need a model: 1, 2 or 3"));
    }
    if (sweep && (parser.isSet(forceOption) || options.check || parser.isSet(pdfOption) || parser.isSet(sheetOption))) {
        return usage(QStringLiteral("--sweep goes without --force, --check, --pdf and --sheet"));
    }
    options.csv = parser.isSet(csvOption);
    if ((options.csv || parser.isSet(plotOption)) && !sweep) {
        return usage(QStringLiteral("--csv and --plot go with --sweep"));
    }
    if (parser.isSet(plotOption)) {
        options.plotPath = parser.value(plotOption);
    }

    options.settings = systemNumberSettings();
    // The locale's own separators are taken as they are; only typed ones are checked.
    if (parser.isSet(decimalOption)) {
        if (parser.value(decimalOption).isEmpty()) {
            return usage(QStringLiteral("--decimal-separator may not be empty"));
        }
        if (const auto problem =
                separatorProblem(QStringLiteral("--decimal-separator"), parser.value(decimalOption), false)) {
            return usage(*problem);
        }
        options.settings.decimalSeparator = parser.value(decimalOption).toStdString();
    }
    if (parser.isSet(thousandsOption)) {
        // No thousands separator at all is a locale's choice too.
        if (!parser.value(thousandsOption).isEmpty()) {
            if (const auto problem =
                    separatorProblem(QStringLiteral("--thousands-separator"), parser.value(thousandsOption), true)) {
                return usage(*problem);
            }
        }
        options.settings.thousandsSeparator = parser.value(thousandsOption).toStdString();
    }

    options.input.forceText = parser.value(forceOption).toStdString();
    options.input.checkOnlyModel(options.model ? options.model->number : 0);
    options.input.barWeightText = parser.value(barOption).toStdString();
    options.input.pvcWeightText = parser.value(pvcOption).toStdString();
    options.json = parser.isSet(jsonOption);
    if (parser.isSet(pdfOption)) {
        options.pdfPath = parser.value(pdfOption);
    }
    if (parser.isSet(sheetOption)) {
        options.sheetPath = parser.value(sheetOption);
    }
    if (sweep) {
        const Checked<SweepRange> range = readSweepRange(parser.value(sweepOption), options.settings);
        if (!range.accepted()) {
            return usage(QString::fromStdString(range.message()));
        }
        options.sweep = range.value();
    }
    return {std::move(options), exitDone};
}

// A progress line on standard error for a sweep that runs longer than a second, where
// standard error is a terminal.
class ProgressLine
{
public:
    ProgressLine(std::ostream &err, long total) : m_err(err), m_total(total), m_shown(isatty(STDERR_FILENO) != 0)
    {
        m_timer.start();
    }

    void advance(long done)
    {
        if (!m_shown || (done % 1000 != 0) || m_timer.elapsed() < 1000) {
            return;
        }
        m_err << "\r" << done << " of " << m_total << " loads" << std::flush;
        m_drawn = true;
    }

    void finish()
    {
        if (m_drawn) {
            m_err << "\r\033[K" << std::flush;
        }
    }

private:
    std::ostream &m_err;
    long m_total;
    bool m_shown;
    bool m_drawn = false;
    QElapsedTimer m_timer;
};

int runSweep(const CalcOptions &options, const Streams &io)
{
    const SweepRange &range = *options.sweep;
    // The weights are read once, as the first load's calculation reads them.
    CalculationInput input = options.input;
    input.forceText = formatGeneral(range.from, options.settings.decimalSeparator);
    const Checked<Calculation> first = calculate(input, options.settings);
    if (!first.accepted()) {
        return refused(io, first.rejection(), options.json);
    }
    const std::int64_t fixedWeights = first.value().fixedWeights();
    std::vector<SweepRow> rows;
    const long count = sweepLoadCount(range);
    rows.reserve(static_cast<std::size_t>(count));
    ProgressLine progress(io.err, count);
    for (long i = 0; i < count; ++i) {
        // Each load from the start, so the steps do not add up rounding; it is read back
        // from its text, as the window would read it.
        const double load = range.from + static_cast<double>(i) * range.step;
        std::string text = formatGeneral(load, options.settings.decimalSeparator);
        const Checked<double> forca = readForce(text, options.settings);
        if (!forca.accepted()) {
            return refused(io, forca.rejection(), options.json);
        }
        const Checked<DesignTotals> totals = designTotals(*options.model, forca.value());
        if (!totals.accepted() || totals.value().tableStrandTotal > std::numeric_limits<std::int32_t>::max()) {
            return refused(io, outOfRange(text), options.json);
        }
        const DesignTotals &t = totals.value();
        rows.push_back({std::move(text), t.tableStrandTotal, t.tableStrandTotal + fixedWeights, t.checkStrandTotal,
                        t.checkStrandTotal + fixedWeights});
        progress.advance(i + 1);
    }
    progress.finish();
    if (options.plotPath) {
        std::vector<report::SweepPoint> points;
        for (long i = 0; i < count; ++i) {
            const SweepRow &row = rows[static_cast<std::size_t>(i)];
            points.push_back({range.from + static_cast<double>(i) * range.step, static_cast<double>(row.tableStrands),
                              static_cast<double>(row.tableWeight), static_cast<double>(row.checkStrands),
                              static_cast<double>(row.checkWeight)});
        }
        if (const auto failure = report::exportSweepPlot(*options.plotPath, points)) {
            return refused(io, failure->toStdString(), options.json);
        }
    }
    if (options.json) {
        io.out << sweepJson(rows) << '\n';
        return exitDone;
    }
    io.out << sweepHeader(options.csv);
    for (const SweepRow &row : rows) {
        io.out << sweepLine(row, options.csv);
    }
    return exitDone;
}

// One load: the table's calculation, with the report and the design check where asked.
int runOneLoad(const CalcOptions &options, const Streams &io)
{
    const Checked<Calculation> calculation = calculate(options.input, options.settings);
    if (!calculation.accepted()) {
        return refused(io, calculation.rejection(), options.json);
    }
    if (options.pdfPath) {
        if (const auto failure = report::exportReport(*options.pdfPath, calculation.value().report)) {
            return refused(io, failure->toStdString(), options.json);
        }
    }
    if (!options.check && !options.sheetPath) {
        io.out << (options.json ? calculationJson(calculation.value()) + '\n' : calculationTable(calculation.value()));
        return exitDone;
    }
    const Checked<DesignCheck> design = checkDesign(*options.model, calculation.value().forca);
    if (!design.accepted()) {
        return refused(io, design.rejection(), options.json);
    }
    const FailureLoads failure = failureLoads(calculation.value().models.at(0), calculation.value().forca);
    if (options.sheetPath) {
        const BuildSheet sheet =
            buildSheetOf(calculation.value(), design.value(), failure, options.settings.decimalSeparator);
        if (const auto problem = report::exportBuildSheet(*options.sheetPath, sheet)) {
            return refused(io, problem->toStdString(), options.json);
        }
    }
    if (!options.check) {
        io.out << (options.json ? calculationJson(calculation.value()) + '\n' : calculationTable(calculation.value()));
        return exitDone;
    }
    if (options.json) {
        io.out << calculationJson(calculation.value(), &design.value(), &failure) << '\n';
    } else {
        io.out << calculationTable(calculation.value())
               << checkTable(design.value(), calculation.value().fixedWeights(), failure);
    }
    return exitDone;
}

int exportTruss(const CalcOptions &options, const Streams &io)
{
    QSaveFile file(*options.exportTrussPath);
    const std::string text = trussFileOf(*options.model);
    if (const auto failure = report::writeAtomically(file, [&] { return QByteArray::fromStdString(text); })) {
        return refused(io, failure->toStdString(), options.json);
    }
    return exitDone;
}

// A team's own truss: read its file, then one load or a sweep of loads.
int runTeamTruss(const CalcOptions &options, const Streams &io)
{
    QFile file(*options.trussPath);
    const std::string name = options.trussPath->toStdString();
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(io, name + ": cannot be read", options.json);
    }
    // One byte past the limit is enough to know the file is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(maximumTrussFileBytes) + 1);
    const Checked<TeamTruss> truss = readTrussFile(std::string_view(bytes.constData(), bytes.size()), name);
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
        // A team's truss has no table: its table and check columns are the same.
        const SweepRange &range = *options.sweep;
        std::vector<SweepRow> rows;
        std::vector<report::SweepPoint> points;
        const long count = sweepLoadCount(range);
        for (long i = 0; i < count; ++i) {
            const double load = range.from + static_cast<double>(i) * range.step;
            const std::string text = formatGeneral(load, options.settings.decimalSeparator);
            const Checked<TeamAnalysis> analysis =
                analyseTeamTruss(truss.value(), readForce(text, options.settings).value());
            if (!analysis.accepted()) {
                return refused(io, analysis.rejection(), options.json);
            }
            const long long strands = analysis.value().strandTotal;
            const long long weight = strands + fixedWeights;
            rows.push_back({text, strands, weight, strands, weight});
            points.push_back({load, static_cast<double>(strands), static_cast<double>(weight),
                              static_cast<double>(strands), static_cast<double>(weight)});
        }
        if (options.plotPath) {
            if (const auto failure = report::exportSweepPlot(*options.plotPath, points)) {
                return refused(io, failure->toStdString(), options.json);
            }
        }
        if (options.json) {
            io.out << sweepJson(rows) << '\n';
        } else {
            io.out << sweepHeader(options.csv);
            for (const SweepRow &row : rows) {
                io.out << sweepLine(row, options.csv);
            }
        }
        return exitDone;
    }
    const Checked<double> force = readForce(options.input.forceText, options.settings);
    if (!force.accepted()) {
        return refused(io, force.rejection(), options.json);
    }
    const Checked<TeamAnalysis> analysis = analyseTeamTruss(truss.value(), force.value());
    if (!analysis.accepted()) {
        return refused(io, analysis.rejection(), options.json);
    }
    if (options.sheetPath) {
        const BuildSheet sheet = buildSheetOf(truss.value(), analysis.value(),
                                              formatGeneral(force.value(), options.settings.decimalSeparator),
                                              options.settings.decimalSeparator);
        if (const auto failure = report::exportBuildSheet(*options.sheetPath, sheet)) {
            return refused(io, failure->toStdString(), options.json);
        }
    }
    io.out << (options.json ? teamJson(truss.value(), analysis.value()) + '\n'
                            : teamTable(truss.value(), analysis.value()));
    return exitDone;
}

} // namespace

int runCalcCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const Streams io{out, err};
    const Parsed parsed = parseOptions(arguments, io);
    if (!parsed.options) {
        return parsed.status;
    }
    if (parsed.options->exportTrussPath) {
        return exportTruss(*parsed.options, io);
    }
    if (parsed.options->trussPath) {
        return runTeamTruss(*parsed.options, io);
    }
    return parsed.options->sweep ? runSweep(*parsed.options, io) : runOneLoad(*parsed.options, io);
}

} // namespace trelicas
