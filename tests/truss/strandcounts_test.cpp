// Exact strand counts around every step, against a second computation written another
// way: the published rules done directly in MPFR at 64 bits, every operation rounded
// upward, and that computation in turn held to exact rationals (GMP) outside the band
// of its own rounding.
#include "truss/memberevaluation.h"

#include "tests/support/rational.h"

#include <gmp.h>
#include <mpfr.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace trelicas {
namespace {

class Mpfr
{
public:
    Mpfr() { mpfr_init2(m_value, 64); }
    explicit Mpfr(const char *decimal) : Mpfr() { mpfr_set_str(m_value, decimal, 10, MPFR_RNDN); }
    ~Mpfr() { mpfr_clear(m_value); }
    Mpfr(const Mpfr &) = delete;
    Mpfr &operator=(const Mpfr &) = delete;
    mpfr_ptr get() { return m_value; }

private:
    mpfr_t m_value;
};

using trelicas::testing::Rational;

// The constants as the nearest 64-bit values of their decimals.
struct Constants
{
    Mpfr tension{"4.267"};
    Mpfr length{"27.5"};
    Mpfr radius{"0.09"};
    Mpfr modulus{"279056"};
};

Constants &constants()
{
    static Constants c;
    return c;
}

// Tension ceil(N ÷ 4.267); compression ceil(√(27.5² × −N ÷ (0.09⁴ × 279056))), each
// operation rounded upward.
long long referenceCount(double force)
{
    if (force == 0) {
        return 1;
    }
    Constants &c = constants();
    Mpfr strands;
    Mpfr n;
    mpfr_set_d(n.get(), force, MPFR_RNDN);
    if (force > 0) {
        mpfr_div(strands.get(), n.get(), c.tension.get(), MPFR_RNDU);
    } else {
        Mpfr t;
        Mpfr d;
        mpfr_neg(n.get(), n.get(), MPFR_RNDN);
        mpfr_mul(t.get(), c.length.get(), c.length.get(), MPFR_RNDU);
        mpfr_mul(t.get(), t.get(), n.get(), MPFR_RNDU);
        mpfr_mul(d.get(), c.radius.get(), c.radius.get(), MPFR_RNDU);
        mpfr_mul(d.get(), d.get(), d.get(), MPFR_RNDU);
        mpfr_mul(d.get(), d.get(), c.modulus.get(), MPFR_RNDU);
        mpfr_div(strands.get(), t.get(), d.get(), MPFR_RNDU);
        mpfr_sqrt(strands.get(), strands.get(), MPFR_RNDU);
    }
    mpfr_ceil(strands.get(), strands.get());
    return std::max(1L, mpfr_get_si(strands.get(), MPFR_RNDN));
}

// The exact count with the same constants: the smallest n with n ≥ N ÷ T (tension) or
// n² ≥ Q (compression), for the force scaled by 1 + `offset` (to bound the rounding).
long long exactCount(double force, double offset)
{
    Constants &c = constants();
    Rational q;
    Rational k;
    mpq_set_d(q.get(), std::fabs(force));
    mpq_set_d(k.get(), offset);
    mpq_mul(k.get(), k.get(), q.get());
    mpq_add(q.get(), q.get(), k.get());
    if (force > 0) {
        mpfr_get_q(k.get(), c.tension.get());
        mpq_div(q.get(), q.get(), k.get());
    } else {
        Rational r;
        mpfr_get_q(k.get(), c.length.get());
        mpq_mul(q.get(), q.get(), k.get());
        mpq_mul(q.get(), q.get(), k.get());
        mpfr_get_q(r.get(), c.radius.get());
        for (int i = 0; i < 4; ++i) {
            mpq_div(q.get(), q.get(), r.get());
        }
        mpfr_get_q(k.get(), c.modulus.get());
        mpq_div(q.get(), q.get(), k.get());
    }
    const double estimate = force > 0 ? mpq_get_d(q.get()) : std::sqrt(mpq_get_d(q.get()));
    Rational bound;
    // GMP takes a long, 32 bits on Windows; the counts here stay far below its limit.
    for (long n = static_cast<long>(std::floor(estimate)) - 1;; ++n) {
        mpq_set_si(bound.get(), n, 1);
        if (force < 0) {
            mpq_mul(bound.get(), bound.get(), bound.get());
        }
        if (n >= 1 && mpq_cmp(bound.get(), q.get()) >= 0) {
            return n;
        }
    }
}

// The doubles next to each step of either rule up to 3000 strands, and forces found to
// lie within an extended ulp above a step, where a rounding in the wrong direction
// takes one strand fewer.
std::vector<double> forcesAroundEverySteps()
{
    std::vector<double> forces = {533.375,
                                  1066.75,
                                  4267,
                                  -3739.2208405260694,
                                  -5980.1047633685157,
                                  -29990.682111231788,
                                  -34456.955513197805,
                                  -50971.902031508311,
                                  -64718.959859988099,
                                  -101842.09756604319,
                                  8.74,
                                  -8.74,
                                  -1791826.1096780607,
                                  -3962240.3340843264};
    const auto around = [&](double centre) {
        double below = centre;
        double above = centre;
        forces.push_back(centre);
        for (int step = 0; step < 3; ++step) {
            forces.push_back(below = std::nextafter(below, 0.0));
            forces.push_back(above = std::nextafter(above, centre * 2));
        }
    };
    for (int n = 1; n <= 3000; ++n) {
        around(n * 4.267);
        around(-static_cast<double>(n) * n / 41.30512921998762);
    }
    return forces;
}

TEST(StrandCounts, exactlyTheRulesCountAroundEveryStep)
{
    // Outside the band of its own upward rounding (a few parts in 2^63), the reference is
    // the exact count.
    constexpr double band = 16.0 / 9223372036854775808.0;
    int checked = 0;
    for (double force : forcesAroundEverySteps()) {
        const long long expected = referenceCount(force);
        const auto counted = barrasFor(force);
        ASSERT_TRUE(counted.has_value());
        ASSERT_EQ(*counted, expected) << "force " << std::hexfloat << force << std::defaultfloat << " (" << force
                                      << ")";
        const long long low = exactCount(force, -band);
        const long long high = exactCount(force, band);
        ASSERT_GE(expected, low) << force;
        ASSERT_LE(expected, high) << force;
        ++checked;
    }
    EXPECT_GT(checked, 40000);
}

TEST(StrandCounts, theDirectionOfRoundingDecidesAtTheseForces)
{
    // Each lies within an extended ulp of a step, so rounding any operation the other
    // way gives another count; 8.74 kg of compression is just past 19 strands.
    const std::pair<double, std::int32_t> cases[] = {
        {533.375, 126},
        {-29990.682111231788, 1114},
        {-50971.902031508311, 1451},
        {-3739.2208405260694, 394},
        {-8.74, 20},
        {8.74, 3},
        {-1791826.1096780607, 8604},
        {-3962240.3340843264, 12794},
    };
    for (const auto &[force, strands] : cases) {
        SCOPED_TRACE(force);
        EXPECT_EQ(referenceCount(force), strands);
        EXPECT_EQ(barrasFor(force), strands);
    }
}

} // namespace
} // namespace trelicas
