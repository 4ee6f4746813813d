#include "shapetrusses.h"
#include "truss/modelcatalogue.h"
#include "truss/strongestshape.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace trelicas {
namespace {

// The total weight (g) of `truss` built for `load` × the options' safety, written out
// here: Σ strands × length by the analysis, cut from the stock's sticks, the glue at every
// node, and the fixed weights.
double weightAt(const TeamTruss &truss, double load, const ShapeOptions &options)
{
    const Checked<TrussAnalysis> analysis = analyseTruss(truss.truss, load, truss.truss.strand, {options.safety, {}});
    if (!analysis.accepted()) {
        return INFINITY;
    }
    double spaghetti = 0;
    for (const MemberAnalysis &member : analysis.value().members) {
        spaghetti += static_cast<double>(member.strands) * member.length;
    }
    return spaghetti / options.stock.stickLength * options.stock.stickMass +
           static_cast<double>(truss.truss.nodes.size()) * options.stock.gluePerJoint + options.fixedWeights;
}

struct WithinCase
{
    const char *name;
    int model; // 0: the triangle
    double safety;
    double stickLength;
    double gluePerJoint;
    double ownWeightAt; // kg: the weight is the start's own at this load
};

class LoadHeldWithin : public testing::TestWithParam<WithinCase>
{
};

// The start's load is the greatest on the 0.01 kg grid at which it keeps to the weight,
// and the shape found within the weight holds at least that.
TEST_P(LoadHeldWithin, isTheMostTheStartHoldsAndTheSearchHoldsNoLess)
{
    const WithinCase &c = GetParam();
    const TeamTruss start = c.model ? trussOf(trussFileOf(*modelNumbered(c.model))) : trussOf(triangle);
    ShapeOptions options;
    options.safety = c.safety;
    options.stock.stickLength = c.stickLength;
    options.stock.gluePerJoint = c.gluePerJoint;
    options.fixedWeights = 150;
    const double maxWeight = weightAt(start, c.ownWeightAt, options);
    options.maxWeight = maxWeight;

    const Checked<double> held = loadHeldWithin(start, options);
    ASSERT_TRUE(held.accepted()) << held.message();
    const double load = held.value();
    EXPECT_EQ(load, std::round(load * 100) / 100);
    EXPECT_GE(load, c.ownWeightAt - 1e-9);
    EXPECT_LE(weightAt(start, load, options), maxWeight * (1 + 1e-12));
    EXPECT_GT(weightAt(start, load + 0.01, options), maxWeight);

    const Checked<ShapeResult> found = optimizeStrongest(start, options);
    ASSERT_TRUE(found.accepted()) << found.message();
    const ShapeResult &result = found.value();
    EXPECT_EQ(result.strengthBefore.load, load);
    EXPECT_GE(result.load, load);
    EXPECT_LE(weightAt(result.truss, result.load, options), maxWeight * (1 + 1e-12));
    EXPECT_NEAR(result.strengthAfter.weight.totalWeight, weightAt(result.truss, result.load, options),
                1e-9 * maxWeight);
    const Checked<TrussAnalysis> after =
        analyseTruss(result.truss.truss, result.load, result.truss.truss.strand, {options.safety, {}});
    ASSERT_TRUE(after.accepted()) << after.message();
    EXPECT_GE(after.value().failure->load, result.load * options.safety * (1 - 1e-12));
}

INSTANTIATE_TEST_SUITE_P(StrongestShape, LoadHeldWithin,
                         testing::Values(WithinCase{"model1", 1, 1, 25, 0, 10},
                                         WithinCase{"model2_safety", 2, 1.5, 25, 0, 7},
                                         WithinCase{"model3_glueAndShortSticks", 3, 1, 20, 0.5, 12},
                                         WithinCase{"triangle", 0, 1, 25, 0, 30}),
                         [](const auto &test) { return std::string(test.param.name); });

// A start over the weight even at the smallest load is sized for that load; the search
// may still find a shape within the weight, and refuses where none is.
TEST(StrongestShape, aStartOverTheWeightIsSizedForTheSmallestLoadTheSearchTakes)
{
    const TeamTruss start = trussOf(triangle);
    ShapeOptions options;
    options.fixedWeights = 150;
    // One strand a member: 143 cm, 5.72 g; with D on AC, 110 cm, 4.4 g.
    options.maxWeight = 155;
    for (const auto &[safety, smallest] : {std::pair{1.0, 0.01}, std::pair{0.3, 0.04}, std::pair{3.0, 0.01}}) {
        SCOPED_TRACE(safety);
        options.safety = safety;
        const Checked<double> held = loadHeldWithin(start, options);
        ASSERT_TRUE(held.accepted()) << held.message();
        EXPECT_EQ(held.value(), smallest);
    }
    options.safety = 1;
    const Checked<ShapeResult> found = optimizeStrongest(start, options);
    ASSERT_TRUE(found.accepted()) << found.message();
    EXPECT_GT(found.value().load, 0);
    EXPECT_LE(weightAt(found.value().truss, found.value().load, options), 155 * (1 + 1e-12));

    options.maxWeight = 154;
    const Checked<ShapeResult> tooLight = optimizeStrongest(start, options);
    ASSERT_FALSE(tooLight.accepted());
    EXPECT_EQ(tooLight.message(), "no shape within the move limit weighs 154 g or less, even with one strand a member");
}

TEST(StrongestShape, refusesAStartTheAnalysisRefuses)
{
    const TeamTruss start = trussOf(R"({
      "nodes": { "A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20] },
      "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"]],
      "pin": "A", "roller": "C", "load": "B"
    })");
    ShapeOptions options;
    options.maxWeight = 300;
    EXPECT_FALSE(loadHeldWithin(start, options).accepted());
    EXPECT_FALSE(optimizeStrongest(start, options).accepted());
}

} // namespace
} // namespace trelicas
