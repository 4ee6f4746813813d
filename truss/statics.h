#pragma once

#include "checked.h"
#include "planetruss.h"

#include <memory>
#include <string>
#include <vector>

namespace trelicas {

// What the statics solve: a plane truss's nodes where they stand, its members, a pinned
// support (horizontal and vertical reaction), a roller (vertical reaction) and loads in any
// direction at any nodes.
struct LoadedTruss
{
    using Member = PlaneTruss::Member;
    struct Load
    {
        int node;
        double fx;
        double fy;
    };
    std::vector<TrussPoint> nodes;
    std::vector<Member> members;
    int pinned = 0;
    int roller = 0;
    std::vector<Load> loads;
};

// Why the statics refuse a truss.
enum class StaticsFailure {
    notDeterminate, // its unknowns do not match its equations
    zeroLength,     // a member's nodes stand at the same place, or it cannot be measured
    mechanism,      // its equations are singular: some part can move
    illConditioned, // its equations are so nearly singular that its forces cannot be trusted
};

struct StaticsRefusal : Rejection
{
    StaticsRefusal(StaticsFailure failure, std::string text) : Rejection(std::move(text)), kind(failure) {}

    StaticsFailure kind;
};

struct StaticsSolution
{
    std::vector<double> memberForces; // axial, tension positive, in the loads' unit
    double pinnedX = 0;
    double pinnedY = 0;
    double rollerY = 0;
};

// Solves the equilibrium of every joint (two equations a joint, assembled sparse) for the
// member forces and the three reactions. Refuses a truss that is not stable and
// statically determinate: one whose unknowns do not match its equations, one whose
// equations are singular (a mechanism), and, told apart, one whose equations are so
// ill-conditioned that the forces could not be trusted: a condition number past 10¹⁰,
// computed in full wherever LU's estimate and refinement do not clear the truss, so the
// same whatever the truss's scale, orientation or order.
Checked<StaticsSolution, StaticsRefusal> solveStatics(const LoadedTruss &truss);

// The same, keeping the ordering found for one truss's pattern of members and supports,
// so that solving it again with moved nodes skips that work.
class StaticsFactorization
{
public:
    StaticsFactorization();
    ~StaticsFactorization();
    StaticsFactorization(const StaticsFactorization &) = delete;
    StaticsFactorization &operator=(const StaticsFactorization &) = delete;

    Checked<StaticsSolution, StaticsRefusal> solve(const LoadedTruss &truss);

private:
    struct Workspace;
    std::unique_ptr<Workspace> m_workspace;
};

} // namespace trelicas
