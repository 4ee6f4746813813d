#pragma once

#include "checked.h"

#include <vector>

namespace trelicas {

// A plane pin-jointed truss: nodes, two-force members between them, a pinned support
// (horizontal and vertical reaction), a roller (vertical reaction) and nodal loads.
struct PlaneTruss
{
    struct Node
    {
        double x;
        double y;
    };
    struct Member
    {
        int from;
        int to;
    };
    struct Load
    {
        int node;
        double fx;
        double fy;
    };
    std::vector<Node> nodes;
    std::vector<Member> members;
    int pinned = 0;
    int roller = 0;
    std::vector<Load> loads;
};

struct StaticsSolution
{
    std::vector<double> memberForces; // axial, tension positive, in the loads' unit
    double pinnedX = 0;
    double pinnedY = 0;
    double rollerY = 0;
};

// Solves the equilibrium of every joint (two equations a joint) for the member forces
// and the three reactions. Refuses a truss that is not stable and statically
// determinate: one whose unknowns do not match its equations, or whose equations are
// singular or ill-conditioned.
Checked<StaticsSolution> solveStatics(const PlaneTruss &truss);

} // namespace trelicas
