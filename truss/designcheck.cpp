#include "designcheck.h"

#include "memberevaluation.h"
#include "rejections.h"
#include "statics.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace trelicas {

namespace {

Rejection tooManyStrands()
{
    return refusal(translatable("DesignCheck", "a member would need more than 2147483647 strands"));
}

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
    return strandsByRule(force, length, publishedRule::tensionCapacity, publishedRule::bucklingStiffness());
}

long long strandsByRule(double force, double length, double tensionCapacity, double bucklingStiffness)
{
    double strands = 0;
    if (force > 0) {
        strands = force / tensionCapacity;
    } else if (force < 0) {
        strands = std::sqrt(-force * length * length / bucklingStiffness);
    }
    // A quotient a few ulps from a whole number is that number: statics' rounding must not
    // add a strand where the rule gives an exact count (8.534 kg of tension is 2 strands).
    const double whole = std::round(strands);
    if (std::fabs(strands - whole) <= 8 * std::numeric_limits<double>::epsilon() * whole) {
        strands = whole;
    }
    return std::max(1LL, static_cast<long long>(std::ceil(strands)));
}

double staticsForceAt(double unitForce, double forca)
{
    return std::fabs(unitForce) <= zeroForceRatio ? 0.0 : unitForce * forca + 0.0;
}

const StaticsSolution &unitStatics(const ModelEntry &model)
{
    // Member forces are linear in the load: each model is solved once, under 1 kg.
    static const std::array<StaticsSolution, modelCatalogue.size()> solutions = [] {
        std::array<StaticsSolution, modelCatalogue.size()> all;
        for (std::size_t i = 0; i < modelCatalogue.size(); ++i) {
            all[i] = solveStatics(modelTruss(modelCatalogue[i], 1.0)).value();
        }
        return all;
    }();
    return solutions[static_cast<std::size_t>(model.number - 1)];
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

namespace {

// Each member's length in cm, per model, in table order.
const std::vector<double> &memberLengths(const ModelEntry &model)
{
    static const std::array<std::vector<double>, modelCatalogue.size()> lengths = [] {
        std::array<std::vector<double>, modelCatalogue.size()> all;
        for (std::size_t m = 0; m < modelCatalogue.size(); ++m) {
            const PlaneTruss truss = modelTruss(modelCatalogue[m], 1.0);
            for (const PlaneTruss::Member &member : truss.members) {
                const PlaneTruss::Node &a = truss.nodes[static_cast<std::size_t>(member.from)];
                const PlaneTruss::Node &b = truss.nodes[static_cast<std::size_t>(member.to)];
                all[m].push_back(std::hypot(b.x - a.x, b.y - a.y));
            }
        }
        return all;
    }();
    return lengths[static_cast<std::size_t>(model.number - 1)];
}

} // namespace

Checked<DesignTotals> designTotals(const ModelEntry &model, double forca)
{
    const StaticsSolution &unit = unitStatics(model);
    const std::vector<double> &lengths = memberLengths(model);
    DesignTotals totals;
    // Members of one rule share their force and count, so each rule is worked out once.
    std::array<std::optional<MemberEvaluation>, 16> byRule;
    for (std::size_t i = 0; i < model.table.members.size(); ++i) {
        const TrussMember &row = model.table.members[i];
        std::optional<MemberEvaluation> &known = byRule[static_cast<std::size_t>(row.rule)];
        if (!known) {
            known = evaluateMember(row, forca);
        }
        const MemberEvaluation &evaluated = *known;
        if (!evaluated.barras) {
            return tooManyStrands();
        }
        const double unitForce = unit.memberForces[i];
        const double staticsForce = staticsForceAt(unitForce, forca);
        totals.tableStrandTotal += *evaluated.barras;
        totals.checkStrandTotal += publishedStrands(staticsForce, lengths[i]);
    }
    return totals;
}

Checked<DesignCheck> checkDesign(const ModelEntry &model, double forca)
{
    const TrussGeometry &geometry = model.geometry;
    const TrussModel &table = model.table;
    const PlaneTruss truss = modelTruss(model, forca);
    const StaticsSolution &unit = unitStatics(model);

    DesignCheck check;
    for (std::size_t i = 0; i < table.members.size(); ++i) {
        const TrussMember &row = table.members[i];
        const MemberEvaluation evaluated = evaluateMember(row, forca);
        if (!evaluated.barras) {
            return tooManyStrands();
        }
        const GeometryNode &a = geometry.nodes[static_cast<std::size_t>(truss.members[i].from)];
        const GeometryNode &b = geometry.nodes[static_cast<std::size_t>(truss.members[i].to)];
        MemberCheck member;
        member.row = &row;
        member.length = std::hypot(b.x - a.x, b.y - a.y);
        member.tableForce = evaluated.esforco;
        member.tableStrands = *evaluated.barras;
        // A zero member's unit force is statics' rounding of 0; it stays 0, not -5.55e-17.
        const double unitForce = unit.memberForces[i];
        member.staticsForce = staticsForceAt(unitForce, forca);
        member.checkStrands = publishedStrands(member.staticsForce, member.length);
        check.tableStrandTotal += member.tableStrands;
        check.checkStrandTotal += member.checkStrands;
        check.members.push_back(member);
    }
    return check;
}

} // namespace trelicas
