/*
 * Holds the three truss models to fixed results and to their designed drawing. One group of tests
 * runs a whole calculation from a typed load and compares force text, count text, pen width and
 * totals with values written out here. Another compares the model tables, and the diagram made
 * from a calculation, with a second copy of each row's positions. The last ones check rules within
 * the tables themselves: segments end at their named nodes, zero members share one format, and
 * points stay on the surface. Rows are mostly matched by position, so reordering a model's table
 * breaks these tests.
 */
#include "tests/support/modelcalculation.h"
#include "truss/calculation.h"
#include "truss/diagram.h"
#include "truss/modelcatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trelicas {
namespace {

struct ExpectedRow
{
    // Both node letters joined by an en dash, not a hyphen; the text must match memberName
    // exactly.
    const char *member;
    const char *forceText;
    const char *countText;
    // Compared with barrasi, which holds the pen width class and not the number of strands.
    std::int32_t penWidth;
};

using testing::calculateModel;

// Compares the rows in table order. A failed ASSERT leaves only this helper, not the test that
// called it, so code placed after a call would still run.
void expectRows(const Calculation &calculation, const std::vector<ExpectedRow> &expected)
{
    // Must hold before front() below, which is undefined on an empty vector.
    ASSERT_EQ(calculation.models.size(), 1U);
    const std::vector<MemberResult> &members = calculation.models.front().members;
    // Equal sizes keep the loop's indexing in range and also catch a row too many, which the loop
    // alone would miss.
    ASSERT_EQ(members.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1) + " " + expected[i].member);
        EXPECT_EQ(memberName(*members[i].row), expected[i].member);
        EXPECT_EQ(members[i].forceText, expected[i].forceText);
        EXPECT_EQ(members[i].countText, expected[i].countText);
        EXPECT_EQ(members[i].barrasi, expected[i].penWidth);
    }
}

// The bottom chord carries F ÷ 2: 5 ÷ 4.267 = 1.17, so 2 strands. The top chord is compressed by
// the whole load: √(41.305 × 10) = 20.3, so 21 strands and pen 20. The outer diagonals take −7.09:
// √(41.305 × 7.09) = 17.1, so 18 strands and pen 15.
TEST(Model1, rowsAtTen)
{
    expectRows(calculateModel(1, "10"), {
                                            {"A–B", "e=0", "b=1", 1},
                                            {"A–C", "e=5", "b=2", 1},
                                            {"C–E", "e=5", "b=2", 1},
                                            {"G–I", "e=5", "b=2", 1},
                                            {"E–G", "e=5", "b=2", 1},
                                            {"D–F", "e=-10", "b=21", 20},
                                            {"F–H", "e=-10", "b=21", 20},
                                            {"A–D", "e=-7.09", "b=18", 15},
                                            {"D–E", "e=7.09", "b=2", 1},
                                            {"E–H", "e=7.09", "b=2", 1},
                                            {"H–I", "e=-7.09", "b=18", 15},
                                            {"B–D", "e=0", "b=1", 1},
                                            {"H–J", "e=0", "b=1", 1},
                                            {"D–C", "e=0", "b=1", 1},
                                            {"F–E", "e=0", "b=1", 1},
                                            {"H–G", "e=0", "b=1", 1},
                                            {"J–I", "e=0", "b=1", 1},
                                        });
}

// The middle post D–E carries the whole load: 10 ÷ 4.267 = 2.34, so 3 strands, written "10.00"
// where model 1 writes "-10", because the format belongs to the row. The four rafter pieces must
// agree: √(41.305 × 8.50) = 18.7, so 19.
TEST(Model2, rowsAtTen)
{
    expectRows(calculateModel(2, "10"), {
                                            {"A–B", "e=6.88", "b=2", 1},
                                            {"B–D", "e=6.88", "b=2", 1},
                                            {"D–F", "e=6.88", "b=2", 1},
                                            {"F–H", "e=6.88", "b=2", 1},
                                            {"H–G", "e=-8.50", "b=19", 15},
                                            {"G–D", "e=0", "b=1", 1},
                                            {"G–E", "e=-8.50", "b=19", 15},
                                            {"B–C", "e=0", "b=1", 1},
                                            {"D–E", "e=10.00", "b=3", 1},
                                            {"F–G", "e=0", "b=1", 1},
                                            {"A–C", "e=-8.50", "b=19", 15},
                                            {"C–E", "e=-8.50", "b=19", 15},
                                            {"C–D", "e=0", "b=1", 1},
                                        });
}

