#include "length.h"

#include <cstdint> // before mpfr.h, for its intmax_t functions
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

namespace trelicas {

// The fast path's error-free steps need each operation rounded once, to double.
static_assert(std::numeric_limits<double>::is_iec559 && FLT_EVAL_METHOD == 0);

namespace {

// A sum hi + lo held exactly.
struct Exact
{
    double hi;
    double lo;
};

// Exact for |a| >= |b| (Dekker).
Exact fastTwoSum(double a, double b)
{
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// Exact by Veltkamp's split and Dekker's product, in plain double arithmetic, so that no
// library's fma is trusted; it needs no overflow and no underflow, hence the range below.
Exact twoProduct(double a, double b)
{
    constexpr double splitter = 134217729.0; // 2^27 + 1
    const double product = a * b;
    const double ta = splitter * a;
    const double ah = ta - (ta - a);
    const double al = a - ah;
    const double tb = splitter * b;
    const double bh = tb - (tb - b);
    const double bl = b - bh;
    return {product, ((ah * bh - product) + ah * bl + al * bh) + al * bl};
}

class Mpfr
{
public:
    explicit Mpfr(mpfr_prec_t precision) { mpfr_init2(m_value, precision); }
    ~Mpfr() { mpfr_clear(m_value); }
    Mpfr(const Mpfr &) = delete;
    Mpfr &operator=(const Mpfr &) = delete;
    mpfr_ptr get() { return m_value; }

private:
    mpfr_t m_value;
};

// Always right, and about twenty times slower than the fast path.
double hypotenuseByMpfr(double dx, double dy)
{
    Mpfr x(53);
    Mpfr y(53);
    Mpfr length(53);
    mpfr_set_d(x.get(), dx, MPFR_RNDN); // exact
    mpfr_set_d(y.get(), dy, MPFR_RNDN);
    mpfr_hypot(length.get(), x.get(), y.get(), MPFR_RNDN);
    if (!mpfr_regular_p(length.get()) || mpfr_get_exp(length.get()) > -1022) {
        return mpfr_get_d(length.get(), MPFR_RNDN); // a double already, or ±∞, NaN, 0
    }
    // Below 2^-1022 a double has fewer bits than 53, and rounding twice could miss: round
    // once to the bits a subnormal of the exact length's binade has, which the exponent
    // rounded towards zero tells (rounding to nearest may have reached the next binade).
    mpfr_hypot(length.get(), x.get(), y.get(), MPFR_RNDZ);
    Mpfr subnormal(mpfr_get_exp(length.get()) + 1074);
    mpfr_hypot(subnormal.get(), x.get(), y.get(), MPFR_RNDN);
    return mpfr_get_d(subnormal.get(), MPFR_RNDN);
}

} // namespace

double hypotenuse(double dx, double dy)
{
    constexpr double largest = 0x1p500;
    constexpr double smallest = 0x1p-400;
    const double ax = std::fabs(dx);
    const double ay = std::fabs(dy);
    if (!(ax <= largest && ay <= largest)) { // also ±∞ and NaN
        return hypotenuseByMpfr(dx, dy);
    }
    const double big = std::max(ax, ay);
    const double small = std::min(ax, ay);
    if (small == 0) {
        return big;
    }
    if (small < smallest) {
        return hypotenuseByMpfr(dx, dy);
    }
    // The square s = big² + small² exactly as four doubles, then as hi + lo to within
    // 5·2^-106 s; r the double nearest √(hi + lo) give or take an ulp; and c the correction
    // e / 2r, e the residual s - r² to within 20·2^-106 s (hi - r² rounded is exact, the two
    // within a factor of 2). Then c stands within 2^-102 √s < 2^-48 ulp(r) of the exact
    // √s - r, so it tells which double is nearest √s wherever it is farther than 2^-40 ulp(r)
    // from a midpoint between doubles: the rest, about one length in 2^38 and the exact ties,
    // goes to MPFR.
    const Exact bigSquare = twoProduct(big, big);
    const Exact smallSquare = twoProduct(small, small);
    const Exact square = fastTwoSum(bigSquare.hi, smallSquare.hi);
    const double squareLo = (square.lo + bigSquare.lo) + smallSquare.lo;
    const double r = std::sqrt(square.hi + squareLo);
    const Exact rSquare = twoProduct(r, r);
    const double residual = ((square.hi - rSquare.hi) - rSquare.lo) + squareLo;
    const double correction = residual / (2 * r);
    const auto bits = std::bit_cast<std::uint64_t>(r);
    const double ulpUp = std::bit_cast<double>(bits + 1) - r;
    const double ulpDown = r - std::bit_cast<double>(bits - 1);
    const double margin = ulpUp * 0x1p-40;
    const double upperMidpoint = ulpUp / 2;
    const double lowerMidpoint = -ulpDown / 2;
    const bool nearUpper = correction >= upperMidpoint - margin && correction <= upperMidpoint + margin;
    const bool nearLower = correction >= lowerMidpoint - margin && correction <= lowerMidpoint + margin;
    if (nearUpper || nearLower || correction > ulpUp || correction < -ulpDown) {
        return hypotenuseByMpfr(dx, dy);
    }
    if (correction > upperMidpoint) {
        return r + ulpUp;
    }
    if (correction < lowerMidpoint) {
        return r - ulpDown;
    }
    return r;
}

} // namespace trelicas
