#include "statics.h"

#include <Eigen/Dense>

#include <cmath>
#include <string>

namespace trelicas {

namespace {

// Below this ratio of the smallest to the largest singular value the equations are
// taken as singular: the truss is a mechanism or nearly one.
constexpr double smallestConditionRatio = 1e-10;

} // namespace

Checked<StaticsSolution> solveStatics(const PlaneTruss &truss)
{
    const auto nodes = static_cast<Eigen::Index>(truss.nodes.size());
    const auto members = static_cast<Eigen::Index>(truss.members.size());
    const Eigen::Index unknowns = members + 3;
    if (unknowns != 2 * nodes) {
        return Rejection{"the truss is not statically determinate: " + std::to_string(members) + " members and 3 " +
                         "reactions for " + std::to_string(nodes) + " joints"};
    }

    // Row 2j is the x equilibrium of joint j, row 2j + 1 its y equilibrium. A member in
    // tension pulls each of its joints towards the other one.
    Eigen::MatrixXd equations = Eigen::MatrixXd::Zero(2 * nodes, unknowns);
    for (Eigen::Index k = 0; k < members; ++k) {
        const PlaneTruss::Member &m = truss.members[static_cast<std::size_t>(k)];
        const PlaneTruss::Node &a = truss.nodes[static_cast<std::size_t>(m.from)];
        const PlaneTruss::Node &b = truss.nodes[static_cast<std::size_t>(m.to)];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0) {
            return Rejection{"the truss has a member of zero length"};
        }
        const double ux = (b.x - a.x) / length;
        const double uy = (b.y - a.y) / length;
        equations(2 * m.from, k) += ux;
        equations(2 * m.from + 1, k) += uy;
        equations(2 * m.to, k) -= ux;
        equations(2 * m.to + 1, k) -= uy;
    }
    equations(2 * truss.pinned, members) = 1;
    equations(2 * truss.pinned + 1, members + 1) = 1;
    equations(2 * truss.roller + 1, members + 2) = 1;

    Eigen::VectorXd loads = Eigen::VectorXd::Zero(2 * nodes);
    for (const PlaneTruss::Load &load : truss.loads) {
        loads(2 * load.node) -= load.fx;
        loads(2 * load.node + 1) -= load.fy;
    }

    // Divide and conquer: the same singular values, far faster on a large truss.
    const Eigen::BDCSVD<Eigen::MatrixXd> svd(equations);
    const Eigen::VectorXd &singular = svd.singularValues();
    if (singular(0) == 0 || singular(singular.size() - 1) / singular(0) < smallestConditionRatio) {
        return Rejection{"the truss is not stable: its joint equations are singular"};
    }
    const Eigen::VectorXd solution = equations.fullPivLu().solve(loads);

    StaticsSolution result;
    result.memberForces.assign(solution.data(), solution.data() + members);
    result.pinnedX = solution(members);
    result.pinnedY = solution(members + 1);
    result.rollerY = solution(members + 2);
    return result;
}

} // namespace trelicas
