#pragma once

#include <cstdint>
#include <optional>

namespace trelicas {

// A strand's properties: tension capacity (kg), E' (kg/cm²) and radius (cm). The
// defaults are the constants of the rule published for these competitions.
struct StrandProperties
{
    double capacity = 4.267;
    double modulus = 279056.0;
    double radius = 0.09;

    // E' · r⁴ (kg·cm²): a bundle of n strands buckles over l cm under n² · E' · r⁴ / l² kg.
    constexpr double bucklingStiffness() const { return modulus * radius * radius * radius * radius; }
    friend constexpr bool operator==(const StrandProperties &, const StrandProperties &) = default;
};

inline constexpr StrandProperties publishedStrand{};

// The most strands any member may need, on every path: a count must fit a 32-bit total.
inline constexpr long long maximumStrands = 2147483647;

// The table's buckling length: the table sizes every compressed member as 27.5 cm long.
inline constexpr double tableBucklingLength = 27.5;

// The published rule's count before it is rounded up: N ÷ capacity in tension,
// √(−N·l² ÷ (E'·r⁴)) in compression, 0 for no force. Smooth in the force and the length,
// for searches that move the nodes.
double continuousStrands(double force, double length, const StrandProperties &strand = publishedStrand);

// The published rule for force N (kg, tension positive) and length l (cm): tension
// ceil(N ÷ capacity), compression ceil(√(−N·l² ÷ (E'·r⁴))); at least 1. A quotient within
// a few ulps of a whole number counts as that number. Nothing when the count would pass
// maximumStrands or is not a number.
std::optional<long long> strandsByRule(double force, double length, const StrandProperties &strand = publishedStrand);

// What n strands of `length` cm carry in the direction of `force` (kg): n × capacity in
// tension, n² · E' · r⁴ / l² in compression.
double strandCapacity(double force, long long strands, double length, const StrandProperties &strand = publishedStrand);

// How much of its strands' capacity a member's force uses: |force| ÷ strandCapacity, 1 at
// failure; 0 for a zero-force member.
double memberUtilisation(double force, long long strands, double length,
                         const StrandProperties &strand = publishedStrand);

// The load (kg, a magnitude) at which a member fails, from its force per kg of load in
// the load's direction; nothing for a zero-force member, which never governs.
std::optional<double> memberFailureLoad(double forcePerKilogram, long long strands, double length,
                                        const StrandProperties &strand = publishedStrand);

// The one zero-force rule: a member force this small beside the truss's largest is
// statics' rounding of zero.
inline constexpr double zeroForceRatio = 1e-12;
constexpr bool isZeroForce(double force, double largestForce)
{
    return (force < 0 ? -force : force) <= zeroForceRatio * largestForce;
}

// The one tie rule for failure loads: twin members fail at the same load but for
// statics' last bits, so `candidate` replaces `governing` only when clearly smaller.
constexpr bool failsClearlySooner(double candidate, double governing)
{
    return candidate < governing * (1 - 1e-9);
}

// Members that fail together: within the same relative 1e-9 of the governing load.
constexpr bool failsTogether(double candidate, double governing)
{
    const double difference = candidate - governing;
    return (difference < 0 ? -difference : difference) <= governing * 1e-9;
}

} // namespace trelicas
