#pragma once

// Exact rational arithmetic for checking decimal reading, shared by the tests and the
// fuzz targets (header only: the fuzz build has no test libraries).
#include <gmp.h>

#include <string>

namespace trelicas::testing {

// Whether the plain decimal text ([-] digits [. digits]) lies within 2^-64 of the
// midpoint of the doubles a and b: half an extended ulp, the one place where reading in
// extended precision and then rounding to double may differ from one rounding.
inline bool nearMidpoint(const std::string &text, double a, double b)
{
    mpq_t exact, mid, other;
    mpq_inits(exact, mid, other, nullptr);
    std::string digits;
    // GMP's exponent is an unsigned long, 32 bits on Windows.
    unsigned long fraction = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.') {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            fraction += point ? 1U : 0U;
        }
    }
    mpz_set_str(mpq_numref(exact), digits.c_str(), 10);
    mpz_ui_pow_ui(mpq_denref(exact), 10, fraction);
    mpq_canonicalize(exact);
    if (!text.empty() && text[0] == '-') {
        mpq_neg(exact, exact);
    }
    mpq_set_d(mid, a);
    mpq_set_d(other, b);
    mpq_add(mid, mid, other);
    mpq_div_2exp(mid, mid, 1);
    mpq_sub(other, exact, mid);
    mpq_abs(other, other);
    mpq_abs(mid, mid);
    mpq_div_2exp(mid, mid, 64);
    const bool near = mpq_cmp(other, mid) <= 0;
    mpq_clears(exact, mid, other, nullptr);
    return near;
}

} // namespace trelicas::testing
