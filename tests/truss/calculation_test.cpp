/*
 * Checks the calculation from the typed texts to the drawing. Each test builds an input with
 * inputFor and runs it through calculate, mostly by way of accepted, then looks at the strand
 * counts, captions, report texts or refusal message. The diagram tests pass the result on to
 * diagramOf and check the order of its drawing steps; the layout tests give withTextsClear
 * hand-made steps and a fixed character width, so no font is involved. Expected figures are
 * literals worked out apart from the code.
 */
#include "truss/calculation.h"
#include "truss/diagram.h"
#include "truss/trussmodels.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <string>

namespace trelicas {
namespace {

// Model 0 checks no model at all. The default weights add 150 to every total, which the expected
// totals below include.
CalculationInput inputFor(int model, std::string force, std::string bar = "100", std::string pvc = "50")
{
    CalculationInput input;
    input.loadText = std::move(force);
    input.checkOnlyModel(model);
    input.barWeightText = std::move(bar);
    input.pvcWeightText = std::move(pvc);
    return input;
}

// A refusal is recorded as a failure, with its message, and an empty result is returned so that
// the test can go on.
Calculation accepted(const CalculationInput &input, const NumberSettings &settings = {})
{
    const Checked<Calculation> result = calculate(input, settings);
    EXPECT_TRUE(result.accepted()) << (result.accepted() ? "" : result.message());
    return result.accepted() ? result.value() : Calculation{};
}

// `index` counts from 1, as the rows of a model's table are numbered here, and only the first
// checked model is looked at. at() throws on a row that does not exist.
const MemberResult &row(const Calculation &c, int index)
{
    return c.models.at(0).members.at(static_cast<std::size_t>(index - 1));
}

TEST(Calculation, fillsCaptionsAndReportFields)
{
    const Calculation c = accepted(inputFor(1, "10"));
    EXPECT_EQ(c.strandTotalText, "97");
    EXPECT_EQ(c.totalWeightText, "247");
    // In order: force, bar weight, PVC weight, strands, total. The total is 97 + 100 + 50 = 247.
    EXPECT_EQ(c.report, (ReportTexts{"10", "100", "50", "97", "247"}));
}

TEST(Calculation, noModelCheckedCountsNoStrands)
{
    const Calculation c = accepted(inputFor(0, "10"));
    EXPECT_TRUE(c.models.empty());
    EXPECT_TRUE(diagramOf(c).empty());
    EXPECT_EQ(c.report, (ReportTexts{"10", "100", "50", "0", "150"}));
}

TEST(Calculation, reportForceUsesTheGeneralFormatAndTheDecimalSeparator)
{
    EXPECT_EQ(accepted(inputFor(1, "12.5")).report[0], "12.5");
    EXPECT_EQ(accepted(inputFor(1, "0.1")).report[0], "0.1");
    // The same settings serve for reading the force and for writing it: the comma is accepted on
    // input and comes back both in the report and in the member texts.
    const Calculation comma = accepted(inputFor(1, "12,5"), NumberSettings{",", "."});
    EXPECT_EQ(comma.report[0], "12,5");
    EXPECT_EQ(row(comma, 8).forceText, "e=-8,87"); // A–D: -12.5 ÷ 1.41
}

TEST(Calculation, negativeWeightIsAddedUnchanged)
{
    const Calculation c = accepted(inputFor(1, "10", "-100", "50"));
    // 97 − 100 + 50 = 47: the sign is neither dropped nor refused.
    EXPECT_EQ(c.totalWeightText, "47");
    EXPECT_EQ(c.report[1], "-100");
}

TEST(Calculation, totalWeightDoesNotOverflow)
{
    const Calculation c = accepted(inputFor(1, "10", "2147483647", "2147483647"));
    // Each weight is the largest a 32-bit integer holds, so the sum needs 64 bits. Adding in 32
    // bits would overflow before the result was widened.
    EXPECT_EQ(c.totalWeight, 97LL + 2 * 2147483647LL);
    EXPECT_EQ(c.totalWeightText, "4294967391");
    // With no model there are no strands, so the total is exactly twice the lowest 32-bit value.
    const Calculation low = accepted(inputFor(0, "10", "-2147483648", "-2147483648"));
    EXPECT_EQ(low.totalWeightText, "-4294967296");
}

struct RejectionCase
{
    const char *name;
    CalculationInput input;
    const char *message;
};

TEST(Calculation, rejectsTheFirstBadInputWithItsExactText)
{
    // The texts are read in the order force, bar, PVC, and the first bad one is reported: with all
    // three bad, only "abc" is named. Spaces around the force are accepted, since " 1e20 " gets as
    // far as the range check, but a trailing space in a weight is not. The message quotes the text
    // exactly as typed, spaces included.
    const RejectionCase cases[] = {
        {"empty force", inputFor(1, ""), "\"\" is an invalid float"},
        {"force before weights", inputFor(1, "abc", "x", "y"), "\"abc\" is an invalid float"},
        {"bar before pvc", inputFor(1, "10", "1.5", "y"), "\"1.5\" is an invalid integer"},
        {"pvc trailing space", inputFor(1, "10", "100", "50 "), "\"50 \" is an invalid integer"},
        {"force beyond double", inputFor(1, "1e400"), "\"1e400\" is an invalid float"},
        {"bar out of range", inputFor(2, "10", "2147483648"), "\"2147483648\" is an invalid integer"},
        {"tension count too large", inputFor(1, "2e10"),
         "\"2e10\" is out of range: a member would need more than 2147483647 strands"},
        {"compression count too large", inputFor(3, "-1e300"),
         "\"-1e300\" is out of range: a member would need more than 2147483647 strands"},
        {"force text kept as typed", inputFor(2, " 1e20 "),
         "\" 1e20 \" is out of range: a member would need more than 2147483647 strands"},
    };
    for (const RejectionCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<Calculation> result = calculate(c.input, NumberSettings{});
        ASSERT_FALSE(result.accepted());
        EXPECT_EQ(result.message(), c.message);
    }
}

TEST(Calculation, rejectsAStrandTotalBeyondTheInt32Range)
{
    // Each F ÷ 2 member stays under the limit (about 9.163e9 kg of tension), but
    // Model 1's total of all seventeen members passes 2147483647.
    const Checked<Calculation> result = calculate(inputFor(1, "1.2e10"), NumberSettings{});
    // Half of 1.2e10 is 6e9 kg, about 1.41e9 strands at 4.267 kg each: within the limit for one
    // member, but two such members already pass 2147483647.
    ASSERT_FALSE(result.accepted());
    EXPECT_EQ(result.message(), "\"1.2e10\" is out of range: a member would need more than 2147483647 strands");
    // The same force with no model checked needs no strands at all.
    EXPECT_TRUE(calculate(inputFor(0, "1.2e10"), NumberSettings{}).accepted());
}

TEST(Calculation, zeroForceGivesOneStrandToEveryMember)
{
    for (const char *force : {"0", "-0"}) {
        for (int model : {1, 2, 3}) {
            SCOPED_TRACE(std::string(force) + " model " + std::to_string(model));
            const Calculation c = accepted(inputFor(model, force));
            for (const MemberResult &m : c.models[0].members) {
                // The count is never 0: a member that carries nothing is still built of one
                // strand.
                EXPECT_EQ(m.barras, 1);
            }
            // One strand each, so the total equals the number of members.
            EXPECT_EQ(c.strandTotal, static_cast<std::int32_t>(c.models[0].members.size()));
        }
    }
    const Calculation minusZero = accepted(inputFor(1, "-0"));
    EXPECT_EQ(minusZero.report[0], "-0");
    // The sign of zero survives the arithmetic. Row 2 carries F ÷ 2 and keeps the minus; row 6
    // carries −F, which turns −0 into plain 0.
    EXPECT_EQ(row(minusZero, 2).forceText, "e=-0");
    EXPECT_EQ(row(minusZero, 6).forceText, "e=0");
}

struct BoundaryCase
{
    const char *name;
    int model;
    const char *force;
    // Counted from 1, as row() expects.
    int row;
    // Model 1's F ÷ 2 members print all their digits (21.335), while the Model 2 and 3 rows have
    // two decimals. 2.675 gives 2.67 because its double lies just under the tie.
    const char *forceText;
    const char *countText;
};

// Forces on a boundary: decimal arithmetic gives a whole quotient or a tie, the binary
// values lie just beside it. Worked out by exact rational arithmetic on the double and
// extended values: the doubles nearest 128.01, 213.35 and 426.7 lie just below them.
const BoundaryCase boundaries[] = {
    {"8.534 F/2: double 4.267 above extended 4.267", 1, "8.534", 2, "e=4.267", "b=2"},
    {"8.534 F member", 2, "8.534", 9, "e=8.53", "b=3"},
    {"42.67 F/2", 1, "42.67", 2, "e=21.335", "b=6"},
    {"42.67 F member", 2, "42.67", 9, "e=42.67", "b=11"},
    {"128.01 F/2", 1, "128.01", 3, "e=64.005", "b=15"},
    {"128.01 F member", 2, "128.01", 9, "e=128.01", "b=30"},
    {"213.35 F/2", 1, "213.35", 5, "e=106.675", "b=25"},
    {"213.35 F member", 2, "213.35", 9, "e=213.35", "b=50"},
    {"426.70 F/2", 1, "426.70", 4, "e=213.35", "b=50"},
    {"426.70 F member", 2, "426.70", 9, "e=426.70", "b=100"},
    {"2.675 F member", 2, "2.675", 9, "e=2.67", "b=1"},
    {"4267 F/2", 1, "4267", 2, "e=2133.5", "b=501"},
    {"4267 F member", 2, "4267", 9, "e=4267.00", "b=1001"},
    {"4267 first F x 0.688", 2, "4267", 1, "e=2935.70", "b=688"},
    {"4267 last F x 0.688", 2, "4267", 4, "e=2935.70", "b=688"},
    {"4267 Model 3 F x 0.688", 3, "4267", 3, "e=2935.70", "b=688"},
};

TEST(Calculation, boundaryForcesEveryTime)
{
    // Twice each, and after other calculations: nothing carries over between runs.
    for (int pass = 0; pass < 2; ++pass) {
        for (const BoundaryCase &c : boundaries) {
            SCOPED_TRACE(std::string(c.name) + " pass " + std::to_string(pass));
            const Calculation calculation = accepted(inputFor(c.model, c.force));
            EXPECT_EQ(row(calculation, c.row).forceText, c.forceText);
            // The expected counts are the whole part of force ÷ 4.267, plus one. 42.67 ÷ 4.267 is
            // 10 and gives 11; 128.01 would be 30 and give 31, but its double falls just short, so
            // the count is 30. Rounding the quotient early would shift these by one.
            EXPECT_EQ(row(calculation, c.row).countText, c.countText);
        }
    }
}

TEST(Calculation, identicalMembersAgree)
{
    const Calculation c = accepted(inputFor(2, "4267"));
    for (int i = 1; i <= 4; ++i) {
        // 4267 × 0.688 ÷ 4.267 is 688 on paper, right on a step between two counts. If one of the
        // four were computed in another order, it could come out as 689.
        EXPECT_EQ(row(c, i).barras, 688);
    }
}

TEST(Calculation, leavesTheProcessorRoundingModeAlone)
{
    // Checked first, because the comparison after the run proves nothing if the mode was already
    // different. A mode left changed would alter later floating-point results in the same thread.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    accepted(inputFor(3, "123.456"));
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST(Diagram, drawsEveryLineThenEveryText)
{
    const Calculation c = accepted(inputFor(1, "10"));
    const std::vector<DrawOp> ops = diagramOf(c);
    // Each of the 17 members gives a pen width, a line and two texts. The one extra step sets the
    // pen back to 1 between the lines and the texts.
    ASSERT_EQ(ops.size(), 17U * 4 + 1);
    EXPECT_EQ(ops[0], DrawOp(SetPenWidth{1}));
    EXPECT_EQ(ops[1], DrawOp(DrawLine{{{50, 210}, {50, 45}}}));
    // D–F, row 6: compression, 21 strands, width 20.
    EXPECT_EQ(ops[10], DrawOp(SetPenWidth{20}));
    EXPECT_EQ(ops[11], DrawOp(DrawLine{{{200, 45}, {350, 45}}}));
    // The lines take two steps a member, so they fill 0 to 33 and the reset comes at 34. Texts
    // start at 35, two a member, which puts row 6 at 35 + 5 × 2 = 45.
    EXPECT_EQ(ops[34], DrawOp(SetPenWidth{1}));
    EXPECT_EQ(ops[35], DrawOp(DrawText{{30, 110}, "e=0"}));
    EXPECT_EQ(ops[36], DrawOp(DrawText{{30, 130}, "b=1"}));
    EXPECT_EQ(ops[45], DrawOp(DrawText{{230, 20}, "e=-10"}));
    EXPECT_EQ(ops[46], DrawOp(DrawText{{270, 20}, "b=21"}));
    EXPECT_TRUE(std::holds_alternative<DrawText>(ops.back()));
}

// Every character 6 pixels wide and the line 14 high, as a stand-in for a font.
TextExtent sixPixelsACharacter(std::string_view text)
{
    return {static_cast<std::int32_t>(6 * text.size()), 14};
}

TEST(Diagram, textsKeepTheirAnchorsWhereTheyFit)
{
    const std::vector<DrawOp> ops{SetPenWidth{20}, DrawLine{{{0, 0}, {100, 0}}}, DrawText{{10, 10}, "e=5"},
                                  DrawText{{40, 10}, "b=2"}};
    // The first text ends at 10 + 18 = 28, 12 pixels before the next, more than the gap of 4. The
    // pen and line steps must come back untouched and in place.
    EXPECT_EQ(withTextsClear(ops, sixPixelsACharacter, 700, 4), ops);
}

TEST(Diagram, aLaterTextMovesTheLeastDistanceThatClearsItsNeighbour)
{
    struct LayoutCase
    {
        const char *name;
        std::vector<DrawOp> ops;
        std::vector<SurfacePoint> placed; // where each text ends up, in order
    };
    // In the second case b=1 is 18 wide: left of 100 it lands at 100 − 4 − 18 = 78, 14 away, while
    // the right would be 164. In the third, a text starting exactly 14 lower only touches, so no
    // gap is needed between rows. In the last, e=7 first tries 36 + 4 = 40, meets b=22 there and
    // goes on to 64 + 4 = 68, as the left would be below 0.
    const LayoutCase cases[] = {
        // e=10.32 is 42 wide: b=3 at 40 would cover its last digit, and moves to 10 + 42 + 4.
        {"right past its neighbour", {DrawText{{10, 10}, "e=10.32"}, DrawText{{40, 10}, "b=3"}}, {{10, 10}, {56, 10}}},
        // Nearer on the left: b= ends 4 before e= begins.
        {"left of its neighbour",
         {DrawText{{100, 10}, "e=-1376.00"}, DrawText{{92, 12}, "b=1"}},
         {{100, 10}, {78, 12}}},
        // Another row: no overlap, no move.
        {"a row below", {DrawText{{10, 10}, "e=10.32"}, DrawText{{40, 24}, "b=3"}}, {{10, 10}, {40, 24}}},
        // The right is off the surface, so the left it is.
        {"kept on the surface", {DrawText{{670, 0}, "e=100.00"}, DrawText{{680, 0}, "b=8"}}, {{670, 0}, {648, 0}}},
        // Past one neighbour into another: on to the first place clear of both.
        {"clear of two",
         {DrawText{{0, 0}, "e=1.00"}, DrawText{{40, 0}, "b=22"}, DrawText{{20, 0}, "e=7"}},
         {{0, 0}, {40, 0}, {68, 0}}},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DrawOp> laid = withTextsClear(c.ops, sixPixelsACharacter, 700, 4);
        std::vector<SurfacePoint> placed;
        for (const DrawOp &op : laid) {
            // The cases hold texts only; std::get throws if any other step turns up.
            placed.push_back(std::get<DrawText>(op).at);
        }
        EXPECT_EQ(placed, c.placed);
    }
}

TEST(Calculation, oneButtonForEachCatalogueModel)
{
    // Each button alone runs its own catalogue entry; all of them run every entry in order.
    CalculationInput all = inputFor(0, "10");
    all.checked.fill(true);
    const Calculation every = accepted(all);
    // Stops on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(every.models.size(), modelCatalogue.size());
    for (std::size_t i = 0; i < modelCatalogue.size(); ++i) {
        SCOPED_TRACE(modelCatalogue[i].number);
        // Addresses are compared, so a result has to point at the catalogue's own entry, not at a
        // copy with equal contents.
        EXPECT_EQ(every.models[i].model, &modelCatalogue[i]);
        const Calculation alone = accepted(inputFor(modelCatalogue[i].number, "10"));
        ASSERT_EQ(alone.models.size(), 1U);
        EXPECT_EQ(alone.models[0].model, &modelCatalogue[i]);
        EXPECT_EQ(alone.models[0].members.size(), modelCatalogue[i].table.members.size());
    }
}

TEST(Diagram, everyCheckedModelIsDrawnInOrder)
{
    CalculationInput input = inputFor(1, "10");
    // `checked` counts from 0, so index 2 is Model 3. Model 2 between them stays unchecked and
    // must leave no gap in the results.
    input.checked[2] = true;
    const Calculation c = accepted(input);
    ASSERT_EQ(c.models.size(), 2U);
    EXPECT_EQ(c.models[0].model->number, 1);
    EXPECT_EQ(c.models[1].model->number, 3);
    EXPECT_EQ(c.strandTotal, 97 + 135);
    // Each model brings its own pen reset: 69 steps for Model 1's 17 members and 53 for Model 3's
    // 13, so 122 in all.
    EXPECT_EQ(diagramOf(c).size(), 17U * 4 + 1 + 13U * 4 + 1);
}

} // namespace
} // namespace trelicas
