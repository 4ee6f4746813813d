/*
 * Holds the command line's options as compile-time data. An option's enumerator number does two
 * jobs: it is the index of the option's row in the definition table, and the bit that stands for
 * the option in a 32-bit set. A compile-time check keeps rows and numbers in step, so a row can be
 * found by index without a search. A new option therefore takes an enumerator and a row at the
 * same position in both lists.
 */
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace trelicas {

// trelicas-calc's options as data; the parser (options.cpp) is built from this table.
enum class Option {
    // Numbering starts at 0 and runs on without gaps. Giving an enumerator a value of its own that
    // skips numbers would break the match with the row index.
    model,
    force,
    bar,
    pvc,
    decimalSeparator,
    thousandsSeparator,
    json,
    pdf,
    check,
    sweep,
    csv,
    sheet,
    plot,
    truss,
    exportTruss,
    safety,
    optimize,
    fixed,
    moveLimit,
    noSymmetry,
    output,
    // Not spelled like its option, "template", because that is a C++ keyword.
    templatePdf,
    paper,
    strandLength,
    strandMass,
    gluePerJoint,
    compare,
    effort,
    maxWeight,
};

// One row of the table: an aggregate of pointers to string literals, which it does not own. The
// last two members may be left out, so a switch such as json gives only the first three.
struct OptionDefinition
{
    // Repeats the row's own position, which gives inEnumOrder something to compare the index with.
    Option option;
    // Without the leading dashes, as in "move-limit".
    const char *name;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction under the
    // context "Options" and leaves the literal as it is, so the translation has to be looked up
    // where the text is shown. The model's text also has a %1 to be filled in.
    const char *description;
    const char *valueName = nullptr; // none for a switch
    // Kept as text, in the form a user would type. Null does not mean that the option has no
    // default: the safety row has none here, and readSafety supplies the 1 when the text is empty.
    const char *defaultValue = nullptr;
};

// Every option, in the order --help lists them.
inline constexpr OptionDefinition optionDefinitions[] = {
    {Option::model, "model", QT_TRANSLATE_NOOP("Options", "Truss model: %1 (0 for none checked)."), "N"},
    {Option::force, "force", QT_TRANSLATE_NOOP("Options", "Load at mid-span in kg, as typed."), "TEXT"},
    {Option::bar, "bar", QT_TRANSLATE_NOOP("Options", "Steel-bar weight in g (default 100)."), "TEXT", "100"},
    {Option::pvc, "pvc", QT_TRANSLATE_NOOP("Options", "PVC weight in g (default 50)."), "TEXT", "50"},
    {Option::decimalSeparator, "decimal-separator",
     QT_TRANSLATE_NOOP("Options", "Decimal separator (default: the user's locale)."), "C"},
    {Option::thousandsSeparator, "thousands-separator",
     QT_TRANSLATE_NOOP("Options", "Thousands separator (default: the user's locale)."), "C"},
    {Option::json, "json", QT_TRANSLATE_NOOP("Options", "Print the result as JSON.")},
    {Option::pdf, "pdf", QT_TRANSLATE_NOOP("Options", "Also write the one-page PDF report to PATH."), "PATH"},
    {Option::check, "check",
     QT_TRANSLATE_NOOP("Options", "Also solve the model by statics and size it with each member's own length.")},
    {Option::sweep, "sweep",
     QT_TRANSLATE_NOOP("Options", "Totals by the table and by the check for each load from FROM to TO by STEP (kg)."),
     "FROM:TO:STEP"},
    {Option::csv, "csv", QT_TRANSLATE_NOOP("Options", "With --sweep: comma-separated values.")},
    {Option::sheet, "sheet",
     QT_TRANSLATE_NOOP("Options", "Also write the build sheet to PATH: every member's strands by the table and by the "
                                  "check, and the predicted failure loads (PDF)."),
     "PATH"},
    {Option::plot, "plot",
     QT_TRANSLATE_NOOP("Options",
                       "With --sweep: also draw the totals against the load to PATH (PNG, or PDF for .pdf)."),
     "PATH"},
    {Option::truss, "truss",
     QT_TRANSLATE_NOOP("Options", "Size the team's own truss in FILE (JSON) instead of a model: forces by statics, "
                                  "strands by the published rule, the failure load."),
     "FILE"},
    {Option::exportTruss, "export-truss",
     QT_TRANSLATE_NOOP("Options", "Write the model's geometry to PATH as a truss file."), "PATH"},
    {Option::safety, "safety",
     QT_TRANSLATE_NOOP("Options",
                       "Size the published rule's strands for the load times FACTOR, read like the force, from 0.1 "
                       "to 100 (default 1)."),
     "FACTOR"},
    {Option::optimize, "optimize",
     QT_TRANSLATE_NOOP("Options", "With --truss and --force: move the free nodes to the shape that needs the least "
                                  "spaghetti (strands x length) for the load, searched from many starts: a local "
                                  "minimum on the 0.01 cm grid, not a proof of the global one. The load times the "
                                  "safety factor must be at least 0.01 kg. Ctrl+C stops it with the best shape so "
                                  "far, exit status 130.")},
    {Option::fixed, "fixed",
     QT_TRANSLATE_NOOP("Options", "With --optimize: keep these nodes in place too, besides the supports and the load."),
     "A,B"},
    {Option::moveLimit, "move-limit",
     QT_TRANSLATE_NOOP("Options",
                       "With --optimize: move each node at most CM in x and in y (default: half the truss's height; "
                       "at most ten times the truss's width or height)."),
     "CM"},
    {Option::noSymmetry, "no-symmetry",
     QT_TRANSLATE_NOOP("Options", "With --optimize: let a symmetric truss become unsymmetric.")},
    {Option::output, "output",
     QT_TRANSLATE_NOOP("Options", "With --optimize: write the lighter truss to PATH as a truss file."), "PATH"},
    {Option::templatePdf, "template",
     QT_TRANSLATE_NOOP("Options", "Also write the truss at full size to PATH (PDF), to lay the strands on and glue the "
                                  "joints: A4 tiles with an assembly map, each with a 10 cm scale bar."),
     "PATH"},
    {Option::paper, "paper",
     QT_TRANSLATE_NOOP("Options", "With --template: tiles of a4, a3 or letter, or full for one page the size of the "
                                  "truss (default a4)."),
     "SIZE", "a4"},
    {Option::strandLength, "strand-length",
     QT_TRANSLATE_NOOP("Options", "The length of one whole stick of spaghetti in cm, read like the force, for the "
                                  "weight by length, from 0.1 to 1000 (default 25)."),
     "CM"},
    {Option::strandMass, "strand-mass",
     QT_TRANSLATE_NOOP("Options",
                       "The mass of one whole stick in g, read like the force, from 0.01 to 1000 (default 1)."),
     "G"},
    {Option::gluePerJoint, "glue-per-joint",
     QT_TRANSLATE_NOOP("Options", "The glue at each joint in g, read like the force, at most 1000 (default 0)."), "G"},
    {Option::compare, "compare",
     QT_TRANSLATE_NOOP("Options", "Compare the truss files named after the options side by side, one column each: "
                                  "weight, failure load and efficiency.")},
    {Option::effort, "effort",
     QT_TRANSLATE_NOOP("Options", "With --optimize: search N times as long, from N times as many starts (default 1)."),
     "N", "1"},
    {Option::maxWeight, "max-weight",
     QT_TRANSLATE_NOOP("Options", "With --optimize: find the shape and the load that hold the most with a total "
                                  "weight (spaghetti, glue, bar and PVC) of at most G grams. Needs no --force: the "
                                  "start is sized for the most it holds within G, or for --force where given."),
     "G"},
};

// Compares each row's option number with the row's index. With the force and bar rows swapped,
// index 1 would hold bar, number 2, and the result would be false. A row left out of the middle
// shifts the later ones and is caught the same way.
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < std::size(optionDefinitions); ++i) {
        // The cast is needed because a scoped enum does not convert to an integer by itself.
        if (static_cast<std::size_t>(optionDefinitions[i].option) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumOrder(), "the parser finds an option's definition by its number");

using OptionSet = std::uint32_t;

// Builds a set with one bit for each listed option. For json (6) and csv (10) it gives 64 + 1024 =
// 1088. An empty list gives 0, and a repeated option changes nothing, since the bits are joined
// with OR.
constexpr OptionSet optionSet(std::initializer_list<Option> options)
{
    OptionSet set = 0;
    for (const Option option : options) {
        // The 1 is an OptionSet before it is shifted, so the shift is done in unsigned 32-bit
        // arithmetic; the option's number has to stay below 32.
        set |= OptionSet{1} << static_cast<unsigned>(option);
    }
    return set;
}

// One bit for each row: 29 rows give 2^29 - 1, which sets bits 0 to 28. The shift count must stay
// below the 32 bits of OptionSet, so this expression holds for at most 31 options; more need a
// wider type.
inline constexpr OptionSet everyOption = (OptionSet{1} << std::size(optionDefinitions)) - 1;

} // namespace trelicas
