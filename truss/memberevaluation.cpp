/*
 * Turns a force rule and a load into a member's force, and that force into a strand count.
 * evaluateMember chains the two, so the count is worked out from the force already rounded to
 * double, not from the extended value behind it. Both steps share one table of coefficients, built
 * on first use.
 */
#include "memberevaluation.h"

#include "extended.h"

#include <limits>

namespace trelicas {

namespace {

// The coefficients as the extended values nearest to their decimals; 1.7006802721088434
// stands for 1 ÷ 0.588 and is the value nearest to that exact quotient (= 250 ÷ 147).
struct Coefficients
{
    Extended two{2.0};
    Extended c1_41 = Extended::nearestToDecimal("1.41");
    Extended c0_688 = Extended::nearestToDecimal("0.688");
    Extended c1_176 = Extended::nearestToDecimal("1.176");
    Extended cMinus1_376 = Extended::nearestToDecimal("-1.376");
    Extended c1_7006802721 = Extended::nearestToQuotient(250, 147);
    // Strand rules.
    Extended tensionCapacity = Extended::nearestToDecimal("4.267");
    Extended bucklingLength = Extended::nearestToDecimal("27.5");
    Extended strandRadius = Extended::nearestToDecimal("0.09");
    Extended modulus = Extended::nearestToDecimal("279056.0");
};

const Coefficients &coefficients()
{
    // Built once, on the first call, so the decimals are not converted anew for each member;
    // concurrent first calls wait for it.
    static const Coefficients values;
    return values;
}

constexpr long long maximumStrands = std::numeric_limits<std::int32_t>::max();

} // namespace

double esforcoOf(ForceRule rule, double load)
{
    const Coefficients &c = coefficients();
    const Extended f(load);
    constexpr auto nearest = Rounding::nearest;
    switch (rule) {
    case ForceRule::zero:
        return 0.0;
    case ForceRule::halfF:
        return Extended::div(f, c.two, nearest).toDouble();
    case ForceRule::minusF:
        return f.negated().toDouble();
    case ForceRule::f:
        return load;
    case ForceRule::minusFOver1_41:
        return Extended::div(f.negated(), c.c1_41, nearest).toDouble();
    case ForceRule::fOver1_41:
        return Extended::div(f, c.c1_41, nearest).toDouble();
    case ForceRule::fTimes0_688:
        return Extended::mul(f, c.c0_688, nearest).toDouble();
    case ForceRule::minusFOver1_176:
        return Extended::div(f.negated(), c.c1_176, nearest).toDouble();
    // A load of 10 goes through 5 and -5 to about -8.5034.
    case ForceRule::minusHalfFTimes1_7006802721:
        return Extended::mul(Extended::div(f, c.two, nearest).negated(), c.c1_7006802721, nearest).toDouble();
    case ForceRule::fTimesMinus1_376:
        return Extended::mul(f, c.cMinus1_376, nearest).toDouble();
    }
    // Reached only by a value that no case names; without it control would run off the end, which
    // is undefined.
    return 0.0;
}

std::optional<std::int32_t> barrasFor(double esforco)
{
    // True for -0 too. Without this branch the quotient 0 would have the ceiling 0, not one
    // strand.
    if (esforco == 0) {
        return 1;
    }
    const Coefficients &c = coefficients();
    constexpr auto up = Rounding::upward;
    Extended strands;
    if (esforco > 0) {
        strands = Extended::div(Extended(esforco), c.tensionCapacity, up);
    } else {
        // For -10 kg: 756.25 × 10 = 7562.5 over 0.00006561 × 279056 ≈ 18.309 gives about 413.05,
        // whose root 20.32 makes 21 strands. The steps round one by one, so regrouping them, or
        // taking the fourth power other than by squaring twice, can change the count near a whole
        // number.
        const Extended a = Extended::mul(c.bucklingLength, c.bucklingLength, up);
        const Extended t = Extended::mul(a, Extended(esforco).negated(), up);
        Extended p = Extended::mul(c.strandRadius, c.strandRadius, up);
        p = Extended::mul(p, p, up);
        const Extended d = Extended::mul(p, c.modulus, up);
        const Extended q = Extended::div(t, d, up);
        strands = Extended::sqrt(q, up);
    }
    long long count = 0;
    // The count is used only where this holds, so the narrowing cast below cannot lose anything.
    if (!strands.ceilingAtMost(maximumStrands, count)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(count);
}

MemberEvaluation evaluateMember(const TrussMember &row, double load)
{
    // A zero member's force is 0, and a force of 0 takes 1 strand.
    const double esforco = esforcoOf(row.rule, load);
    return {esforco, barrasFor(esforco)};
}

} // namespace trelicas
