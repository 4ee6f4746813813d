#include "strandrule.h"

#include <cmath>
#include <limits>

namespace trelicas {

double continuousStrands(double force, double length, const StrandProperties &strand)
{
    if (force > 0) {
        return force / strand.capacity;
    }
    if (force < 0) {
        return std::sqrt(-force * length * length / strand.bucklingStiffness());
    }
    return 0;
}

std::optional<long long> strandsByRule(double force, double length, const StrandProperties &strand)
{
    const double strands = continuousStrands(force, length, strand);
    // A quotient a few ulps above a whole number is that number: statics' rounding must not
    // add a strand where the rule gives an exact count (8.534 kg of tension is 2 strands).
    // (A few ulps below, the ceiling is that number anyway.)
    double count = std::ceil(strands);
    const double whole = count - 1;
    if (whole >= 1 && strands - whole <= 8 * std::numeric_limits<double>::epsilon() * whole) {
        count = whole;
    }
    // Compared as a double before any conversion: past the limit (or NaN) is no count.
    if (!(count <= static_cast<double>(maximumStrands))) {
        return std::nullopt;
    }
    return std::max(1LL, static_cast<long long>(count));
}

double strandCapacity(double force, long long strands, double length, const StrandProperties &strand)
{
    const auto n = static_cast<double>(strands);
    return force > 0 ? n * strand.capacity : n * n * strand.bucklingStiffness() / (length * length);
}

double memberUtilisation(double force, long long strands, double length, const StrandProperties &strand)
{
    return force == 0 ? 0.0 : std::fabs(force) / strandCapacity(force, strands, length, strand);
}

std::optional<double> memberFailureLoad(double forcePerKilogram, long long strands, double length,
                                        const StrandProperties &strand)
{
    if (forcePerKilogram == 0) {
        return std::nullopt;
    }
    return strandCapacity(forcePerKilogram, strands, length, strand) / std::fabs(forcePerKilogram);
}

} // namespace trelicas
