#pragma once

#include "checked.h"
#include "modelcatalogue.h"
#include "statics.h"

#include <cstdint>
#include <vector>

namespace trelicas {

// One member seen two ways: the table's force rule with the 27.5 cm buckling length, and
// statics on the real geometry with the member's own length in the published rule.
struct MemberCheck
{
    const TrussMember *row = nullptr;
    double length = 0;     // cm
    double tableForce = 0; // kg, the table's esforco
    std::int32_t tableStrands = 0;
    double staticsForce = 0;    // kg, tension positive
    long long checkStrands = 0; // the published rule with the member's own length
    bool differs() const { return tableStrands != checkStrands; }
    // Tension in one, compression in the other.
    bool signDiffers() const { return (tableForce > 0 && staticsForce < 0) || (tableForce < 0 && staticsForce > 0); }
};

struct DesignCheck
{
    std::vector<MemberCheck> members;
    long long tableStrandTotal = 0;
    long long checkStrandTotal = 0;
};

// The constants of the strand rule published for these competitions.
namespace publishedRule {
inline constexpr double tensionCapacity = 4.267; // kg per strand
inline constexpr double modulus = 279056.0;      // E', kg/cm²
inline constexpr double radius = 0.09;           // cm, of one strand
// E' · r⁴: a bundle of n strands buckles over l cm under n² · E' · r⁴ / l² kg.
constexpr double bucklingStiffness()
{
    return modulus * radius * radius * radius * radius;
}
} // namespace publishedRule

// The published strand rule in double precision, for force N (kg) and length l (cm):
// tension ceil(N ÷ 4.267), compression ceil(√(−N·l² ÷ (279056 × 0.09⁴))); at least 1. A
// quotient within a few ulps of a whole number counts as that number.
long long publishedStrands(double force, double length);
// The same rule for a strand of another tension capacity (kg) and E' · r⁴ (kg·cm²).
long long strandsByRule(double force, double length, double tensionCapacity, double bucklingStiffness);

// A model's member forces and reactions under 1 kg at its loaded node, solved once.
const StaticsSolution &unitStatics(const ModelEntry &model);

// A member's statics force under `forca` kg from its force under 1 kg: +0 for a zero
// member, whose unit force is only statics' rounding of 0 (not -5.55e-17).
double staticsForceAt(double unitForce, double forca);

// A model as a plane truss in centimetres under load `forca` (kg) downwards at its
// loaded node; members in table order.
PlaneTruss modelTruss(const ModelEntry &model, double forca);

// The two strand totals alone, for many loads: the table's and the check's.
struct DesignTotals
{
    long long tableStrandTotal = 0;
    long long checkStrandTotal = 0;
};
Checked<DesignTotals> designTotals(const ModelEntry &model, double forca);

// Checks a model under load `forca` (kg, finite). Refuses a force whose table counts
// would pass 2147483647.
Checked<DesignCheck> checkDesign(const ModelEntry &model, double forca);

} // namespace trelicas
