#pragma once

#include <cstdint> // before mpfr.h, for its intmax_t functions
#include <mpfr.h>

#include <string_view>

namespace trelicas {

// The direction one extended operation rounds in. Passed to every operation, so no
// rounding mode lives anywhere but at the call.
enum class Rounding { nearest, upward };

// A value in the 80-bit extended format's precision: a 64-bit significand. The member
// rules were designed in that format, and their boundary cases (a tension quotient just
// above a whole number) depend on its exact rounding, so it is emulated bit for bit with
// MPFR. Every operation names its rounding; none touches the processor's rounding mode.
class Extended
{
public:
    static constexpr mpfr_prec_t significandBits = 64;

    Extended();
    explicit Extended(double value);
    ~Extended();
    Extended(const Extended &other);
    Extended &operator=(const Extended &other);

    // The extended value nearest to a decimal text such as "1.41".
    static Extended nearestToDecimal(std::string_view text);
    // The extended value nearest to the exact quotient numerator / denominator.
    static Extended nearestToQuotient(unsigned long numerator, unsigned long denominator);

    static Extended mul(const Extended &a, const Extended &b, Rounding rounding);
    static Extended div(const Extended &a, const Extended &b, Rounding rounding);
    static Extended sqrt(const Extended &a, Rounding rounding);
    Extended negated() const;

    // Rounded once to a double, to nearest. Overflow gives an infinity.
    double toDouble() const;
    bool isZero() const { return mpfr_zero_p(m_value) != 0; }
    bool isInfinite() const { return mpfr_inf_p(m_value) != 0; }
    // Binary exponent e with 2^(e-1) <= |x| < 2^e; only for a finite nonzero value.
    long exponent() const { return mpfr_get_exp(m_value); }
    // The smallest whole number not below the value, if it is at most `limit`.
    bool ceilingAtMost(long long limit, long long &result) const;

    static Extended infinity(int sign);

private:
    mpfr_t m_value;
};

} // namespace trelicas
