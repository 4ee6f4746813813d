#include "designcheck.h"

#include "memberevaluation.h"
#include "statics.h"

#include <cmath>

namespace trelicas {

namespace {

int indexOf(const TrussGeometry &geometry, char name)
{
    for (std::size_t i = 0; i < geometry.nodes.size(); ++i) {
        if (geometry.nodes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Forces this small beside the load are statics' rounding of a zero member.
constexpr double zeroForceRatio = 1e-12;

} // namespace

long long publishedStrands(double force, double length)
{
    constexpr double tensionCapacity = 4.267; // kg per strand
    constexpr double modulus = 279056.0;      // E', kg/cm²
    constexpr double radius = 0.09;           // cm
    double strands = 0;
    if (force > 0) {
        strands = force / tensionCapacity;
    } else if (force < 0) {
        strands = std::sqrt(-force * length * length / (modulus * std::pow(radius, 4)));
    }
    return std::max(1LL, static_cast<long long>(std::ceil(strands)));
}

PlaneTruss modelTruss(const ModelEntry &model, double forca)
{
    const TrussGeometry &geometry = model.geometry;
    PlaneTruss truss;
    for (const GeometryNode &node : geometry.nodes) {
        truss.nodes.push_back({node.x, node.y});
    }
    for (const TrussMember &row : model.table.members) {
        truss.members.push_back({indexOf(geometry, row.from), indexOf(geometry, row.to)});
    }
    truss.pinned = indexOf(geometry, geometry.pinned);
    truss.roller = indexOf(geometry, geometry.roller);
    truss.loads.push_back({indexOf(geometry, geometry.loaded), 0.0, -forca});
    return truss;
}

Checked<DesignCheck> checkDesign(const ModelEntry &model, double forca)
{
    const TrussGeometry &geometry = model.geometry;
    const TrussModel &table = model.table;
    const PlaneTruss truss = modelTruss(model, forca);
    const Checked<StaticsSolution> statics = solveStatics(truss);
    if (!statics.accepted()) {
        return Rejection{statics.message()};
    }

    DesignCheck check;
    for (std::size_t i = 0; i < table.members.size(); ++i) {
        const TrussMember &row = table.members[i];
        const MemberEvaluation evaluated = evaluateMember(row, forca);
        if (!evaluated.barras) {
            return Rejection{"a member would need more than 2147483647 strands"};
        }
        const GeometryNode &a = geometry.nodes[static_cast<std::size_t>(truss.members[i].from)];
        const GeometryNode &b = geometry.nodes[static_cast<std::size_t>(truss.members[i].to)];
        MemberCheck member;
        member.row = &row;
        member.length = std::hypot(b.x - a.x, b.y - a.y);
        member.tableForce = evaluated.esforco;
        member.tableStrands = *evaluated.barras;
        member.staticsForce = statics.value().memberForces[i];
        if (std::fabs(member.staticsForce) <= zeroForceRatio * std::fabs(forca)) {
            member.staticsForce = 0;
        }
        member.checkStrands = publishedStrands(member.staticsForce, member.length);
        check.tableStrandTotal += member.tableStrands;
        check.checkStrandTotal += member.checkStrands;
        check.members.push_back(member);
    }
    return check;
}

} // namespace trelicas
