#pragma once

#include "checked.h"
#include "modelcatalogue.h"
#include "strandrule.h"
#include "trussanalysis.h"

#include <cstdint>
#include <utility>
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
    // The model as any truss: statics, the published rule's strands, both bridges'
    // failure loads and the plausibility notes.
    TrussAnalysis analysis;
};

// The constants of the strand rule published for these competitions.
namespace publishedRule {
inline constexpr double tensionCapacity = publishedStrand.capacity; // kg per strand
inline constexpr double modulus = publishedStrand.modulus;          // E', kg/cm²
inline constexpr double radius = publishedStrand.radius;            // cm, of one strand
constexpr double bucklingStiffness()
{
    return publishedStrand.bucklingStiffness();
}
} // namespace publishedRule

// A model's statics under 1 kg at its loaded node, solved once.
const UnitStatics &modelUnitStatics(const ModelEntry &model);

// The two strand totals alone, for many loads: the table's and the check's, and their
// spaghetti (Σ strands × each member's own length, cm) for the weight by length.
struct DesignTotals
{
    long long tableStrandTotal = 0;
    long long checkStrandTotal = 0;
    double tableSpaghetti = 0;
    double checkSpaghetti = 0;
};
// Which count refused the totals: a member of the table's, or the check's analysis.
enum class DesignTotalsFailure {
    tableOutOfRange,
    analysis,
};
struct DesignTotalsRefusal : Rejection
{
    DesignTotalsRefusal(DesignTotalsFailure failure, Rejection rejection)
        : Rejection(std::move(rejection)), kind(failure)
    {
    }

    DesignTotalsFailure kind;
};
Checked<DesignTotals, DesignTotalsRefusal> designTotals(const ModelEntry &model, double load, double safety = 1);

// Checks a model under `load` kg (finite), the published rule's strands sized for
// load × safety. Refuses a force whose table counts would pass 2147483647, and what the
// analysis refuses.
Checked<DesignCheck> checkDesign(const ModelEntry &model, double load, double safety = 1);

} // namespace trelicas