// The top chord C–E and E–G is the most heavily loaded part: 1.376 × 10 = 13.76 kg of compression,
// √(41.305 × 13.76) = 23.8, so 24 strands and pen 20.
TEST(Model3, rowsAtTen)
{
    expectRows(calculateModel(3, "10"), {
                                            {"A–B", "e=6.88", "b=2", 1},
                                            {"B–D", "e=6.88", "b=2", 1},
                                            {"D–F", "e=6.88", "b=2", 1},
                                            {"F–H", "e=6.88", "b=2", 1},
                                            {"C–B", "e=0", "b=1", 1},
                                            {"E–D", "e=0", "b=1", 1},
                                            {"G–F", "e=0", "b=1", 1},
                                            {"A–C", "e=-8.50", "b=19", 15},
                                            {"C–D", "e=-8.50", "b=19", 15},
                                            {"D–G", "e=-8.50", "b=19", 15},
                                            {"G–H", "e=-8.50", "b=19", 15},
                                            {"C–E", "e=-13.76", "b=24", 20},
                                            {"E–G", "e=-13.76", "b=24", 20},
                                        });
}

struct TotalCase
{
    int model;
    const char *force;
    std::int32_t strands;
    std::int64_t weight;
};

// Strands add up over the rows: model 1 at 10 has 4 × 2 + 2 × 21 + 2 × 18 + 2 × 2 + 7 × 1 = 97.
// Each weight here is the strand total plus 150. An upward load swaps tension and compression,
// which costs model 1 strands (97 to 113) but saves model 3 many (135 to 87).
const TotalCase totals[] = {
    {1, "10", 97, 247},  {1, "7", 81, 231},  {1, "25", 151, 301}, {1, "-10", 113, 263},
    {2, "10", 91, 241},  {2, "7", 78, 228},  {2, "25", 150, 300}, {2, "-10", 101, 251},
    {3, "10", 135, 285}, {3, "7", 115, 265}, {3, "25", 219, 369}, {3, "-10", 87, 237},
};

TEST(ModelTotals, strandTotalAndWeightPerLoad)
{
    for (const TotalCase &c : totals) {
        SCOPED_TRACE("model " + std::to_string(c.model) + " F=" + c.force);
        // The load goes in as text, as in the other tests here, so reading the number is covered
        // too.
        const Calculation calculation = calculateModel(c.model, c.force);
        EXPECT_EQ(calculation.strandTotal, c.strands);
        EXPECT_EQ(calculation.totalWeight, c.weight);
    }
}

TEST(ModelRows, sampledRowsAtOtherLoads)
{
    // Indexes count from 0, so members[8] is the ninth row. 25 ÷ 1.41 = 17.73 kg of tension needs
    // 17.73 ÷ 4.267 = 4.16, so 5 strands, the first count with pen 5.
    const Calculation m1 = calculateModel(1, "25");
    EXPECT_EQ(m1.models[0].members[8].forceText, "e=17.73"); // D–E
    EXPECT_EQ(m1.models[0].members[8].barrasi, 5);
    EXPECT_EQ(m1.models[0].members[1].forceText, "e=12.5");
    const Calculation m1up = calculateModel(1, "-10");
    // −5 kg in the bottom chord: √(41.305 × 5) = 14.4, so 15 strands where the same pull needs 2.
    EXPECT_EQ(m1up.models[0].members[1].countText, "b=15"); // A–C in compression
    const Calculation m2 = calculateModel(2, "7");
    EXPECT_EQ(m2.models[0].members[4].forceText, "e=-5.95");
    // Rafter H–G: 7 ÷ 1.176 = 5.95 kg, √(41.305 × 5.95) = 15.7, so 16.
    EXPECT_EQ(m2.models[0].members[4].countText, "b=16");
    EXPECT_EQ(m2.models[0].members[8].forceText, "e=7.00");
    const Calculation m3 = calculateModel(3, "7");
    EXPECT_EQ(m3.models[0].members[11].forceText, "e=-9.63");
    // Top chord C–E: 7 × 1.376 = 9.63 kg, and the root 19.95 lies just under 20.
    EXPECT_EQ(m3.models[0].members[11].countText, "b=20");
    const Calculation m3up = calculateModel(3, "-10");
    EXPECT_EQ(m3up.models[0].members[12].forceText, "e=13.76");
    // Turned to tension, 13.76 ÷ 4.267 = 3.22 needs only 4 strands, so the pen drops from 20 to 1.
    EXPECT_EQ(m3up.models[0].members[12].barrasi, 1);
}

