/*
 * Wraps an MPFR number with a 64-bit significand as an ordinary C++ value. Each constructor
 * initialises the number and the destructor clears it, so copies own separate storage. The
 * arithmetic functions leave their operands alone and write into a fresh result, rounded once in
 * the direction the caller names.
 */
#include "extended.h"

#include <string>

namespace trelicas {

namespace {

mpfr_rnd_t toMpfr(Rounding rounding)
{
    return rounding == Rounding::upward ? MPFR_RNDU : MPFR_RNDN;
}

} // namespace

Extended::Extended()
{
    mpfr_init2(m_value, significandBits);
    mpfr_set_zero(m_value, 1);
}

Extended::Extended(double value)
{
    mpfr_init2(m_value, significandBits);
    mpfr_set_d(m_value, value, MPFR_RNDN); // exact: 53 bits fit in 64
}

Extended::~Extended()
{
    mpfr_clear(m_value);
}

Extended::Extended(const Extended &other)
{
    mpfr_init2(m_value, significandBits);
    mpfr_set(m_value, other.m_value, MPFR_RNDN);
}

Extended &Extended::operator=(const Extended &other)
{
    // No new initialisation is needed: both sides already have the same precision, so the copy is
    // exact and assigning a value to itself is harmless.
    mpfr_set(m_value, other.m_value, MPFR_RNDN);
    return *this;
}

Extended Extended::nearestToDecimal(std::string_view text)
{
    Extended result;
    // The copy into a string supplies the terminating null that MPFR needs and a string_view does
    // not promise.
    mpfr_set_str(result.m_value, std::string(text).c_str(), 10, MPFR_RNDN);
    return result;
}

Extended Extended::nearestToQuotient(unsigned long numerator, unsigned long denominator)
{
    Extended result;
    // An unsigned long of up to 64 bits fits the significand exactly, so only the division rounds.
    mpfr_set_ui(result.m_value, numerator, MPFR_RNDN);
    mpfr_div_ui(result.m_value, result.m_value, denominator, MPFR_RNDN);
    return result;
}

Extended Extended::mul(const Extended &a, const Extended &b, Rounding rounding)
{
    Extended result;
    mpfr_mul(result.m_value, a.m_value, b.m_value, toMpfr(rounding));
    return result;
}

Extended Extended::div(const Extended &a, const Extended &b, Rounding rounding)
{
    Extended result;
    mpfr_div(result.m_value, a.m_value, b.m_value, toMpfr(rounding));
    return result;
}

Extended Extended::sqrt(const Extended &a, Rounding rounding)
{
    Extended result;
    mpfr_sqrt(result.m_value, a.m_value, toMpfr(rounding));
    return result;
}

Extended Extended::negated() const
{
    Extended result;
    mpfr_neg(result.m_value, m_value, MPFR_RNDN); // exact
    return result;
}

double Extended::toDouble() const
{
    return mpfr_get_d(m_value, MPFR_RNDN);
}

bool Extended::ceilingAtMost(long long limit, long long &result) const
{
    // NaN is tested separately because MPFR's comparison returns 0 for it, which would pass as
    // within the limit. The limit should be exact as a double, as 2147483647 is. A value of 2.1
    // gives 3; on false, `result` is left untouched.
    if (mpfr_nan_p(m_value) || mpfr_cmp_d(m_value, static_cast<double>(limit)) > 0) {
        return false;
    }
    // At most `limit`, so its ceiling is too, and fits.
    result = static_cast<long long>(mpfr_get_sj(m_value, MPFR_RNDU));
    return true;
}

Extended Extended::infinity(int sign)
{
    Extended result;
    // MPFR takes a negative sign as -∞ and anything else, zero included, as +∞.
    mpfr_set_inf(result.m_value, sign);
    return result;
}

} // namespace trelicas
