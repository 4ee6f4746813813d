/*
 * Turns the argument list into a CalcOptions, or into a message and an exit code. parseOptions
 * lets Qt split the line and answers help and version; usageProblem then runs the checks in a
 * fixed order and fills the options on the way. Each check returns the text of its problem or
 * nothing, and the first problem ends the parsing. Which options go together is data in
 * optionrules.h, tested here as sets of bits. The order matters: the separators must be known
 * before the sweep range is read, and the paths before outputs are compared with inputs.
 */
#include "options.h"

#include "optionrules.h"
#include "optiontable.h"
#include "outputtargets.h"
#include "platform/programname.h"
#include "platform/systemlocale.h"
#include "platform/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <span>
#include <vector>

namespace trelicas {

namespace {

using Needs = CombinationRule::Needs;
using enum Option;

// The enumerator's value is used as the row number, so the table must list its options in the
// order of Option.
QString optionName(Option option)
{
    return QStringLiteral("--") + QString::fromUtf8(optionDefinitions[static_cast<std::size_t>(option)].name);
}

// The first option of `set`, in the table's order.
Option firstOf(OptionSet set)
{
    for (const OptionDefinition &definition : optionDefinitions) {
        if ((set & optionSet({definition.option})) != 0) {
            return definition.option;
        }
    }
    return Option::model;
}

// Why `given` breaks `rule`, or nothing.
std::optional<QString> ruleProblem(const CombinationRule &rule, OptionSet given)
{
    // An empty `when` is contained in any set, so such a rule applies to every line that has
    // nothing of `unless`.
    if ((given & rule.when) != rule.when || (given & rule.unless) != 0) {
        return std::nullopt;
    }
    // Say the rule's options are force and sweep and just sweep is given: present is {sweep},
    // which breaks noneOf and allOf but satisfies anyOf.
    const OptionSet present = given & rule.options;
    const bool broken = rule.needs == Needs::noneOf  ? present != 0
                        : rule.needs == Needs::allOf ? present != rule.options
                                                     : present == 0;
    if (!broken) {
        return std::nullopt;
    }
    // The rule tables mark their texts for the "Options" context, so the lookup must use that same
    // context to find the translation.
    if (rule.message != nullptr) {
        return QCoreApplication::translate("Options", rule.message);
    }
    // For noneOf the culprit is an option that is there, so the name comes from `present`; below
    // it is one that is not.
    if (rule.needs == Needs::noneOf) {
        return QCoreApplication::translate("Options", "%1 goes without %2")
            .arg(optionName(firstOf(rule.when)), optionName(firstOf(present)));
    }
    // `rule.options & ~present` leaves the options still wanting. An anyOf rule would also end
    // here and name just its first option as needed, so the anyOf rules in the tables have their
    // own messages.
    return QCoreApplication::translate("Options", "%1 needs %2")
        .arg(optionName(firstOf(rule.when)), optionName(firstOf(rule.options & ~present)));
}

// The first broken rule in the table's order gives the message, so moving a rule can change what
// the user is told.
std::optional<QString> firstBroken(std::span<const CombinationRule> rules, OptionSet given)
{
    for (const CombinationRule &rule : rules) {
        if (auto problem = ruleProblem(rule, given)) {
            return problem;
        }
    }
    return std::nullopt;
}

// The catalogue's model numbers as a list reads: "1, 2 or 3".
QString modelNumberList()
{
    QString first;
    // Stops before the last number, which is joined with "or" below. The catalogue may not be
    // empty, since back() is read.
    for (std::size_t i = 0; i + 1 < modelCatalogue.size(); ++i) {
        first += (i == 0 ? QString() : QStringLiteral(", ")) + QString::number(modelCatalogue[i].number);
    }
    const QString last = QString::number(modelCatalogue.back().number);
    // A catalogue with one model gives just its number, with no "or".
    return first.isEmpty() ? last : QCoreApplication::translate("Options", "%1 or %2").arg(first, last);
}

// The parser with every option of the table.
class CommandLine
{
public:
    // The texts are translated while the object is built, so the translator must be installed
    // before then.
    CommandLine()
    {
        m_parser.setApplicationDescription(QCoreApplication::translate(
            "Options", "Sizes a spaghetti truss: member forces, strands and total weight for one load."));
        for (const OptionDefinition &definition : optionDefinitions) {
            QString description = QCoreApplication::translate("Options", definition.description);
            // arg() warns about a text that has no place to fill, so it is called for the model's
            // description alone.
            if (definition.option == Option::model) {
                description = description.arg(modelNumberList());
            }
            // A null name or default becomes an empty QString. To Qt an empty value name means a
            // switch, and an empty default means no default.
            m_options.emplace_back(QString::fromUtf8(definition.name), description,
                                   QString::fromUtf8(definition.valueName), QString::fromUtf8(definition.defaultValue));
        }
        for (const QCommandLineOption &option : m_options) {
            m_parser.addOption(option);
        }
        m_parser.addHelpOption();
        m_parser.addVersionOption();
    }

