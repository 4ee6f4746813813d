#include "shapeevaluation.h"

#include "numberformat.h"
#include "strandrule.h"
#include "trussanalysis.h"

#include <algorithm>
#include <cmath>

namespace trelicas {

ShapeFrame frameOf(const TeamTruss &team)
{
    const TrussDescription &truss = team.truss;
    ShapeFrame frame;
    frame.name = truss.name;
    for (const TrussDescription::Node &node : truss.nodes) {
        frame.nodeNames.push_back(node.name);
        frame.nodes.push_back({node.x, node.y});
    }
    for (const TrussDescription::Member &member : truss.members) {
        frame.members.push_back({member.from, member.to});
    }
    frame.pin = truss.pin;
    frame.roller = truss.roller;
    frame.load = truss.load;
    return frame;
}

namespace {

void moveNodes(TrussDescription &truss, const std::vector<ShapePoint> &nodes)
{
    for (std::size_t i = 0; i < nodes.size() && i < truss.nodes.size(); ++i) {
        truss.nodes[i].x = nodes[i].x;
        truss.nodes[i].y = nodes[i].y;
    }
}

} // namespace

struct ShapeEvaluator::Solver
{
    StaticsSolver statics;
};

ShapeEvaluator::ShapeEvaluator(const TeamTruss &start, double designLoad)
    : m_truss(start), m_designLoad(designLoad), m_solver(std::make_unique<Solver>())
{
}

ShapeEvaluator::~ShapeEvaluator() = default;

ShapeEvaluation ShapeEvaluator::evaluate(const std::vector<ShapePoint> &nodes)
{
    moveNodes(m_truss.truss, nodes);
    ShapeEvaluation evaluation;
    const Checked<UnitStatics> unit = m_solver->statics.solve(m_truss.truss);
    if (!unit.accepted()) {
        return evaluation;
    }
    const StrandProperties &strand = m_truss.strand;
    const double stiffness = strand.bucklingStiffness();
    evaluation.lengths = unit.value().lengths;
    for (std::size_t i = 0; i < evaluation.lengths.size(); ++i) {
        const double length = evaluation.lengths[i];
        const double force = unit.value().unitForces[i] * m_designLoad;
        double strands = 0;
        if (force > 0) {
            strands = force / strand.capacity;
        } else if (force < 0) {
            strands = length * std::sqrt(-force / stiffness);
        }
        const std::optional<long long> whole = strandsByRule(force, length, strand);
        if (!whole) {
            return ShapeEvaluation{};
        }
        evaluation.spaghetti += std::max(1.0, strands) * length;
        evaluation.wholeSpaghetti += static_cast<double>(*whole) * length;
        evaluation.wholeStrands += *whole;
    }
    evaluation.solvable = true;
    return evaluation;
}

Checked<TeamTruss> movedTruss(const TeamTruss &start, const std::vector<ShapePoint> &nodes)
{
    TeamTruss moved = start;
    moveNodes(moved.truss, nodes);
    const Checked<UnitStatics> unit = solveUnitStatics(moved.truss);
    if (!unit.accepted()) {
        return unit.rejection();
    }
    return moved;
}

Checked<WholeShape> wholeShape(const TeamTruss &truss, double load, double safety)
{
    const Checked<TrussAnalysis> analysis = analyseTruss(truss.truss, load, truss.strand, {safety, {}});
    if (!analysis.accepted()) {
        return analysis.rejection();
    }
    WholeShape shape;
    for (std::size_t i = 0; i < analysis.value().members.size(); ++i) {
        const MemberAnalysis &member = analysis.value().members[i];
        shape.members.push_back({memberNameOf(truss.truss, i), member.length, member.force, member.strands});
        shape.spaghetti += static_cast<double>(member.strands) * member.length;
    }
    shape.strandTotal = analysis.value().strandTotal;
    if (analysis.value().failure) {
        shape.failureLoad = analysis.value().failure->load;
        shape.failingMember = analysis.value().failure->member;
    }
    return shape;
}

Checked<BuildSheet> shapeSheet(const TeamTruss &truss, double load, double safety, std::int64_t fixedWeights,
                               const std::string &decimalSeparator, SheetTranslator translate)
{
    const Checked<TrussAnalysis> analysis = analyseTruss(truss.truss, load, truss.strand, {safety, {}});
    if (!analysis.accepted()) {
        return analysis.rejection();
    }
    const SheetInputs inputs = sheetInputsOf(load, fixedWeights, decimalSeparator, translate, truss.strand);
    return buildSheetOf(truss.truss, analysis.value(), inputs);
}

} // namespace trelicas
