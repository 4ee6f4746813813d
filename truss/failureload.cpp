#include "failureload.h"

#include "designcheck.h"
#include "memberevaluation.h"

#include <cmath>

namespace trelicas {

std::optional<double> memberFailureLoad(double force, long long strands, double length)
{
    return memberFailureLoad(force, strands, length, publishedRule::tensionCapacity,
                             publishedRule::bucklingStiffness());
}

std::optional<double> memberFailureLoad(double force, long long strands, double length, double tensionCapacity,
                                        double bucklingStiffness)
{
    if (force == 0) {
        return std::nullopt;
    }
    const auto n = static_cast<double>(strands);
    const double capacity = force > 0 ? n * tensionCapacity : n * n * bucklingStiffness / (length * length);
    return capacity / std::fabs(force);
}

namespace {

// Twin members fail at the same load but for statics' last bits: the first in table
// order governs unless another fails clearly sooner.
void keepSmallest(std::optional<FailurePrediction> &smallest, std::optional<double> load, const TrussMember *member)
{
    if (load && (!smallest || *load < smallest->load * (1 - 1e-9))) {
        smallest = FailurePrediction{*load, member};
    }
}

} // namespace

FailureLoads failureLoads(const ModelRun &run, double forca)
{
    const ModelEntry &model = *modelNumbered(run.modelNumber);
    const StaticsSolution &unit = unitStatics(model);
    const PlaneTruss truss = modelTruss(model, 1.0);
    // A load of either sign: the forces per kg along it.
    const double direction = std::signbit(forca) ? -1.0 : 1.0;
    constexpr double tableLength = 27.5;
    FailureLoads loads;
    for (std::size_t i = 0; i < run.members.size(); ++i) {
        const MemberResult &member = run.members[i];
        const TrussMember &row = *member.row;
        const double tableForce = esforcoOf(row.rule, direction);
        keepSmallest(loads.table, memberFailureLoad(tableForce, member.barras, tableLength), &row);
        const PlaneTruss::Node &a = truss.nodes[static_cast<std::size_t>(truss.members[i].from)];
        const PlaneTruss::Node &b = truss.nodes[static_cast<std::size_t>(truss.members[i].to)];
        const double staticsForce = staticsForceAt(unit.memberForces[i], direction);
        keepSmallest(loads.check, memberFailureLoad(staticsForce, member.barras, std::hypot(b.x - a.x, b.y - a.y)),
                     &row);
    }
    return loads;
}

} // namespace trelicas
