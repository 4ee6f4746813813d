// Lengths correctly rounded, held to exact rationals: r is the double nearest √(dx² + dy²)
// exactly when dx² + dy² lies between the squares of the midpoints on either side of r,
// or on one of them with r's last bit even.
#include "truss/length.h"

#include "tests/support/rational.h"

#include <gmp.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace trelicas {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

using trelicas::testing::Rational;

// The square of the midpoint between r and the next double up, exactly (2^1024 beyond the
// largest double).
void squaredMidpointAbove(mpq_ptr result, double r)
{
    Rational half(r == std::numeric_limits<double>::max() ? 0x1p971 : std::nextafter(r, infinity) - r);
    mpq_div_2exp(half.get(), half.get(), 1); // in doubles, half the least subnormal is 0
    mpq_set_d(result, r);
    mpq_add(result, result, half.get());
    mpq_mul(result, result, result);
}

bool isCorrectlyRounded(double dx, double dy, double r)
{
    if (std::isinf(dx) || std::isinf(dy)) {
        return r == infinity;
    }
    if (std::isnan(dx) || std::isnan(dy)) {
        return std::isnan(r);
    }
    Rational square(dx);
    Rational other(dy);
    mpq_mul(square.get(), square.get(), square.get());
    mpq_mul(other.get(), other.get(), other.get());
    mpq_add(square.get(), square.get(), other.get());
    Rational high;
    if (r == infinity) {
        // A tie goes up here too: the largest double's last bit is odd.
        squaredMidpointAbove(high.get(), std::numeric_limits<double>::max());
        return mpq_cmp(square.get(), high.get()) >= 0;
    }
    if (!(r >= 0)) {
        return false;
    }
    if (r == 0) {
        return mpq_sgn(square.get()) == 0;
    }
    Rational low;
    squaredMidpointAbove(low.get(), std::nextafter(r, 0.0));
    squaredMidpointAbove(high.get(), r);
    const bool even = (std::bit_cast<std::uint64_t>(r) & 1) == 0;
    const int fromLow = mpq_cmp(square.get(), low.get());
    const int fromHigh = mpq_cmp(square.get(), high.get());
    return (fromLow > 0 || (even && fromLow == 0)) && (fromHigh < 0 || (even && fromHigh == 0));
}

struct LengthCase
{
    const char *name;
    double dx;
    double dy;
    double expected;
};

// The expected lengths were found apart from the code under test, by the same exact
// rational test in Python's fractions, stepping from the square root of the nearest double
// to the rational square until it held. Where glibc's std::hypot gives another double,
// the row says which.
constexpr LengthCase lengthCases[] = {
    {"1.13 by 0.53 (glibc: 0x1.3f84b31447ee7p+0)", 1.13, 0.53, 0x1.3f84b31447ee8p+0},
    {"7.22 by 1.18 (glibc: 0x1.d435ec0a5d967p+2)", 7.22, 1.18, 0x1.d435ec0a5d966p+2},
    {"10.51 by 4.04 (glibc: 0x1.684fc61506b74p+3)", 10.51, 4.04, 0x1.684fc61506b73p+3},
    {"12.89 by 8.20 (glibc: 0x1.e8de9fc1140fap+3)", 12.89, 8.20, 0x1.e8de9fc1140fbp+3},
    {"20.59 by 20.29 (glibc: 0x1.ce8450c0fdcb2p+4)", 20.59, 20.29, 0x1.ce8450c0fdcb1p+4},
    {"32.21 by -31.73 (glibc: 0x1.69b59ead30386p+5)", 32.21, -31.73, 0x1.69b59ead30387p+5},
    {"3 by 4, exact", 3, 4, 5},
    {"-27.5 by 0", -27.5, 0, 27.5},
    {"0 by -0", 0, -0.0, 0},
    {"27.5 by 27.5", 27.5, 27.5, 0x1.3720820155764p+5},
    {"13.75 by 20", 13.75, 20, 0x1.84546af0b53bbp+4},
    {"30 by 30", 30, 30, 0x1.5369480174810p+5},
    // 3t by 4t with 5t odd and of 54 bits: halfway between two doubles.
    {"a tie to the even below", 0x1.8000000000003p+4, 0x1.0000000000002p+5, 0x1.4000000000002p+5},
    {"a tie to the even above", 0x1.8000000000009p+4, 0x1.0000000000006p+5, 0x1.4000000000008p+5},
    {"1 by 2^-27", 1, 0x1p-27, 1},
    {"1 by 2^-26, just below a midpoint", 1, 0x1p-26, 1},
    {"1 by 2^-26 and an ulp, just above it", 1, 0x1.0000000000001p-26, 0x1.0000000000001p+0},
    {"1 by 2^-600", 1, 0x1p-600, 1},
    {"2^600 by 2^550", 0x1p600, 0x1p550, 0x1p600},
    {"2^-1000 by 2^-1000", 0x1p-1000, 0x1p-1000, 0x1.6a09e667f3bcdp-1000},
    {"the least subnormal twice", 0x1p-1074, 0x1p-1074, 0x1p-1074},
    {"3 by 4 least subnormals", 0x3p-1074, 0x4p-1074, 0x5p-1074},
    {"3 by 3 least subnormals", 0x3p-1074, 0x3p-1074, 0x4p-1074},
    {"the largest subnormal by 2^-1048", 0x0.fffffffffffffp-1022, 0x1p-1048, 0x1p-1022},
    {"the largest subnormal by 2^-1047", 0x0.fffffffffffffp-1022, 0x1p-1047, 0x1.0000000000001p-1022},
    {"2^1023 by 2^1023", 0x1p1023, 0x1p1023, 0x1.6a09e667f3bcdp+1023},
    {"the largest double by 1", std::numeric_limits<double>::max(), 1, std::numeric_limits<double>::max()},
    {"the largest double by 2^996", std::numeric_limits<double>::max(), 0x1p996, std::numeric_limits<double>::max()},
    {"the largest double by 2^998, too long", std::numeric_limits<double>::max(), 0x1p998, infinity},
    {"the largest double by √2 · 2^997, too long", std::numeric_limits<double>::max(), 0x1.6a09e667f3bcdp+997,
     infinity},
    {"∞ by NaN", infinity, notANumber, infinity},
    {"NaN by -∞", notANumber, -infinity, infinity},
    {"-∞ by 3", -infinity, 3, infinity},
};

