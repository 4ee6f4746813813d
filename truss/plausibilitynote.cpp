/*
 * Turns a plausibility note into one sentence for the reader: the note's kind picks the text, and
 * words translates it and fills in the figures.
 */
#include "plausibilitynote.h"

#include "numberformat.h"

namespace trelicas {

std::string plausibilityNoteText(const PlaneTruss &truss, const PlausibilityNote &note, const NumberSettings &numbers,
                                 SheetTranslator translate)
{
    // Formatted ahead of the switch because several kinds show the value as a length in cm;
    // manyStrands reads the same field as a strand count instead.
    const std::string cm = formatFixed2(note.value, numbers.decimalSeparator);
    switch (note.kind) {
    case PlausibilityNote::Kind::shortSpan:
        return words(
            translate,
            translatable("PlausibilityNote", "The span is only %1 cm: were the coordinates typed in centimetres?"),
            {cm});
    case PlausibilityNote::Kind::longSpan:
        return words(translate,
                     translatable("PlausibilityNote",
                                  "The span is %1 cm, over 10 m: were the coordinates typed in centimetres?"),
                     {cm});
    case PlausibilityNote::Kind::manyStrands:
        // The cast drops any fraction of the value, so the count is shown as a whole number.
        return words(translate,
                     translatable("PlausibilityNote", "Member %1 needs %2 strands, over %3: is the load in kg and are "
                                                      "the coordinates in cm?"),
                     {memberNameOf(truss, note.member), std::to_string(static_cast<long long>(note.value)),
                      formatGrouped(mostPlausibleStrands, numbers.thousandsSeparator)});
    case PlausibilityNote::Kind::nearMechanism:
        return words(translate,
                     translatable("PlausibilityNote", "The loaded node lies %1 cm off the line of its two members: "
                                                      "the truss is nearly a mechanism and its forces are huge."),
                     {cm});
    }
    // Reached only if kind holds a value that no case names; the note is then an empty text.
    return {};
}

} // namespace trelicas
