#include "truss/bridgeweight.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace trelicas {
namespace {

// The README's truss: A–B–C along the bottom, D 20 cm above B, the load at B.
PlaneTruss readmeTruss()
{
    PlaneTruss truss;
    truss.name = "Ponte da equipe";
    truss.nodes = {{"A", {0, 0}}, {"B", {27.5, 0}}, {"C", {55, 0}}, {"D", {27.5, 20}}};
    truss.members = {{0, 1}, {1, 2}, {0, 3}, {3, 2}, {1, 3}};
    truss.pin = 0;
    truss.roller = 2;
    truss.load = 1;
    return truss;
}

// A 6-panel Pratt of 108 cm and 20 cm high, the load at mid-span D (docs/pratt6.trelica.json).
PlaneTruss pratt6()
{
    PlaneTruss truss;
    truss.name = "Pratt";
    for (int i = 0; i <= 6; ++i) {
        truss.nodes.push_back({std::string(1, static_cast<char>('A' + i)), {18.0 * i, 0}});
    }
    for (int i = 1; i <= 5; ++i) {
        truss.nodes.push_back({std::string(1, static_cast<char>('G' + i)), {18.0 * i, 20}});
    }
    // A..G are 0..6, H..L are 7..11.
    truss.members = {{0, 1},  {1, 2}, {2, 3}, {3, 4}, {4, 5},  {5, 6},  {7, 8}, {8, 9}, {9, 10}, {10, 11}, {0, 7},
                     {11, 6}, {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {7, 2}, {8, 3}, {10, 3}, {11, 4}};
    truss.pin = 0;
    truss.roller = 6;
    truss.load = 3;
    return truss;
}

// E' · r⁴ of the published strand, by hand: 279056 × 0.09⁴.
const double stiffness = 279056 * 0.00006561;

struct HandCase
{
    const char *name;
    PlaneTruss truss;
    double load;
    StrandStock stock;
    std::int64_t fixedWeights;
    // By hand: the published rule's strands, the spaghetti, and the first failure.
    std::vector<long long> strands;
    double spaghettiLength;
    double failureLoad;
    std::vector<std::size_t> failing;
};

std::vector<HandCase> handCases()
{
    // README truss at 10 kg: A–B, B–C 6.875 kg (2 strands), B–D 10 kg (3), A–D and D–C
    // −10 × √1156.25 / 40 kg in compression over √1156.25 cm: ⌈√(N·l² / E'r⁴)⌉ = 24.
    const double diagonal = std::sqrt(1156.25);
    const double readmeSpaghetti = 2 * 27.5 + 2 * 27.5 + 3 * 20 + 2 * 24 * diagonal;
    // A–D fails at 24² · E'r⁴ / l² over its force per kg, l / 40; D–C with it.
    const double readmeFailure = 576 * stiffness / 1156.25 / (diagonal / 40);
    // The Pratt at 10 kg: bottom chord 4.5, 4.5, 9, 9, 4.5, 4.5 kg; top chord −9, −13.5,
    // −13.5, −9 kg; end posts −6.73 kg; verticals 0, −5, 0, −5, 0 kg; diagonals 6.73 kg.
    const double slant = std::sqrt(724.0);
    const std::vector<long long> prattStrands{2, 2, 3, 3, 2, 2, 13, 16, 16, 13, 17, 17, 1, 11, 1, 11, 1, 2, 2, 2, 2};
    const double prattSpaghetti = (2 + 2 + 3 + 3 + 2 + 2 + 13 + 16 + 16 + 13) * 18.0 + (1 + 11 + 1 + 11 + 1) * 20.0 +
                                  (17 + 17 + 2 + 2 + 2 + 2) * slant;
    // H–I and K–L, 13 strands over 18 cm at 0.9 kg per kg, fail first and together.
    const double prattFailure = 169 * stiffness / 324 / 0.9;
    return {
        {"README truss, 25 cm sticks of 1 g",
         readmeTruss(),
         10,
         {},
         150,
         {2, 2, 24, 24, 3},
         readmeSpaghetti,
         readmeFailure,
         {2, 3}},
        {"README truss, 20 cm sticks of 1.2 g and 0.5 g of glue a joint",
         readmeTruss(),
         10,
         {20, 1.2, 0.5},
         150,
         {2, 2, 24, 24, 3},
         readmeSpaghetti,
         readmeFailure,
         {2, 3}},
        {"Pratt, 25 cm sticks of 1 g", pratt6(), 10, {}, 150, prattStrands, prattSpaghetti, prattFailure, {6, 9}},
        {"Pratt, 30 cm sticks of 1.5 g, 1 g of glue, no fixed weights",
         pratt6(),
         10,
         {30, 1.5, 1},
         0,
         prattStrands,
         prattSpaghetti,
         prattFailure,
         {6, 9}},
    };
}

TEST(BridgeWeight, everyFigureAgreesWithTheHandComputation)
{
    for (const HandCase &c : handCases()) {
        SCOPED_TRACE(c.name);
        const TrussAnalysis analysis = analyseTruss(c.truss, c.load).value();
        ASSERT_EQ(analysis.members.size(), c.strands.size());
        for (std::size_t i = 0; i < c.strands.size(); ++i) {
            EXPECT_EQ(analysis.members[i].strands, c.strands[i]) << memberNameOf(c.truss, i);
        }
        const BridgeFigures figures = bridgeFiguresOf(c.truss, analysis, c.fixedWeights, c.stock);
        const BridgeWeight &weight = figures.weight;
        const double spaghettiWeight = c.spaghettiLength / c.stock.stickLength * c.stock.stickMass;
        const double glue = static_cast<double>(c.truss.nodes.size()) * c.stock.gluePerJoint;
        const double total = spaghettiWeight + glue + static_cast<double>(c.fixedWeights);
        EXPECT_NEAR(weight.spaghettiLength, c.spaghettiLength, 1e-9 * c.spaghettiLength);
        EXPECT_NEAR(weight.spaghettiWeight, spaghettiWeight, 1e-9 * spaghettiWeight);
        EXPECT_DOUBLE_EQ(weight.glueWeight, glue);
        EXPECT_DOUBLE_EQ(weight.fixedWeights, static_cast<double>(c.fixedWeights));
        EXPECT_NEAR(weight.totalWeight, total, 1e-9 * total);
        ASSERT_TRUE(analysis.failure.has_value());
        EXPECT_NEAR(analysis.failure->load, c.failureLoad, 1e-9 * c.failureLoad);
        EXPECT_EQ(analysis.failure->members, c.failing);
        EXPECT_EQ(analysis.failure->member, c.failing.front());
        ASSERT_TRUE(figures.efficiency.has_value());
        const double efficiency = c.failureLoad / (total / 1000);
        EXPECT_NEAR(*figures.efficiency, efficiency, 1e-9 * efficiency);
    }
}

TEST(BridgeWeight, theDefaultStockWeighsOneWholeStickAsTheModelsOneGram)
{
    EXPECT_EQ(spaghettiWeight(25), 1.0);
    EXPECT_EQ(spaghettiWeight(25 * 97), 97.0);
}

// No glue typed as -0 weighs 0 g, never -0 g.
TEST(BridgeWeight, noGlueWeighsPlainZero)
{
    EXPECT_FALSE(std::signbit(glueWeight(12, {25, 1, -0.0})));
    EXPECT_FALSE(std::signbit(glueWeight(0, {25, 1, 0})));
    EXPECT_EQ(glueWeight(12, {25, 1, 0.5}), 6.0);
}

TEST(BridgeWeight, aTrussThatFailsNowhereHasNoEfficiency)
{
    BridgeWeight weight;
    weight.totalWeight = 150;
    EXPECT_FALSE(efficiencyOf(std::nullopt, weight).has_value());
    EXPECT_FALSE(efficiencyOf(FailureLoad{10, 0, false, {0}}, BridgeWeight{}).has_value());
    EXPECT_DOUBLE_EQ(*efficiencyOf(FailureLoad{15, 0, false, {0}}, weight), 100.0);
}

// A stock a file may hold (a stick of 1e-160 g) can make a bridge weigh less than any
// quotient of a double holds: its efficiency is none, never infinite.
TEST(BridgeWeight, aBridgeWeighingNextToNothingHasNoEfficiency)
{
    for (const double grams : {8e-310, 4.9e-324, 1e-300}) {
        SCOPED_TRACE(grams);
        BridgeWeight weight;
        weight.totalWeight = grams;
        const std::optional<double> efficiency = efficiencyOf(FailureLoad{16.5, 0, false, {0}}, weight);
        EXPECT_TRUE(!efficiency || std::isfinite(*efficiency));
        EXPECT_EQ(efficiency.has_value(), grams == 1e-300);
    }
}

TEST(BridgeWeight, aStockNoBridgeIsBuiltOfIsRefused)
{
    const double nan = std::nan("");
    const struct
    {
        StrandStock stock;
        bool refused;
    } cases[] = {
        {{25, 1, 0}, false},
        {{0, 1, 0}, true},
        {{-25, 1, 0}, true},
        {{nan, 1, 0}, true},
        {{25, 0, 0}, true},
        {{25, 1, -0.1}, true},
        {{25, 1, nan}, true},
        {{25, 1, 2}, false},
        // Past the bounds a weight would pass what a double holds.
        {{5e-324, 1, 0}, true},
        {{0.09, 1, 0}, true},
        {{0.1, 1, 0}, false},
        {{1000, 1000, 1000}, false},
        {{1001, 1, 0}, true},
        {{25, 0.009, 0}, true},
        {{25, 1e308, 0}, true},
        {{25, 1, 1000.5}, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(strandStockRefusal(c.stock).has_value(), c.refused)
            << c.stock.stickLength << " " << c.stock.stickMass << " " << c.stock.gluePerJoint;
    }
}

TEST(BridgeWeight, membersOfTheSameFailureLoadWithinOnePartInABillionFailTogether)
{
    EXPECT_TRUE(failsTogether(10, 10));
    EXPECT_TRUE(failsTogether(10 * (1 + 0.9e-9), 10));
    EXPECT_TRUE(failsTogether(10 * (1 - 0.9e-9), 10));
    EXPECT_FALSE(failsTogether(10 * (1 + 1.1e-9), 10));
    EXPECT_FALSE(failsTogether(10 * (1 - 1.1e-9), 10));
}

} // namespace
} // namespace trelicas
