#include "calccommand.h"

#include "checkoutput.h"
#include "jsonoutput.h"
#include "platform/systemlocale.h"
#include "report/reportexport.h"
#include "tableoutput.h"
#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"

#include <QCommandLineParser>

#include <cmath>

#include <ostream>

namespace trelicas {

namespace {

constexpr int exitDone = 0;
constexpr int exitRefused = 1;
constexpr int exitUsage = 2;

int usageError(std::ostream &err, const QString &message)
{
    err << "trelicas-calc: " << message.toStdString() << "\nTry 'trelicas-calc --help'.\n";
    return exitUsage;
}

int refused(std::ostream &out, std::ostream &err, const std::string &message, bool json)
{
    err << message << '\n';
    if (json) {
        out << errorJson(message) << '\n';
    }
    return exitRefused;
}

constexpr long maximumSweepLoads = 100000;

struct SweepRange
{
    double from = 0;
    double to = 0;
    double step = 0;
};

// FROM:TO:STEP, each read like the force; STEP above zero, TO not below FROM.
bool readSweepRange(const QString &text, const NumberSettings &settings, SweepRange &range, QString &problem)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3) {
        problem = QStringLiteral("--sweep takes FROM:TO:STEP, not '%1'").arg(text);
        return false;
    }
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Checked<double> value = readForce(parts[i].toStdString(), settings);
        if (!value.accepted()) {
            problem = QStringLiteral("--sweep: %1").arg(QString::fromStdString(value.message()));
            return false;
        }
        values[i] = value.value();
    }
    range = {values[0], values[1], values[2]};
    if (!(range.step > 0) || range.to < range.from) {
        problem = QStringLiteral("--sweep needs STEP above zero and TO not below FROM");
        return false;
    }
    if ((range.to - range.from) / range.step >= maximumSweepLoads) {
        problem = QStringLiteral("--sweep would run more than %1 loads").arg(maximumSweepLoads);
        return false;
    }
    return true;
}

int runSweep(const SweepRange &range, int model, CalculationInput input, const NumberSettings &settings, bool json,
             bool csv, std::ostream &out, std::ostream &err)
{
    std::vector<SweepRow> rows;
    const auto count = static_cast<long>(std::floor((range.to - range.from) / range.step * (1 + 1e-12))) + 1;
    for (long i = 0; i < count; ++i) {
        // Each load from the start, so the steps do not add up rounding.
        const double load = range.from + static_cast<double>(i) * range.step;
        input.forceText = formatGeneral(load, settings.decimalSeparator);
        const Checked<Calculation> table = calculate(input, settings);
        if (!table.accepted()) {
            return refused(out, err, table.message(), json);
        }
        const Checked<DesignCheck> check = checkDesign(model, table.value().forca);
        if (!check.accepted()) {
            return refused(out, err, check.message(), json);
        }
        const std::int64_t fixedWeights = std::int64_t{table.value().pbda} + table.value().ppvc;
        rows.push_back({input.forceText, table.value().ttfios, table.value().pt, check.value().checkStrandTotal,
                        check.value().checkStrandTotal + fixedWeights});
    }
    if (json) {
        out << sweepJson(rows) << '\n';
        return exitDone;
    }
    out << sweepHeader(csv);
    for (const SweepRow &row : rows) {
        out << sweepLine(row, csv);
    }
    return exitDone;
}

} // namespace

int runCalcCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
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
    parser.addOptions({modelOption, forceOption, barOption, pvcOption, decimalOption, thousandsOption, jsonOption,
                       pdfOption, checkOption, sweepOption, csvOption});
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();

    if (!parser.parse(arguments)) {
        return usageError(err, parser.errorText());
    }
    if (parser.isSet(helpOption)) {
        out << parser.helpText().toStdString();
        return exitDone;
    }
    if (parser.isSet(versionOption)) {
        out << "trelicas-calc " << TRELICAS_VERSION << '\n';
        return exitDone;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(err, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }
    const bool sweep = parser.isSet(sweepOption);
    if (!parser.isSet(modelOption) || (!parser.isSet(forceOption) && !sweep)) {
        return usageError(err, QStringLiteral("--model and --force are required"));
    }
    const QString model = parser.value(modelOption);
    if (model.size() != 1 || model.front() < QLatin1Char('0') || model.front() > QLatin1Char('3')) {
        return usageError(err, QStringLiteral("--model takes 0, 1, 2 or 3, not '%1'").arg(model));
    }
    const int modelNumber = model.front().digitValue();
    const bool check = parser.isSet(checkOption);
    if ((check || sweep) && modelNumber == 0) {
        return usageError(err, QStringLiteral("--check and --sweep need a model: 1, 2 or 3"));
    }
    if (sweep && (parser.isSet(forceOption) || check || parser.isSet(pdfOption))) {
        return usageError(err, QStringLiteral("--sweep goes without --force, --check and --pdf"));
    }
    if (parser.isSet(csvOption) && !sweep) {
        return usageError(err, QStringLiteral("--csv goes with --sweep"));
    }

    NumberSettings settings = systemNumberSettings();
    if (parser.isSet(decimalOption)) {
        if (parser.value(decimalOption).isEmpty()) {
            return usageError(err, QStringLiteral("--decimal-separator may not be empty"));
        }
        settings.decimalSeparator = parser.value(decimalOption).toStdString();
    }
    if (parser.isSet(thousandsOption)) {
        settings.thousandsSeparator = parser.value(thousandsOption).toStdString();
    }

    CalculationInput input;
    input.forceText = parser.value(forceOption).toStdString();
    input.modelo1 = model == QLatin1String("1");
    input.modelo2 = model == QLatin1String("2");
    input.modelo3 = model == QLatin1String("3");
    input.barWeightText = parser.value(barOption).toStdString();
    input.pvcWeightText = parser.value(pvcOption).toStdString();

    const bool json = parser.isSet(jsonOption);
    if (sweep) {
        SweepRange range;
        QString problem;
        if (!readSweepRange(parser.value(sweepOption), settings, range, problem)) {
            return usageError(err, problem);
        }
        return runSweep(range, modelNumber, input, settings, json, parser.isSet(csvOption), out, err);
    }
    const Checked<Calculation> calculation = calculate(input, settings);
    if (!calculation.accepted()) {
        return refused(out, err, calculation.message(), json);
    }
    if (parser.isSet(pdfOption)) {
        report::ValueTexts values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = QString::fromStdString(calculation.value().report[i]);
        }
        if (const auto failure = report::exportReport(parser.value(pdfOption), values)) {
            return refused(out, err, failure->toStdString(), json);
        }
    }
    if (!check) {
        out << (json ? calculationJson(calculation.value()) + '\n' : calculationTable(calculation.value()));
        return exitDone;
    }
    const Checked<DesignCheck> design = checkDesign(modelNumber, calculation.value().forca);
    if (!design.accepted()) {
        return refused(out, err, design.message(), json);
    }
    if (json) {
        out << calculationJson(calculation.value(), &design.value()) << '\n';
    } else {
        out << calculationTable(calculation.value())
            << checkTable(design.value(), std::int64_t{calculation.value().pbda} + calculation.value().ppvc);
    }
    return exitDone;
}

} // namespace trelicas
