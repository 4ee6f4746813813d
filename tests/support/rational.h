#pragma once

#include <gmp.h>

namespace trelicas::testing {

// An exact rational that clears itself: the tests' independent arithmetic.
class Rational
{
public:
    Rational() { mpq_init(m_value); }
    explicit Rational(double value) : Rational() { mpq_set_d(m_value, value); }
    ~Rational() { mpq_clear(m_value); }
    Rational(const Rational &) = delete;
    Rational &operator=(const Rational &) = delete;
    mpq_ptr get() { return m_value; }

private:
    mpq_t m_value;
};

} // namespace trelicas::testing