TEST(ModelRows, namedRowsAtOrdinaryLoads)
{
    struct RowCase
    {
        int model;
        const char *force;
        const char *member;
        const char *forceText;
        const char *countText;
    };
    const RowCase cases[] = {
        // 8.74 kg of compression over 27.5 cm: √(8.74 × 27.5² ÷ (0.09⁴ × 279056)) = 19.0002.
        {1, "8.74", "D–F", "e=-8.74", "b=20"},
        {1, "8.74", "F–H", "e=-8.74", "b=20"},
        // F ÷ 1.176 and (F ÷ 2) × 250/147 are both 0.625 in decimal; from the double
        // nearest 0.735 each lands on the double 0.625, a tie that rounds away from zero.
        // Twin rafters must read alike: √(0.625 × 27.5² ÷ 18.309) = 5.08.
        {2, "0.735", "A–C", "e=-0.63", "b=6"},
        {2, "0.735", "H–G", "e=-0.63", "b=6"},
        {2, "0.735", "C–E", "e=-0.63", "b=6"},
        {2, "0.735", "G–E", "e=-0.63", "b=6"},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(std::string("model ") + std::to_string(c.model) + " F=" + c.force + " " + c.member);
        // Kept in a local because members below is a reference into it.
        const Calculation calculation = calculateModel(c.model, c.force);
        const auto &members = calculation.models.at(0).members;
        // Looks the row up by name, so these cases do not depend on the order of the table.
        const auto found = std::find_if(members.begin(), members.end(),
                                        [&](const MemberResult &m) { return memberName(*m.row) == c.member; });
        // A misspelt or missing member stops the test here, before the end iterator is
        // dereferenced.
        ASSERT_NE(found, members.end());
        EXPECT_EQ(found->forceText, c.forceText);
        EXPECT_EQ(found->countText, c.countText);
    }
}

// The designed positions, typed from the models' member tables: model, row, member,
// "e=" anchor, "b=" anchor, segment.
struct DesignedRow
{
    int model;
    // Counts from 1 within its own model, so it must lie between 1 and that model's number of
    // rows.
    int index;
    const char *member;
    SurfacePoint forceLabelAt;
    SurfacePoint countLabelAt;
    SurfaceSegment segment;
};