    QCommandLineParser &parser() { return m_parser; }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }
    // addHelpOption adds both names, so both can be asked for.
    bool helpAsked() const
    {
        return m_parser.isSet(QStringLiteral("help")) || m_parser.isSet(QStringLiteral("help-all"));
    }
    bool versionAsked() const { return m_parser.isSet(QStringLiteral("version")); }
    // True only for an option on the line; a default value does not count.
    bool isSet(Option option) const { return m_parser.isSet(m_options[static_cast<std::size_t>(option)]); }
    // Gives the last value typed, or the default if there is none. Ask isSet where the difference
    // matters.
    QString value(Option option) const { return m_parser.value(m_options[static_cast<std::size_t>(option)]); }
    QStringList values(Option option) const { return m_parser.values(m_options[static_cast<std::size_t>(option)]); }

    // The set the rules are tested against. Options that merely have a default are not in it.
    OptionSet given() const
    {
        OptionSet set = 0;
        for (const OptionDefinition &definition : optionDefinitions) {
            if (isSet(definition.option)) {
                set |= optionSet({definition.option});
            }
        }
        return set;
    }

private:
    QCommandLineParser m_parser;
    // One entry for each row of the table and in its order, so that an Option's value finds its
    // entry.
    std::vector<QCommandLineOption> m_options;
};

// Why `value` cannot be a separator, or nothing: a separator is one character that
// belongs to no number; a space or no-break space may group thousands, as locales do.
std::optional<QString> separatorProblem(const QString &option, const QString &value, bool thousands)
{
    // Counted in code points, so a character that takes two QChars is still one. An empty value
    // has none and is refused here.
    const QList<uint> characters = value.toUcs4();
    if (characters.size() != 1) {
        return QCoreApplication::translate("Options", "%1 takes one character, not '%2'").arg(option, value);
    }
    const char32_t c = characters.front();
    // With "e" as a separator, 1e5 could be either a number with an exponent or two groups of
    // digits.
    if ((c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'e' || c == U'E' || c == U'$') {
        return QCoreApplication::translate("Options", "%1 may not be '%2': digits, signs, e, E and $ belong to numbers")
            .arg(option, value);
    }
    // The space, the no-break space and the narrow no-break space.
    const bool groupingSpace = c == U' ' || c == U'\u00a0' || c == U'\u202f';
    if (groupingSpace && !thousands) {
        return QCoreApplication::translate("Options", "%1 may not be a space: only thousands are grouped with one")
            .arg(option);
    }
    // A tab or a line break is refused for both separators; the three grouping spaces were settled
    // above.
    if (!groupingSpace && QChar::isSpace(c)) {
        return QCoreApplication::translate("Options", "%1 may not be white space").arg(option);
    }
    return std::nullopt;
}

// The model number, and whether the options that need a model have one.
std::optional<QString> readModel(const CommandLine &line, CalcOptions &options)
{
    // A team's truss, or several, stand in for the model.
    const bool teamTrusses = line.isSet(truss) || line.isSet(compare);
    // "0" stands for no model, so a run with --truss or --compare takes the same path below as
    // --model 0.
    const QString number = teamTrusses ? QStringLiteral("0") : line.value(model);
    // Only a number as the catalogue writes it: no sign, space or leading zero.
    const auto named = std::ranges::find_if(
        modelCatalogue, [&number](const ModelEntry &entry) { return number == QString::number(entry.number); });
    if (named == modelCatalogue.end() && number != QStringLiteral("0")) {
        return QCoreApplication::translate("Options", "--model takes 0, %1, not '%2'").arg(modelNumberList(), number);
    }
    // Points into the catalogue and is not owned by the options; null means no model.
    options.model = named == modelCatalogue.end() ? nullptr : &*named;
    // The rules see just that --model was given, so --model 0 --check gets past them. This test
    // catches it by the value.
    const OptionSet needModel = line.given() & optionRules::needingModel;
    if (needModel != 0 && !options.model && !teamTrusses) {
        return QCoreApplication::translate("Options", "%1 needs a model: %2")
            .arg(optionName(firstOf(needModel)), modelNumberList());
    }
    return std::nullopt;
}

// If both files exist, their canonical paths are compared, so a link and its target are the same
// file. The canonical path of a missing file is empty, which would make any two missing files
// equal; cleaned absolute paths are compared then, so that "out/../a.pdf" and "a.pdf" still match.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists()) {
        return first.canonicalFilePath() == second.canonicalFilePath();
    }
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

// A file option without a name, or two outputs to one file, which would keep only the last.
std::optional<QString> fileProblem(const CommandLine &line)
{
    for (const Option option : optionRules::fileOptions) {
        // Caught first, so that the comparison of outputs below works on real names.
        if (line.isSet(option) && line.value(option).isEmpty()) {
            return QCoreApplication::translate("Options", "%1 needs a file name").arg(optionName(option));
        }
        // "-" names no file but the standard streams, which no file option reads or writes.
        if (line.isSet(option) && line.value(option) == u"-") {
            return QCoreApplication::translate("Options",
                                               "%1 takes a file name, not '-'; for a file named -, write ./-")
                .arg(optionName(option));
        }
    }
    // j starts after i, so each pair is compared once and no option with itself: 15 pairs for the
    // six outputs.
    for (std::size_t i = 0; i < std::size(optionRules::outputOptions); ++i) {
        for (std::size_t j = i + 1; j < std::size(optionRules::outputOptions); ++j) {
            const Option a = optionRules::outputOptions[i];
            const Option b = optionRules::outputOptions[j];
            if (line.isSet(a) && line.isSet(b) && sameFile(line.value(a), line.value(b))) {
                return QCoreApplication::translate("Options", "%1 and %2 name the same file '%3'")
                    .arg(optionName(a), optionName(b), line.value(b));
            }
        }
    }
    return std::nullopt;
}

// An output whose name says another format than the one written would mislead whoever
// opens it.
std::optional<QString> formatProblem(const CommandLine &line)
{
    // Compared in lower case, so "plot.PNG" passes, while the message shows the suffix as typed.
    // Only the part after the last dot counts: "bridge.v2.pdf" is a PDF, but "bridge.v2" is
    // refused for its "v2". A name without a suffix is accepted.
    const QString plotSuffix = QFileInfo(line.value(plot)).suffix().toLower();
    if (line.isSet(plot) && !plotSuffix.isEmpty() && plotSuffix != u"png" && plotSuffix != u"pdf") {
        return QCoreApplication::translate("Options", "--plot writes PNG, or PDF for a .pdf file, not .%1: '%2'")
            .arg(QFileInfo(line.value(plot)).suffix(), line.value(plot));
    }
    const QString sheetSuffix = QFileInfo(line.value(sheet)).suffix().toLower();
    if (line.isSet(sheet) && !sheetSuffix.isEmpty() && sheetSuffix != u"pdf") {
        return QCoreApplication::translate("Options", "--sheet writes PDF, not .%1: '%2'")
            .arg(QFileInfo(line.value(sheet)).suffix(), line.value(sheet));
    }
    const QString templateSuffix = QFileInfo(line.value(templatePdf)).suffix().toLower();
    if (line.isSet(templatePdf) && !templateSuffix.isEmpty() && templateSuffix != u"pdf") {
        return QCoreApplication::translate("Options", "--template writes PDF, not .%1: '%2'")
            .arg(QFileInfo(line.value(templatePdf)).suffix(), line.value(templatePdf));
    }
    return std::nullopt;
}

// A value given twice that only the last would count (optionRules::repeatableOptions add up).
std::optional<QString> repeatedOption(const CommandLine &line)
{
    for (const OptionDefinition &definition : optionDefinitions) {
        if (definition.valueName == nullptr || std::ranges::find(optionRules::repeatableOptions, definition.option) !=
                                                   std::end(optionRules::repeatableOptions)) {
            continue;
        }
        const QStringList values = line.values(definition.option);
        // values() returns the default of an option that was not given, so isSet is asked too.
        if (line.isSet(definition.option) && values.size() > 1) {
            return QCoreApplication::translate("Options", "%1 is given twice: '%2' and '%3'")
                .arg(optionName(definition.option), values[0], values[1]);
        }
    }
    return std::nullopt;
}

// A typed separator equal to the other one in effect, typed or the locale's.
std::optional<QString> separatorClash(const CommandLine &line, const NumberSettings &settings)
{
    if (!line.isSet(thousandsSeparator) || settings.thousandsSeparator != settings.decimalSeparator) {
        // A typed decimal separator that is the locale's thousands one sets the locale's aside.
        return std::nullopt;
    }
    // Suppose the locale's decimal separator is a comma. Typing a comma for both options gives
    // this message; typing it for thousands alone gives the one below.
    if (line.isSet(decimalSeparator)) {
        return QCoreApplication::translate("Options", "--decimal-separator and --thousands-separator are both '%1'")
            .arg(line.value(decimalSeparator));
    }
    // The decimal separator has to stay, so the typed one would be ignored.
    return QCoreApplication::translate(
               "Options",
               "--thousands-separator '%1' is the decimal separator of the locale; give --decimal-separator too")
        .arg(line.value(thousandsSeparator));
}

// The locale's own separators are taken as they are; only typed ones are checked.
std::optional<QString> readSeparators(const CommandLine &line, NumberSettings &settings)
{
    // Starts from the locale and lets each typed separator replace its own, so the clash test at
    // the end compares the pair that will really be used.
    settings = systemNumberSettings();
    if (line.isSet(decimalSeparator)) {
        const QString value = line.value(decimalSeparator);
        // Empty is refused for decimals but allowed for thousands below, where it means that
        // digits are not grouped.
        if (value.isEmpty()) {
            return QCoreApplication::translate("Options", "--decimal-separator may not be empty");
        }
        if (auto problem = separatorProblem(QStringLiteral("--decimal-separator"), value, false)) {
            return problem;
        }
        settings.decimalSeparator = value.toStdString();
    }
    if (line.isSet(thousandsSeparator)) {
        const QString value = line.value(thousandsSeparator);
        // No thousands separator at all is a locale's choice too.
        if (!value.isEmpty()) {
            if (auto problem = separatorProblem(QStringLiteral("--thousands-separator"), value, true)) {
                return problem;
            }
        }
        settings.thousandsSeparator = value.toStdString();
    }
    return separatorClash(line, settings);
}

// Nothing when the option was not given, even if the table has a default for it, which value()
// alone would return.
std::optional<QString> optionalValue(const CommandLine &line, Option option)
{
    return line.isSet(option) ? std::optional<QString>(line.value(option)) : std::nullopt;
}

// The names must match exactly, so "A4" is refused, and `paper` is then left as it was. Without
// --paper the value is the table's default, which therefore has to be one of these names.
std::optional<QString> readPaper(const QString &value, TemplatePaper &paper)
{
    constexpr std::pair<const char *, TemplatePaper> papers[] = {{"a4", TemplatePaper::a4},
                                                                 {"a3", TemplatePaper::a3},
                                                                 {"letter", TemplatePaper::letter},
                                                                 {"full", TemplatePaper::full}};
    for (const auto &[name, size] : papers) {
        if (value == QLatin1String(name)) {
            paper = size;
            return std::nullopt;
        }
    }
    return QCoreApplication::translate("Options", "--paper takes a4, a3, letter or full, not '%1'").arg(value);
}

// The values of options already found consistent; the sweep range may still be refused.
std::optional<QString> readValues(const CommandLine &line, CalcOptions &options)
{
    options.check = line.isSet(check);
    options.csv = line.isSet(csv);
    options.json = line.isSet(json);
    options.trussPath = optionalValue(line, truss);
    // The mode rules already refuse --truss with --export-truss; this keeps the two paths from
    // being set together.
    options.exportTrussPath = line.isSet(truss) ? std::nullopt : optionalValue(line, exportTruss);
    options.plotPath = optionalValue(line, plot);
    options.pdfPath = optionalValue(line, pdf);
    options.sheetPath = optionalValue(line, sheet);
    options.templatePath = optionalValue(line, templatePdf);
    if (auto problem = readPaper(line.value(paper), options.paper)) {
        return problem;
    }
    // The load and weights go on as text, either typed or the table's default; they are not parsed
    // here.
    options.input.loadText = line.value(force).toStdString();
    options.input.checkOnlyModel(options.model ? options.model->number : 0);
    options.input.barWeightText = line.value(bar).toStdString();
    options.input.pvcWeightText = line.value(pvc).toStdString();
    // Unlike the weights above, this stays empty unless typed, whatever default the table has. The
    // strand and glue texts below follow the same rule.
    options.safetyText = line.isSet(safety) ? line.value(safety).toStdString() : std::string();
    // The bar and PVC texts may hold a default, so these flags tell whether the user gave the
    // weight.
    options.barGiven = line.isSet(bar);
    options.pvcGiven = line.isSet(pvc);
    options.strandLengthText = line.isSet(strandLength) ? line.value(strandLength).toStdString() : std::string();
    options.strandMassText = line.isSet(strandMass) ? line.value(strandMass).toStdString() : std::string();
    options.gluePerJointText = line.isSet(gluePerJoint) ? line.value(gluePerJoint).toStdString() : std::string();
    if (line.isSet(compare)) {
        options.comparePaths = line.positionalArguments();
    }
    if (line.isSet(sweep)) {
        // The range is read with the separators in options.settings, so readSeparators must have
        // run. A refusal is worded with the same decimal separator.
        const Checked<SweepRange> range = readSweepRange(line.value(sweep).toStdString(), options.settings);
        if (!range.accepted()) {
            return refusalText(range.rejection(), options.settings.decimalSeparator);
        }
        options.sweep = range.value();
    }
    if (line.isSet(optimize)) {
        // Created even if no other search option is given: having a value is what marks a run as
        // --optimize. What is not typed keeps the defaults of ShapeSearchOptions.
        ShapeSearchOptions &search = options.optimize.emplace();
        if (line.isSet(moveLimit)) {
            search.moveLimitText = line.value(moveLimit).toStdString();
        }
        // "--fixed A,B --fixed C" gives A, B and C. Parts are not trimmed, and an empty one is
        // kept, so "A,,B" gives three.
        for (const QString &value : line.values(fixed)) {
            search.fixed += value.split(QLatin1Char(','));
        }
        search.keepSymmetry = !line.isSet(noSymmetry);
        search.outputPath = optionalValue(line, output);
        if (line.isSet(effort)) {
            search.effortText = line.value(effort).toStdString();
        }
        if (line.isSet(maxWeight)) {
            search.maxWeightText = line.value(maxWeight).toStdString();
        }
    }
    return std::nullopt;
}

} // namespace

