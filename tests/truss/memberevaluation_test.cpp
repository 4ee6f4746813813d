/*
 * Checks how a load F becomes a member's force, strand count and pen width. A force rule turns F
 * into a signed force, positive for tension and negative for compression; the sign picks the
 * strand formula, N ÷ 4.267 or √(41.305 × N), and the count picks the pen width. Fixed cases pin
 * values at chosen loads, while two sweeps over one sorted list of magnitudes check that counts do
 * not fall as force or load grows. A count is optional and empty beyond the int32 range, so a test
 * either checks it first or keeps to loads that have one.
 */
#include "truss/memberevaluation.h"
#include "truss/numberformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace trelicas {
namespace {

using R = ForceRule;

struct RuleCase
{
    const char *name;
    ForceRule rule;
    forceFormat format;
    // Expected text with "." as the decimal separator: −10 ÷ 1.41 = −7.092… must read "-7.09".
    const char *text;
    std::int32_t barras;
    std::int32_t penWidth;
};

// F = 10 through each rule, in the format the model tables give it.
const RuleCase rulesAtTen[] = {
    {"0", R::zero, forceFormat::general, "0", 1, 1},
    {"F / 2", R::halfF, forceFormat::general, "5", 2, 1},
    {"-F", R::minusF, forceFormat::general, "-10", 21, 20},
    {"F", R::f, forceFormat::fixed2, "10.00", 3, 1},
    {"-F / 1.41", R::minusFOver1_41, forceFormat::fixed2, "-7.09", 18, 15},
    {"F / 1.41", R::fOver1_41, forceFormat::fixed2, "7.09", 2, 1},
    {"F x 0.688", R::fTimes0_688, forceFormat::fixed2, "6.88", 2, 1},
    {"-F / 1.176", R::minusFOver1_176, forceFormat::fixed2, "-8.50", 19, 15},
    {"-(F / 2) x 1.70068", R::minusHalfFTimes1_7006802721, forceFormat::fixed2, "-8.50", 19, 15},
    {"F x -1.376", R::fTimesMinus1_376, forceFormat::fixed2, "-13.76", 24, 20},
};

TEST(MemberEvaluation, eachRuleAtTen)
{
    for (const RuleCase &c : rulesAtTen) {
        SCOPED_TRACE(c.name);
        const TrussMember row{'A', 'B', c.rule, c.format, {}, {}, {}};
        const MemberEvaluation member = evaluateMember(row, 10.0);
        EXPECT_EQ(formatForce(member.esforco, c.format, "."), c.text);
        // Stops the test here when there is no count, since dereferencing an empty optional below
        // would be undefined.
        ASSERT_TRUE(member.barras.has_value());
        EXPECT_EQ(*member.barras, c.barras);
        EXPECT_EQ(penWidthClass(*member.barras), c.penWidth);
    }
}

struct StrandCase
{
    const char *name;
    double esforco;
    std::int32_t barras;
};

const StrandCase strandCases[] = {
    {"compression 1 kg", -1, 7},
    {"compression 0.001 kg", -0.001, 1},
    {"tension 0.0005 kg", 0.0005, 1},
    {"tension smallest double", 4.9e-324, 1},
    {"compression smallest double", -4.9e-324, 1},
    // The double nearest 4.267 lies above it, the extended 4.267 below: just over 1.
    {"tension at 4.267", 4.267, 2},
    {"tension at 2 x 4.267", 8.534, 3},
    {"zero", 0.0, 1},
    {"negative zero", -0.0, 1},
    {"tension 3.5", 3.5, 1},
    {"tension 12.5", 12.5, 3},
    {"compression 25", -25, 33},
    {"compression 17.73", -25 / 1.41, 28},
};

TEST(StrandRules, countsEachCase)
{
    for (const StrandCase &c : strandCases) {
        SCOPED_TRACE(c.name);
        const auto barras = barrasFor(c.esforco);
        ASSERT_TRUE(barras.has_value());
        EXPECT_EQ(*barras, c.barras);
    }
}

TEST(StrandRules, refusesCountsBeyondTheInt32Range)
{
    // 2147483647 × 4.267 ≈ 9.163e9 kg of tension.
    EXPECT_TRUE(barrasFor(9.16e9).has_value());
    // 9.17e9 ÷ 4.267 ≈ 2.149e9, past 2147483647: the result must be empty, not a wrapped number.
    EXPECT_FALSE(barrasFor(9.17e9).has_value());
    // s = √(41.305 × N) passes 2^31 near N ≈ 1.1165e17 kg of compression.
    EXPECT_TRUE(barrasFor(-1.11e17).has_value());
    EXPECT_FALSE(barrasFor(-1.12e17).has_value());
    EXPECT_FALSE(barrasFor(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(barrasFor(-std::numeric_limits<double>::max()).has_value());
}

TEST(StrandRules, neverFewerThanOneForANonzeroForce)
{
    // Stopping at 1e9 keeps both signs in range (1e9 ÷ 4.267 ≈ 2.34e8), so the unchecked
    // dereferences below find a count.
    for (double magnitude = 1e-300; magnitude < 1e9; magnitude *= 7.3) {
        SCOPED_TRACE(magnitude);
        EXPECT_GE(*barrasFor(magnitude), 1);
        EXPECT_GE(*barrasFor(-magnitude), 1);
    }
}

// The texts are compared because 0.0 == -0.0 holds: comparing the numbers would not show a lost
// sign.
TEST(ForceRules, zeroForcesKeepTheirSigns)
{
    // F = 0: the sign change of zero gives negative zero.
    EXPECT_EQ(formatGeneral(esforcoOf(R::halfF, 0.0), "."), "0");
    EXPECT_EQ(formatGeneral(esforcoOf(R::minusF, 0.0), "."), "-0");
    EXPECT_EQ(formatFixed2(esforcoOf(R::f, 0.0), "."), "0.00");
    EXPECT_EQ(formatFixed2(esforcoOf(R::fOver1_41, 0.0), "."), "0.00");
    EXPECT_EQ(formatFixed2(esforcoOf(R::fTimes0_688, 0.0), "."), "0.00");
    EXPECT_EQ(formatFixed2(esforcoOf(R::minusFOver1_41, 0.0), "."), "-0.00");
    EXPECT_EQ(formatFixed2(esforcoOf(R::minusFOver1_176, 0.0), "."), "-0.00");
    EXPECT_EQ(formatFixed2(esforcoOf(R::minusHalfFTimes1_7006802721, 0.0), "."), "-0.00");
    EXPECT_EQ(formatFixed2(esforcoOf(R::fTimesMinus1_376, 0.0), "."), "-0.00");
    // A typed -0 turns each sign.
    EXPECT_EQ(formatGeneral(esforcoOf(R::halfF, -0.0), "."), "-0");
    EXPECT_EQ(formatGeneral(esforcoOf(R::minusF, -0.0), "."), "0");
    EXPECT_EQ(formatFixed2(esforcoOf(R::fTimesMinus1_376, -0.0), "."), "0.00");
}

TEST(ForceRules, computedMemberWithZeroForceGetsOneStrand)
{
    for (ForceRule rule : {R::halfF, R::minusF, R::f, R::fTimes0_688, R::fTimesMinus1_376}) {
        const TrussMember row{'A', 'B', rule, forceFormat::fixed2, {}, {}, {}};
        // An empty optional compares unequal to 1, so a missing count fails here without being
        // dereferenced.
        EXPECT_EQ(evaluateMember(row, 0.0).barras, 1);
        EXPECT_EQ(evaluateMember(row, -0.0).barras, 1);
    }
}

// Both rules are 125/147 of F, as 1 ÷ 1.176 and 250 ÷ 294 are the same fraction: about −8.5034 at
// F = 10. The comparison allows no tolerance.
TEST(ForceRules, coefficientOfTheUpperRafterIsTheExactQuotient)
{
    // 1 ÷ 0.588 held as the extended nearest to 250/147, not to the 17-digit decimal:
    // the two halves of a rafter agree in the last place at F = 10.
    EXPECT_EQ(esforcoOf(R::minusHalfFTimes1_7006802721, 10.0), esforcoOf(R::minusFOver1_176, 10.0));
}

TEST(PenWidthClass, gradesAtItsEdges)
{
    // Pairs sit on either side of each step, at 5, 10, 15 and 20; zero and negative counts fall in
    // the thinnest class, and nothing goes above 20.
    const std::pair<std::int32_t, std::int32_t> edges[] = {{-3, 1},  {0, 1},   {4, 1},   {5, 5},   {9, 5},  {10, 10},
                                                           {14, 10}, {15, 15}, {19, 15}, {20, 20}, {65, 20}};
    for (auto [count, width] : edges) {
        SCOPED_TRACE(count);
        EXPECT_EQ(penWidthClass(count), width);
    }
}

} // namespace
} // namespace trelicas

namespace trelicas {
namespace {

// Magnitudes from 1e-3 to 1e9 kg, geometric, plus a few dozen neighbouring doubles
// around every force where a count steps up: whole multiples of 4.267 for tension, and
// n² ÷ 41.305… for compression.
std::vector<double> sweepMagnitudes()
{
    std::vector<double> magnitudes;
    for (double m = 1e-3; m <= 1e9; m *= 1.005) {
        magnitudes.push_back(m);
    }
    // Adds 33 values for a centre: itself and 16 doubles on each side. The second argument of
    // nextafter only sets the direction of the step.
    const auto around = [&](double centre) {
        double below = centre;
        double above = centre;
        for (int step = 0; step < 16; ++step) {
            magnitudes.push_back(below = std::nextafter(below, 0.0));
            magnitudes.push_back(above = std::nextafter(above, 1e300));
        }
        magnitudes.push_back(centre);
    };
    // Reaches 3000 × 4.267 = 12801 kg in tension and 3000² ÷ 41.305 ≈ 217900 kg in compression.
    for (int n = 1; n <= 3000; ++n) {
        around(n * 4.267);
        around(static_cast<double>(n) * n / 41.30512921998762);
    }
    // The order matters twice: unique drops only adjacent duplicates, and the sweeps compare each
    // count with the one before it.
    std::sort(magnitudes.begin(), magnitudes.end());
    magnitudes.erase(std::unique(magnitudes.begin(), magnitudes.end()), magnitudes.end());
    return magnitudes;
}

TEST(StrandRules, countNeverFallsAsTheForceGrows)
{
    const std::vector<double> magnitudes = sweepMagnitudes();
    for (const double sign : {1.0, -1.0}) {
        // Starts again for each sign, since tension and compression counts follow separate curves.
        std::int32_t previous = 0;
        for (double magnitude : magnitudes) {
            const std::int32_t count = *barrasFor(sign * magnitude);
            ASSERT_GE(count, previous) << "force " << sign * magnitude;
            previous = count;
        }
    }
}

TEST(ForceRules, memberCountNeverFallsAsTheLoadGrows)
{
    const std::vector<double> magnitudes = sweepMagnitudes();
    for (ForceRule rule : {R::halfF, R::minusF, R::f, R::minusFOver1_41, R::fOver1_41, R::fTimes0_688,
                           R::minusFOver1_176, R::minusHalfFTimes1_7006802721, R::fTimesMinus1_376}) {
        const TrussMember row{'A', 'B', rule, forceFormat::fixed2, {}, {}, {}};
        for (const double sign : {1.0, -1.0}) {
            std::int32_t previous = 0;
            // Every third magnitude shortens the sweep over nine rules and two signs, yet leaves
            // about eleven of the 33 neighbours around each step.
            for (std::size_t i = 0; i < magnitudes.size(); i += 3) {
                const std::int32_t count = *evaluateMember(row, sign * magnitudes[i]).barras;
                ASSERT_GE(count, previous) << "rule " << static_cast<int>(rule) << " load " << sign * magnitudes[i];
                previous = count;
            }
        }
    }
}

} // namespace
} // namespace trelicas
