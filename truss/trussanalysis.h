#pragma once

#include "checked.h"
#include "planetruss.h"
#include "statics.h"
#include "strandrule.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace trelicas {

// A truss solved once under 1 kg downwards at its load node: every member's length and
// force per kg (tension positive, zero-force members exactly +0), the largest |force|.
// Member forces are linear in the load, so every load and every sweep reuses it.
struct UnitStatics
{
    std::vector<double> lengths;    // cm
    std::vector<double> unitForces; // kg per kg of load downwards
    double largestUnitForce = 0;
    // Members alike in force and length need alike strands: the first of each such
    // group (in member order) and how many it stands for, for sweeps.
    std::vector<std::size_t> distinctMembers;
    std::vector<long long> alike;
};

// Solves the truss's joint equations (sparse). Refuses, naming the member where there is
// one: a member whose length is zero or not finite; a truss whose member count does not
// make it statically determinate; one that is unstable (a mechanism) and one too
// ill-conditioned to trust, told apart; a force that is not finite.
Checked<UnitStatics> solveUnitStatics(const PlaneTruss &truss);

// The same with the symbolic work of the factorization kept between calls, for moving
// nodes of one truss thousands of times (members and supports unchanged).
class StaticsSolver
{
public:
    Checked<UnitStatics> solve(const PlaneTruss &truss);

private:
    StaticsFactorization m_factorization;
};

// The load at which a bridge fails, the member that fails first and which way the load
// acted.
struct FailureLoad
{
    double load = 0;        // kg, a magnitude
    std::size_t member = 0; // index into the members
    bool upward = false;
    // Every member that fails at this load (failsTogether), `member` first, then in
    // member order.
    std::vector<std::size_t> members;
};

struct MemberAnalysis
{
    double length = 0;             // cm
    double force = 0;              // kg at the load, tension positive, +0 for a zero member
    long long strands = 0;         // by the published rule, sized for load × safety
    std::int32_t tableStrands = 0; // the table's count, where the truss has a table
};

// More strands than a student would bundle for one member; the notes name it.
inline constexpr long long mostPlausibleStrands = 1000;

// What the plausibility of a truss suggests to a student; a note, never a refusal.
struct PlausibilityNote
{
    enum class Kind {
        shortSpan,     // span under 10 cm: metres or millimetres typed for centimetres?
        longSpan,      // span over 10 m
        manyStrands,   // a member needs more than mostPlausibleStrands
        nearMechanism, // the loaded node lies almost on the line of its two members
    };
    Kind kind;
    double value = 0;       // the span (cm), the strands, or the offset from the line (cm)
    std::size_t member = 0; // for manyStrands
};

struct TrussAnalysis
{
    double load = 0;   // kg as given, negative upwards
    double safety = 1; // the published rule's strands are sized for load × safety
    std::vector<MemberAnalysis> members;
    long long strandTotal = 0;                 // by the published rule
    std::optional<long long> tableStrandTotal; // where there is a table
    // The bridge built with the published rule's strands: its failure load.
    std::optional<FailureLoad> failure;
    // The bridge built with the table's strands, by statics: the real prediction.
    std::optional<FailureLoad> tableStrandsFailure;
    std::vector<PlausibilityNote> notes;
    bool hasTable() const { return tableStrandTotal.has_value(); }
};

// Optional inputs of an analysis.
struct AnalysisOptions
{
    double safety = 1; // finite and above zero
    // A model's table counts at this load, in member order; empty for a team's truss.
    std::span<const std::int32_t> tableStrands;
};

// The truss under `load` kg at its load node (downwards when positive). Refuses, naming
// the member: a count past maximumStrands (also for load × safety), a force or failure
// load that is not finite.
Checked<TrussAnalysis> analyseTruss(const PlaneTruss &truss, double load,
                                    const StrandProperties &strand = publishedStrand,
                                    const AnalysisOptions &options = {});
// The same from statics already solved, for many loads.
Checked<TrussAnalysis> analyseTruss(const PlaneTruss &truss, const UnitStatics &unit, double load,
                                    const StrandProperties &strand = publishedStrand,
                                    const AnalysisOptions &options = {});

// Only the published rule's strand total, for sweeps and optimisers: no texts, no notes.
Checked<long long> strandTotalAt(const PlaneTruss &truss, const UnitStatics &unit, double load,
                                 const StrandProperties &strand = publishedStrand, double safety = 1);

// The published rule's strand total and its spaghetti (Σ strands × length, cm, in member
// order, as the analysis adds it), for sweeps that weigh by length.
struct StrandTotals
{
    long long strands = 0;
    double spaghetti = 0;
};
Checked<StrandTotals> strandTotalsAt(const PlaneTruss &truss, const UnitStatics &unit, double load,
                                     const StrandProperties &strand = publishedStrand, double safety = 1);

} // namespace trelicas