// Pairs each output asked for with its option's name, so a message can say which one is meant. A
// new output option has to be added here as well as to outputOptions, or the check against
// overwriting an input will not see it.
std::vector<NamedFile> outputFilesOf(const CalcOptions &options)
{
    std::vector<NamedFile> outputs;
    for (const auto &[option, path] :
         {std::pair{"--pdf", &options.pdfPath}, std::pair{"--sheet", &options.sheetPath},
          std::pair{"--template", &options.templatePath}, std::pair{"--plot", &options.plotPath},
          std::pair{"--export-truss", &options.exportTrussPath}}) {
        // `path` points to the optional in the options, so one star tests it and two reach the
        // name.
        if (*path) {
            outputs.push_back({QString::fromLatin1(option), **path});
        }
    }
    // Kept apart because its path belongs to the search options, which exist only with --optimize.
    if (options.optimize && options.optimize->outputPath) {
        outputs.push_back({QStringLiteral("--output"), *options.optimize->outputPath});
    }
    return outputs;
}

namespace {

// Writing an output over an input would lose the input; nothing is written then.
std::optional<QString> overwrittenInput(const CalcOptions &options)
{
    // --truss is the one input listed. The files of --compare need no entry, as the rules let no
    // output option go with it.
    std::vector<NamedFile> inputs;
    if (options.trussPath) {
        inputs.push_back({QStringLiteral("--truss"), *options.trussPath});
    }
    return outputOverwritingInput(inputs, outputFilesOf(options));
}

// The first reason the options cannot run, in the order a person would fix them.
std::optional<QString> usageProblem(const CommandLine &line, CalcOptions &options)
{
    // Loose arguments are the files of --compare, so it needs at least one and a line without it
    // may have none.
    if (line.isSet(compare) && line.positionalArguments().isEmpty()) {
        return QCoreApplication::translate("Options", "--compare needs the truss files to compare");
    }
    if (!line.isSet(compare) && !line.positionalArguments().isEmpty()) {
        return QCoreApplication::translate("Options", "unexpected argument '%1'")
            .arg(line.positionalArguments().first());
    }
    // Comes before any value is read, because value() would quietly return the last of several.
    if (auto problem = repeatedOption(line)) {
        return problem;
    }
    const OptionSet given = line.given();
    if (auto problem = firstBroken(optionRules::modeRules, given)) {
        return problem;
    }
    // Sits between the two tables: the mode rules make sure --model is there where it is needed,
    // and the companion rules then deal with the rest.
    if (auto problem = readModel(line, options)) {
        return problem;
    }
    if (auto problem = firstBroken(optionRules::companionRules, given)) {
        return problem;
    }
    // After this, each file option given has a name that is neither empty nor "-".
    if (auto problem = fileProblem(line)) {
        return problem;
    }
    // Has to come before readValues, which reads the sweep range with these separators.
    if (auto problem = readSeparators(line, options.settings)) {
        return problem;
    }
    if (auto problem = readValues(line, options)) {
        return problem;
    }
    // Works on the paths that readValues has just stored.
    if (auto problem = overwrittenInput(options)) {
        return problem;
    }
    return formatProblem(line);
}

} // namespace