TEST(Hypotenuse, isTheCorrectlyRoundedLengthWhereTheCLibraryIsNot)
{
    for (const LengthCase &c : lengthCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(isCorrectlyRounded(c.dx, c.dy, c.expected));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(hypotenuse(c.dx, c.dy)), std::bit_cast<std::uint64_t>(c.expected));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(hypotenuse(-c.dy, c.dx)), std::bit_cast<std::uint64_t>(c.expected));
    }
}

TEST(Hypotenuse, isNotANumberOnlyBesideNoInfinity)
{
    EXPECT_TRUE(std::isnan(hypotenuse(notANumber, 1)));
    EXPECT_TRUE(std::isnan(hypotenuse(0, notANumber)));
}

// From raw bits only, so that every standard library draws the same numbers.
class Draws
{
public:
    double anyFinite()
    {
        double value = notANumber;
        while (!std::isfinite(value)) {
            value = std::bit_cast<double>(m_bits());
        }
        return value;
    }
    // Hundredths of a centimetre over ±200 cm, as the shape search writes coordinates.
    double hundredths() { return static_cast<double>(static_cast<int>(m_bits() % 40001) - 20000) / 100; }
    // A length that lies within a few ulps of a midpoint: x with y² ≈ 2x·(k + ½) ulp.
    void nearMidpoint(double &x, double &y)
    {
        x = std::ldexp(1 + static_cast<double>(m_bits() >> 12) * 0x1p-52, static_cast<int>(m_bits() % 200) - 100);
        const double ulp = std::nextafter(x, infinity) - x;
        const double step = (static_cast<double>(m_bits() % 4) + 0.5) * ulp;
        y = std::sqrt(2 * x * step + step * step);
        y = m_bits() % 2 ? std::nextafter(y, 0.0) : y;
    }
    // Anything, with the exponents near each other, as in a real truss.
    void alike(double &x, double &y)
    {
        const int exponent = static_cast<int>(m_bits() % 1400) - 700;
        x = std::ldexp(1 + static_cast<double>(m_bits() >> 12) * 0x1p-52, exponent);
        y = std::ldexp(1 + static_cast<double>(m_bits() >> 12) * 0x1p-52, exponent - static_cast<int>(m_bits() % 60));
    }

private:
    std::mt19937_64 m_bits{20261221};
};

TEST(Hypotenuse, isCorrectlyRoundedOverManyDrawnLengths)
{
    Draws draws;
    int wrong = 0;
    const auto check = [&](double dx, double dy) {
        if (!isCorrectlyRounded(dx, dy, hypotenuse(dx, dy)) && ++wrong <= 10) {
            ADD_FAILURE() << std::hexfloat << dx << " by " << dy << " gives " << hypotenuse(dx, dy);
        }
    };
    for (int i = 0; i < 4000; ++i) {
        check(draws.hundredths() - draws.hundredths(), draws.hundredths() - draws.hundredths());
        check(draws.anyFinite(), draws.anyFinite());
        double x = 0;
        double y = 0;
        draws.nearMidpoint(x, y);
        check(x, y);
        draws.alike(x, y);
        check(x, y);
    }
    EXPECT_EQ(wrong, 0);
}

struct Point
{
    double x;
    double y;
};

TEST(Hypotenuse, lengthBetweenTwoPointsIsTheirDifferencesHypotenuse)
{
    EXPECT_EQ(lengthBetween(Point{1.5, -2}, Point{4.5, 2}), 5);
    EXPECT_EQ(lengthBetween(Point{0.53, 1.13}, Point{0, 0}), 0x1.3f84b31447ee8p+0);
}

} // namespace
} // namespace trelicas