// clang-format off
const DesignedRow designedRows[] = {
    {1, 1, "A–B", {30, 110}, {30, 130}, {{50, 210}, {50, 45}}},
    {1, 2, "A–C", {80, 220}, {120, 220}, {{50, 210}, {200, 210}}},
    {1, 3, "C–E", {230, 220}, {290, 220}, {{200, 210}, {350, 210}}},
    {1, 4, "G–I", {530, 220}, {590, 220}, {{500, 210}, {650, 210}}},
    {1, 5, "E–G", {380, 220}, {420, 220}, {{350, 210}, {500, 210}}},
    {1, 6, "D–F", {230, 20}, {270, 20}, {{200, 45}, {350, 45}}},
    {1, 7, "F–H", {370, 20}, {410, 20}, {{350, 45}, {500, 45}}},
    {1, 8, "A–D", {125, 140}, {115, 160}, {{50, 210}, {200, 45}}},
    {1, 9, "D–E", {270, 80}, {280, 100}, {{200, 45}, {350, 210}}},
    {1, 10, "E–H", {425, 140}, {415, 160}, {{350, 210}, {500, 45}}},
    {1, 11, "H–I", {560, 80}, {580, 100}, {{500, 45}, {650, 210}}},
    {1, 12, "B–D", {130, 30}, {80, 30}, {{50, 45}, {200, 45}}},
    {1, 13, "H–J", {530, 30}, {590, 30}, {{500, 45}, {650, 45}}},
    {1, 14, "D–C", {210, 110}, {210, 130}, {{200, 45}, {200, 210}}},
    {1, 15, "F–E", {360, 110}, {360, 130}, {{350, 45}, {350, 210}}},
    {1, 16, "H–G", {510, 110}, {510, 130}, {{500, 45}, {500, 210}}},
    {1, 17, "J–I", {660, 110}, {660, 130}, {{650, 45}, {650, 210}}},
    {2, 1, "A–B", {85, 240}, {135, 240}, {{50, 230}, {200, 230}}},
    {2, 2, "B–D", {235, 240}, {285, 240}, {{200, 230}, {350, 230}}},
    {2, 3, "D–F", {385, 240}, {435, 240}, {{350, 230}, {500, 230}}},
    {2, 4, "F–H", {535, 240}, {585, 240}, {{500, 230}, {650, 230}}},
    {2, 5, "H–G", {580, 155}, {600, 170}, {{650, 230}, {500, 130}}},
    {2, 6, "G–D", {415, 160}, {390, 170}, {{500, 130}, {350, 230}}},
    {2, 7, "G–E", {460, 75}, {480, 90}, {{500, 130}, {350, 30}}},
    {2, 8, "B–C", {210, 170}, {210, 190}, {{200, 230}, {200, 130}}},
    {2, 9, "D–E", {360, 100}, {360, 120}, {{350, 230}, {350, 30}}},
    {2, 10, "F–G", {510, 170}, {510, 190}, {{500, 230}, {500, 130}}},
    {2, 11, "A–C", {75, 155}, {70, 170}, {{50, 230}, {200, 130}}},
    {2, 12, "C–E", {210, 75}, {200, 90}, {{200, 130}, {350, 30}}},
    {2, 13, "C–D", {265, 155}, {280, 170}, {{200, 130}, {350, 230}}},
    {3, 1, "A–B", {95, 195}, {135, 195}, {{50, 180}, {200, 180}}},
    {3, 2, "B–D", {245, 195}, {285, 195}, {{200, 180}, {350, 180}}},
    {3, 3, "D–F", {395, 195}, {435, 195}, {{350, 180}, {500, 180}}},
    {3, 4, "F–H", {545, 195}, {585, 195}, {{500, 180}, {650, 180}}},
    {3, 5, "C–B", {210, 110}, {210, 130}, {{200, 35}, {200, 180}}},
    {3, 6, "E–D", {360, 60}, {360, 75}, {{350, 35}, {350, 180}}},
    {3, 7, "G–F", {510, 110}, {510, 130}, {{500, 35}, {500, 180}}},
    {3, 8, "A–C", {60, 100}, {55, 115}, {{50, 180}, {200, 35}}},
    {3, 9, "C–D", {285, 90}, {305, 105}, {{200, 35}, {350, 180}}},
    {3, 10, "D–G", {357, 100}, {355, 115}, {{350, 180}, {500, 35}}},
    {3, 11, "G–H", {595, 90}, {605, 105}, {{500, 35}, {650, 180}}},
    {3, 12, "C–E", {225, 10}, {285, 10}, {{200, 35}, {350, 35}}},
    {3, 13, "E–G", {375, 10}, {435, 10}, {{350, 35}, {500, 35}}},
};
// clang-format on