Parsed parseOptions(const QStringList &arguments, const Streams &io)
{
    // Qt's -platform, which main takes out with its value (the tool is always headless),
    // is left to the tool when it ends the line with no value.
    const QString last = arguments.isEmpty() ? QString() : arguments.last();
    // The first argument is the program's own name, so a lone one is never taken for the option.
    if (arguments.size() > 1 && (last == QLatin1String("-platform") || last == QLatin1String("--platform"))) {
        return {std::nullopt,
                usageError(io.err, QCoreApplication::translate("Options", "missing value after '%1'").arg(last))};
    }
    CommandLine line;
    // parse() just reports failure. process() would print the error, help or version itself and
    // end the program, bypassing io and the exit codes.
    if (!line.parser().parse(arguments)) {
        return {std::nullopt, usageError(io.err, line.parser().errorText())};
    }
    // --help-all, which the help offers, would add Qt's window options; the tool shows no
    // window and takes none, so both print the same.
    if (line.helpAsked()) {
        // Answered before the usage checks, so --help works on a line that lacks required options.
        // An unknown option has already been refused above. No options with exitDone tells the
        // caller to stop without an error.
        io.out << helpTextNamingTheProgram(line.parser()).toStdString();
        return {std::nullopt, exitDone};
    }
    if (line.versionAsked()) {
        io.out << "trelicas-calc " << TRELICAS_VERSION << '\n';
        return {std::nullopt, exitDone};
    }
    CalcOptions options;
    // The options may be half filled when a problem is found, so they are dropped and just the
    // exit code is returned.
    if (const auto problem = usageProblem(line, options)) {
        return {std::nullopt, usageError(io.err, *problem)};
    }
    return {std::move(options), exitDone};
}

} // namespace trelicas
