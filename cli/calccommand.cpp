#include "calccommand.h"

#include "jsonoutput.h"
#include "platform/systemlocale.h"
#include "report/reportexport.h"
#include "tableoutput.h"
#include "truss/calculation.h"

#include <QCommandLineParser>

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
    parser.addOptions(
        {modelOption, forceOption, barOption, pvcOption, decimalOption, thousandsOption, jsonOption, pdfOption});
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
    if (!parser.isSet(modelOption) || !parser.isSet(forceOption)) {
        return usageError(err, QStringLiteral("--model and --force are required"));
    }
    const QString model = parser.value(modelOption);
    if (model.size() != 1 || model.front() < QLatin1Char('0') || model.front() > QLatin1Char('3')) {
        return usageError(err, QStringLiteral("--model takes 0, 1, 2 or 3, not '%1'").arg(model));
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
    const Checked<Calculation> calculation = calculate(input, settings);
    if (!calculation.accepted()) {
        err << calculation.message() << '\n';
        if (json) {
            out << errorJson(calculation.message()) << '\n';
        }
        return exitRefused;
    }
    if (parser.isSet(pdfOption)) {
        report::ValueTexts values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = QString::fromStdString(calculation.value().report[i]);
        }
        if (const auto failure = report::exportReport(parser.value(pdfOption), values)) {
            err << failure->toStdString() << '\n';
            if (json) {
                out << errorJson(failure->toStdString()) << '\n';
            }
            return exitRefused;
        }
    }
    out << (json ? calculationJson(calculation.value()) + '\n' : calculationTable(calculation.value()));
    return exitDone;
}

} // namespace trelicas
