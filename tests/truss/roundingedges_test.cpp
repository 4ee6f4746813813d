// Strand counts where the rounding decides: a quotient a few ulps either side of a whole
// number n is n strands (statics' last bits must not add one), and one clearly past it is
// n + 1; for tension and compression, with the published strand and another.
#include "truss/strandrule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace trelicas {
namespace {

// `value` moved `ulps` representable doubles up (or down, for a negative count).
double nudged(double value, int ulps)
{
    for (int i = 0; i < std::abs(ulps); ++i) {
        value = std::nextafter(value, ulps > 0 ? INFINITY : -INFINITY);
    }
    return value;
}

struct Strand
{
    const char *name;
    StrandProperties properties;
    double capacity;
    double stiffness; // E' · r⁴, worked out here
};

const Strand strands[] = {
    {"published", publishedStrand, 4.267, 279056.0 * 0.09 * 0.09 * 0.09 * 0.09},
    {"thicker", {7.5, 300000.0, 0.12}, 7.5, 300000.0 * 0.12 * 0.12 * 0.12 * 0.12},
};

const double wholeCounts[] = {1, 2, 3, 7, 18, 25, 97, 1000, 123457};
const double lengths[] = {20, 27.5, 38.890872965260115, 61.3};

TEST(StrandRuleAtWholeCounts, aTensionQuotientAFewUlpsFromAWholeNumberIsThatNumber)
{
    for (const Strand &s : strands) {
        for (double n : wholeCounts) {
            for (int ulps = -4; ulps <= 4; ++ulps) {
                SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(n) + " strands, " + std::to_string(ulps) +
                             " ulps");
                const double force = nudged(n, ulps) * s.capacity;
                EXPECT_EQ(strandsByRule(force, 27.5, s.properties),
                          std::optional<long long>(static_cast<long long>(n)));
            }
            SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(n) + " strands, clearly off");
            EXPECT_EQ(strandsByRule(n * (1 + 1e-12) * s.capacity, 27.5, s.properties),
                      std::optional<long long>(static_cast<long long>(n) + 1));
            EXPECT_EQ(strandsByRule(n * (1 - 1e-12) * s.capacity, 27.5, s.properties),
                      std::optional<long long>(static_cast<long long>(n)));
        }
    }
}

TEST(StrandRuleAtWholeCounts, aBucklingQuotientAFewUlpsFromAWholeNumberIsThatNumber)
{
    for (const Strand &s : strands) {
        for (double length : lengths) {
            for (double n : wholeCounts) {
                // n strands over `length` buckle under n² · E' · r⁴ / l².
                for (int ulps = -2; ulps <= 2; ++ulps) {
                    SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(length) + " cm, " + std::to_string(n) +
                                 " strands, " + std::to_string(ulps) + " ulps");
                    const double q = nudged(n, ulps);
                    const double force = -(q * q * s.stiffness / (length * length));
                    EXPECT_EQ(strandsByRule(force, length, s.properties),
                              std::optional<long long>(static_cast<long long>(n)));
                }
                SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(length) + " cm, " + std::to_string(n) +
                             " strands, clearly off");
                const double above = n * (1 + 1e-11);
                EXPECT_EQ(strandsByRule(-(above * above * s.stiffness / (length * length)), length, s.properties),
                          std::optional<long long>(static_cast<long long>(n) + 1));
            }
        }
    }
}

TEST(StrandRuleAtWholeCounts, thePublishedStrandIsTheDefault)
{
    for (double n : wholeCounts) {
        SCOPED_TRACE(n);
        EXPECT_EQ(strandsByRule(nudged(n * 4.267, 3), 27.5), std::optional<long long>(static_cast<long long>(n)));
        EXPECT_EQ(strandsByRule(n * 4.267 * (1 + 1e-12), 27.5),
                  std::optional<long long>(static_cast<long long>(n) + 1));
        const double buckling = -(n * n * strands[0].stiffness / (38.9 * 38.9));
        EXPECT_EQ(strandsByRule(nudged(buckling, -2), 38.9), std::optional<long long>(static_cast<long long>(n)));
    }
    // No force needs the one strand a member has at least.
    EXPECT_EQ(strandsByRule(0.0, 27.5), std::optional<long long>(1));
    EXPECT_EQ(strandsByRule(-0.0, 27.5), std::optional<long long>(1));
    EXPECT_EQ(strandsByRule(1e-300, 27.5), std::optional<long long>(1));
}

} // namespace
} // namespace trelicas
