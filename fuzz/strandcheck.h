#pragma once

#include "fuzzcommon.h"
#include "truss/trussanalysis.h"

#include <cmath>

namespace trelicas::fuzzing {

// A member's strands (sized for its force, safety 1) are the fewest that hold that force by
// the published rule, done here in doubles: n strands hold it and n − 1 do not; a
// zero-force member gets one. Nothing where the quotient lies too near a whole number for
// doubles to say.
inline void checkFewestStrands(const MemberAnalysis &m, const StrandProperties &strand)
{
    check(m.strands >= 1);
    if (m.force == 0) {
        check(m.strands == 1);
        return;
    }
    const double stiffness = strand.modulus * std::pow(strand.radius, 4);
    const double needed =
        m.force > 0 ? m.force / strand.capacity : std::sqrt(-m.force * m.length * m.length / stiffness);
    if (!(needed <= 1e15) || std::fabs(needed - std::round(needed)) <= 1e-9 * needed) {
        return;
    }
    const auto holds = [&](double n) {
        return m.force > 0 ? n * strand.capacity >= m.force : n * n * stiffness / (m.length * m.length) >= -m.force;
    };
    const auto n = static_cast<double>(m.strands);
    check(holds(n));
    check(n == 1 || !holds(n - 1));
}

// Whether member i, of `strands` strands and `forcePerKilogram` kg a kg of load (in the
// load's direction), fails at a load near or past what a double holds, counted in doubles.
inline bool failsNearlyBeyondDoubles(double forcePerKilogram, double strands, double length,
                                     const StrandProperties &strand)
{
    if (forcePerKilogram == 0) {
        return false;
    }
    const double capacity = forcePerKilogram > 0 ? strands * strand.capacity
                                                 : strands * strands * strand.bucklingStiffness() / (length * length);
    return !(capacity / std::fabs(forcePerKilogram) < 1e300);
}

} // namespace trelicas::fuzzing
