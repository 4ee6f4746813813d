#include "truss/buildsheet.h"
#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/failureload.h"
#include "truss/modelcatalogue.h"
#include "truss/sheetworkbench.h"
#include "truss/trussgeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace trelicas {
namespace {

BuildSheet modelSheet(int model, const char *force, const std::string &separator = ".",
                      const StrandStock &stock = defaultStrandStock)
{
    CalculationInput input;
    input.loadText = force;
    input.checkOnlyModel(model);
    const Calculation calculation = calculate(input, NumberSettings{separator, separator == "." ? "," : "."}).value();
    const ModelEntry &entry = *modelNumbered(model);
    const DesignCheck check = checkDesign(entry, calculation.load).value();
    return buildSheetOf(calculation, check, failureLoads(calculation.models.at(0), calculation.load, check), separator,
                        nullptr, stock);
}

// Sticks by hand: pieces per stick where one is long enough, else whole sticks and the
// rests cut as many to a stick as fit.
TEST(SticksFor, piecesPerStickOrWholeSticksAndRests)
{
    struct Case
    {
        double length;
        long long pieces;
        double stick;
        long long sticks;
        long long splices;
        double rest;
    };
    const Case cases[] = {
        {25, 7, 25, 7, 0, 0},           // one a stick, exactly
        {12.5, 7, 25, 4, 0, 0},         // two a stick: 3 full and one half used
        {8.3, 10, 25, 4, 0, 0},         // three a stick (24.9 cm)
        {20, 3, 25, 3, 0, 0},           // the 5 cm left over is no piece
        {27.5, 17, 25, 17 + 2, 1, 2.5}, // 17 whole, then 17 rests of 2.5 cm, 10 to a stick
        {38.89, 18, 25, 18 + 18, 1, 13.89},
        {50, 4, 25, 8, 1, 0},      // two whole sticks, joined once
        {60, 3, 25, 6 + 2, 2, 10}, // two whole and a 10 cm rest, two to a stick: 3 rests take 2
        {10, 0, 25, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " cm x " + std::to_string(c.pieces));
        const StickCount count = sticksFor(c.length, c.pieces, c.stick);
        EXPECT_EQ(count.sticks, c.sticks);
        EXPECT_EQ(count.splicesPerPiece, c.splices);
        EXPECT_NEAR(count.lastPiece, c.rest, 1e-9);
    }
}

// Model 3 as --check marks it: C–D and D–G pull by the table and push by statics.
TEST(SheetWorkbench, theSignDisagreementIsFlaggedWhereTheCheckFlagsIt)
{
    const ModelEntry &model = *modelNumbered(3);
    const DesignCheck check = checkDesign(model, 10).value();
    const BuildSheet sheet = modelSheet(3, "10");
    ASSERT_EQ(sheet.workbench.forces.size(), check.members.size());
    std::vector<std::string> flagged;
    for (std::size_t i = 0; i < check.members.size(); ++i) {
        const SheetForceWords &row = sheet.workbench.forces[i];
        EXPECT_EQ(row.signDiffers, check.members[i].signDiffers()) << row.member;
        EXPECT_EQ(row.statics, check.members[i].staticsForce > 0   ? "tension"
                               : check.members[i].staticsForce < 0 ? "compression"
                                                                   : "no force")
            << row.member;
        if (row.signDiffers) {
            flagged.push_back(row.member);
        }
    }
    EXPECT_EQ(flagged, (std::vector<std::string>{"C\u2013D", "D\u2013G"}));
    EXPECT_TRUE(sheet.workbench.anySignDiffers);
    // Model 1's table and statics agree everywhere.
    EXPECT_FALSE(modelSheet(1, "10").workbench.anySignDiffers);
}

// Model 1's diagonals are 38,89 cm: longer than a 25 cm stick, spliced once; with sticks
// of 40 cm nothing is.
TEST(SheetWorkbench, membersLongerThanAStickAreSplicedAndTheCutListAddsUp)
{
    const BuildSheet sheet = modelSheet(1, "10", ",");
    const SheetWorkbench &bench = sheet.workbench;
    EXPECT_EQ(bench.stickLength, "25");
    ASSERT_FALSE(bench.cuts.empty());
    EXPECT_EQ(bench.cuts.front().length, "38,89");
    EXPECT_EQ(bench.cuts.front().splicesPerPiece, 1);
    EXPECT_EQ(bench.cuts.front().eachPiece, "1 \u00d7 25 cm + 13,89 cm");
    long long pieces = 0;
    std::size_t members = 0;
    for (const SheetCut &cut : bench.cuts) {
        pieces += cut.pieces;
        members += cut.members.size();
    }
    long long strands = 0;
    for (const SheetMember &member : sheet.members) {
        strands += member.strands;
    }
    EXPECT_EQ(pieces, strands); // one piece per strand drawn
    EXPECT_EQ(members, sheet.members.size());
    for (const SheetSplice &splice : bench.splices) {
        const auto member = std::find_if(sheet.members.begin(), sheet.members.end(),
                                         [&](const SheetMember &m) { return m.name == splice.member; });
        ASSERT_NE(member, sheet.members.end());
        std::string length = member->length;
        length.replace(length.find(','), 1, ".");
        EXPECT_GT(std::stod(length), 25);
    }
    EXPECT_FALSE(bench.splices.empty());

    const BuildSheet longSticks = modelSheet(1, "10", ",", StrandStock{40, 1.6, 0});
    EXPECT_TRUE(longSticks.workbench.splices.empty());
    EXPECT_EQ(longSticks.workbench.stickLength, "40");
}

// The joints: each node with the members that end at it, so that their counts add up to
// twice the members; the bridge has two trusses' joints, and its pieces share sticks.
TEST(SheetWorkbench, jointsAndTheTotalsForOneTrussAndForTheBridge)
{
    for (const ModelEntry &model : modelCatalogue) {
        SCOPED_TRACE(model.number);
        const BuildSheet sheet = modelSheet(model.number, "10");
        const SheetWorkbench &bench = sheet.workbench;
        ASSERT_EQ(bench.joints.size(), sheet.nodes.size());
        ASSERT_EQ(bench.coordinates.size(), sheet.nodes.size());
        std::size_t ends = 0;
        for (std::size_t n = 0; n < bench.joints.size(); ++n) {
            EXPECT_EQ(bench.joints[n].node, sheet.nodes[n].name);
            for (const std::string &member : bench.joints[n].members) {
                EXPECT_NE(member.find(sheet.nodes[n].name), std::string::npos) << member;
            }
            ends += bench.joints[n].members.size();
        }
        EXPECT_EQ(ends, 2 * sheet.members.size());
        const std::string joints = std::to_string(sheet.nodes.size()) + " joints";
        EXPECT_NE(bench.trussTotals.find(joints), std::string::npos) << bench.trussTotals;
        EXPECT_NE(bench.bridgeTotals.find(std::to_string(2 * sheet.nodes.size()) + " joints"), std::string::npos)
            << bench.bridgeTotals;
    }
}

TEST(SheetWorkbench, coordinatesInTheReadersSeparator)
{
    const BuildSheet sheet = modelSheet(1, "10", ",");
    const ModelEntry &model = *modelNumbered(1);
    const PlaneTruss &truss = modelTruss(model);
    for (std::size_t n = 0; n < truss.nodes.size(); ++n) {
        const SheetCoordinate &c = sheet.workbench.coordinates[n];
        EXPECT_EQ(c.node, truss.nodes[n].name);
        EXPECT_NE(c.x.find(','), std::string::npos) << c.x;
        std::string x = c.x;
        x.replace(x.find(','), 1, ".");
        EXPECT_NEAR(std::stod(x), truss.nodes[n].at.x, 0.005);
    }
}

// Every path fills the title alike: the load's magnitude, whichever way it acts.
TEST(SheetInputs, theTitleGivesTheLoadsMagnitude)
{
    EXPECT_EQ(sheetInputsOf(-10, 0, ",", nullptr).loadText, "10");
    EXPECT_EQ(sheetInputsOf(12.5, 0, ",", nullptr).loadText, "12,5");
    EXPECT_EQ(modelSheet(2, "-10").title, "Build sheet - Modelo 2, load of 10 kg");
    EXPECT_TRUE(modelSheet(2, "-10").upward);
}

} // namespace
} // namespace trelicas
