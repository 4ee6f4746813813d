#include "truss/plausibilitynote.h"

#include <gtest/gtest.h>

#include <string>

namespace trelicas {
namespace {

// The order of the members matters here: index 1 must read B–C and index 2 C–A, from a member's
// first node to its second.
PlaneTruss triangle()
{
    PlaneTruss truss;
    truss.nodes = {{"A", {0, 0}}, {"B", {40, 0}}, {"C", {20, 20}}};
    truss.members = {{0, 1}, {1, 2}, {2, 0}};
    truss.pin = 0;
    truss.roller = 1;
    truss.load = 2;
    return truss;
}

// Stands in for a language: the source is recognisable and its arguments still fill in.
std::string shouted(TranslatableText text)
{
    return std::string("!") + text.source;
}

TEST(PlausibilityNote, oneSentenceForEachKindFilledInTheReadersNumbers)
{
    struct NoteCase
    {
        const char *name;
        PlausibilityNote note;
        NumberSettings numbers;
        const char *text;
    };
    // The settings give the decimal separator, then the thousands separator. With a point for
    // thousands the limit reads 1.000, and with an empty one 1000, while the strand count beside
    // it stays ungrouped.
    const NoteCase cases[] = {
        {"short span, a comma",
         {PlausibilityNote::Kind::shortSpan, 0.4},
         {",", "."},
         "The span is only 0,40 cm: were the coordinates typed in centimetres?"},
        {"long span",
         {PlausibilityNote::Kind::longSpan, 1234.5},
         {".", ","},
         "The span is 1234.50 cm, over 10 m: were the coordinates typed in centimetres?"},
        {"many strands, nothing groups",
         {PlausibilityNote::Kind::manyStrands, 1658, 1},
         {".", ""},
         "Member B\u2013C needs 1658 strands, over 1000: is the load in kg and are the coordinates in cm?"},
        {"many strands, points group",
         {PlausibilityNote::Kind::manyStrands, 1658, 2},
         {",", "."},
         "Member C\u2013A needs 1658 strands, over 1.000: is the load in kg and are the coordinates in cm?"},
        {"near a mechanism",
         {PlausibilityNote::Kind::nearMechanism, 0.01},
         {".", ","},
         "The loaded node lies 0.01 cm off the line of its two members: the truss is nearly a mechanism and its "
         "forces are huge."},
    };
    for (const NoteCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plausibilityNoteText(triangle(), c.note, c.numbers), c.text);
        // The mark stands once, in front of the otherwise unchanged sentence, which shows that the
        // text went through the translation and was still filled in.
        EXPECT_EQ(plausibilityNoteText(triangle(), c.note, c.numbers, shouted), std::string("!") + c.text);
    }
    // The sheet and the editor give no thousands separator: the limit stays one number.
    EXPECT_NE(plausibilityNoteText(triangle(), {PlausibilityNote::Kind::manyStrands, 2000, 0}).find("over 1000:"),
              std::string::npos);
}

} // namespace
} // namespace trelicas