TEST(ModelTables, everyRowWhereItWasDesigned)
{
    std::size_t rows = 0;
    for (const ModelEntry &model : modelCatalogue) {
        rows += model.table.members.size();
    }
    // The loop below visits only the rows listed here; equal totals, 17 + 13 + 13 = 43, are what
    // reveal a row added to a model but not to this list.
    ASSERT_EQ(rows, std::size(designedRows));
    for (const DesignedRow &d : designedRows) {
        SCOPED_TRACE("model " + std::to_string(d.model) + " row " + std::to_string(d.index) + " " + d.member);
        // Row 1 is element 0. An index of 0 would wrap to a huge subscript after the cast.
        const TrussMember &row = modelNumbered(d.model)->table.members[static_cast<std::size_t>(d.index - 1)];
        EXPECT_EQ(memberName(row), d.member);
        EXPECT_EQ(row.forceLabelAt, d.forceLabelAt);
        EXPECT_EQ(row.countLabelAt, d.countLabelAt);
        EXPECT_EQ(row.segment, d.segment);
    }
}

TEST(ModelTables, everyRowDrawnWhereItWasDesigned)
{
    for (const ModelEntry &model : modelCatalogue) {
        SCOPED_TRACE(model.number);
        // One diagram serves all rows of the model; the load only changes the texts, and the
        // checks below do not read past the prefix.
        const std::vector<DrawOp> ops = diagramOf(calculateModel(model.number, "10"));
        for (const DesignedRow &d : designedRows) {
            if (d.model != model.number) {
                continue;
            }
            SCOPED_TRACE(d.member);
            // True when some text starts at exactly this point and begins with the prefix.
            // Searching with rfind from position 0 can match only at the start, so "e=" further
            // along does not count.
            const auto drawnAt = [&](SurfacePoint at, const char *prefix) {
                return std::any_of(ops.begin(), ops.end(), [&](const DrawOp &op) {
                    // get_if gives null for an operation of another kind, so the pointer is tested
                    // before use.
                    const auto *text = std::get_if<DrawText>(&op);
                    return text && text->at == at && text->text.rfind(prefix, 0) == 0;
                });
            };
            EXPECT_TRUE(drawnAt(d.forceLabelAt, "e="));
            EXPECT_TRUE(drawnAt(d.countLabelAt, "b="));
            // Any line with this segment will do; its pen and its place in the drawing order are
            // not checked.
            EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&](const DrawOp &op) {
                const auto *line = std::get_if<DrawLine>(&op);
                return line && line->segment == d.segment;
            }));
        }
    }
}

// A node shared by several members must have one position: D of model 1 is (200, 45) as the start
// of D–F and as the end of A–D. The first letter goes with the segment's start and the second with
// its end, so swapping only the letters or only the points fails.
TEST(ModelTables, everySegmentJoinsItsTwoNamedNodes)
{
    for (const TrussModel *model : {&model1, &model2, &model3}) {
        for (const TrussMember &row : model->members) {
            SCOPED_TRACE(memberName(row));
            EXPECT_EQ(nodeAt(*model, row.from), row.segment.from);
            EXPECT_EQ(nodeAt(*model, row.to), row.segment.to);
        }
    }
}

// At F = 10 such a member reads "e=0"; the two-decimal format would turn it into "e=0.00".
TEST(ModelTables, zeroMembersAreWrittenInTheGeneralFormat)
{
    for (const TrussModel *model : {&model1, &model2, &model3}) {
        for (const TrussMember &row : model->members) {
            if (row.rule == ForceRule::zero) {
                EXPECT_EQ(row.format, forceFormat::general);
            }
        }
    }
}

TEST(ModelTables, everythingLiesOnTheDrawingSurface)
{
    // The drawing surface is 744 × 296 pixels.
    const auto inside = [](SurfacePoint p) {
        // The far edges are excluded: the last pixel is (743, 295).
        return p.x >= 0 && p.x < 744 && p.y >= 0 && p.y < 296;
    };
    for (const TrussModel *model : {&model1, &model2, &model3}) {
        for (const TrussMember &row : model->members) {
            SCOPED_TRACE(memberName(row));
            // Only the anchor point is tested, not how far the text runs from it, so a longer
            // label near the edge needs a look of its own.
            EXPECT_TRUE(inside(row.forceLabelAt));
            EXPECT_TRUE(inside(row.countLabelAt));
            EXPECT_TRUE(inside(row.segment.from));
            EXPECT_TRUE(inside(row.segment.to));
        }
    }
}

} // namespace
} // namespace trelicas
