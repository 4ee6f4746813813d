#pragma once

#include "optiontable.h"

#include <QtGlobal>

#include <cstddef>

namespace trelicas {

// Which options go together. A rule applies when all of `when` and none of `unless` are
// given, and is broken by the options in `options` as `needs` says. Its message names the
// option of `when` and the one that breaks it, unless the rule has a text of its own.
struct CombinationRule
{
    enum class Needs { noneOf, allOf, anyOf };
    OptionSet when;
    OptionSet unless;
    Needs needs;
    OptionSet options;
    const char *message = nullptr;
};

namespace optionRules {

using Needs = CombinationRule::Needs;
using enum Option;

// What each way of running takes: a team's truss, exporting a model, or a model's
// calculation; checked first, in order.
inline constexpr CombinationRule modeRules[] = {
    {optionSet({optimize}), 0, Needs::allOf, optionSet({truss}),
     QT_TRANSLATE_NOOP("Options", "--optimize takes --truss and --force")},
    {optionSet({optimize}), 0, Needs::noneOf, optionSet({sweep}),
     QT_TRANSLATE_NOOP("Options", "--optimize takes --truss and --force")},
    {optionSet({compare}), 0, Needs::noneOf,
     optionSet({model, check, pdf, exportTruss, truss, sweep, sheet, plot, optimize, templatePdf})},
    {optionSet({truss}), 0, Needs::noneOf, optionSet({model, check, pdf, exportTruss})},
    {optionSet({exportTruss}), optionSet({truss}), Needs::allOf, optionSet({model})},
    // Nothing else would be used: the export writes the geometry only.
    {optionSet({exportTruss}), optionSet({truss}), Needs::noneOf, everyOption & ~optionSet({exportTruss, model})},
    {0, optionSet({truss, exportTruss, compare}), Needs::allOf, optionSet({model}),
     QT_TRANSLATE_NOOP("Options", "--model and --force are required")},
    {0, optionSet({truss, exportTruss, compare}), Needs::anyOf, optionSet({force, sweep}),
     QT_TRANSLATE_NOOP("Options", "--model and --force are required")},
};

// What the options of a mode go with, once the model is known.
inline constexpr CombinationRule companionRules[] = {
    // The sweep's totals count strands; a stock would weigh nothing of it.
    {optionSet({sweep}), 0, Needs::noneOf,
     optionSet({force, check, pdf, sheet, strandLength, strandMass, gluePerJoint})},
    {optionSet({csv}), optionSet({compare}), Needs::allOf, optionSet({sweep})},
    {optionSet({plot}), 0, Needs::allOf, optionSet({sweep})},
    // JSON would be printed instead of the CSV.
    {optionSet({csv}), 0, Needs::noneOf, optionSet({json})},
    {optionSet({safety}), 0, Needs::anyOf, optionSet({check, sheet, sweep, truss, compare}),
     QT_TRANSLATE_NOOP("Options", "--safety goes with --check, --sheet, --sweep, --truss or --compare")},
    {optionSet({strandLength}), 0, Needs::anyOf, optionSet({check, sheet, truss, compare}),
     QT_TRANSLATE_NOOP("Options", "--strand-length goes with --check, --sheet, --truss or --compare")},
    {optionSet({strandMass}), 0, Needs::anyOf, optionSet({check, sheet, truss, compare}),
     QT_TRANSLATE_NOOP("Options", "--strand-mass goes with --check, --sheet, --truss or --compare")},
    {optionSet({gluePerJoint}), 0, Needs::anyOf, optionSet({check, sheet, truss, compare}),
     QT_TRANSLATE_NOOP("Options", "--glue-per-joint goes with --check, --sheet, --truss or --compare")},
    {optionSet({fixed}), 0, Needs::allOf, optionSet({optimize}),
     QT_TRANSLATE_NOOP("Options", "--fixed goes with --optimize")},
    {optionSet({moveLimit}), 0, Needs::allOf, optionSet({optimize}),
     QT_TRANSLATE_NOOP("Options", "--move-limit goes with --optimize")},
    {optionSet({noSymmetry}), 0, Needs::allOf, optionSet({optimize}),
     QT_TRANSLATE_NOOP("Options", "--no-symmetry goes with --optimize")},
    {optionSet({output}), 0, Needs::allOf, optionSet({optimize}),
     QT_TRANSLATE_NOOP("Options", "--output goes with --optimize")},
    {optionSet({templatePdf}), 0, Needs::noneOf, optionSet({sweep})},
    {optionSet({paper}), 0, Needs::allOf, optionSet({templatePdf}),
     QT_TRANSLATE_NOOP("Options", "--paper goes with --template")},
    {optionSet({effort}), 0, Needs::allOf, optionSet({optimize}),
     QT_TRANSLATE_NOOP("Options", "--effort goes with --optimize")},
    {optionSet({maxWeight}), 0, Needs::allOf, optionSet({optimize}),
     QT_TRANSLATE_NOOP("Options", "--max-weight goes with --optimize")},
};

// The options that work on a model's truss: without --truss they need a model.
inline constexpr OptionSet needingModel = optionSet({check, sweep, sheet, exportTruss, templatePdf});

// The files a run reads or writes, and those it writes (an output over an input is
// overwrittenInput's in options.cpp, which knows every way two names reach one file).
inline constexpr Option fileOptions[] = {truss, pdf, sheet, plot, exportTruss, output, templatePdf};
inline constexpr Option outputOptions[] = {pdf, sheet, plot, exportTruss, output, templatePdf};

constexpr bool filesTakeNames()
{
    OptionSet files = 0;
    for (const Option option : fileOptions) {
        files |= optionSet({option});
        if (optionDefinitions[static_cast<std::size_t>(option)].valueName == nullptr) {
            return false;
        }
    }
    for (const Option option : outputOptions) {
        if ((files & optionSet({option})) == 0) {
            return false;
        }
    }
    return true;
}
static_assert(filesTakeNames(), "a file option takes a value, and every output is a file option");

// The one option whose values add up: its nodes are held together. Any other value given
// twice would keep only the last; a switch given twice means what it means once.
inline constexpr Option repeatableOptions[] = {fixed};

} // namespace optionRules

} // namespace trelicas
