#include "shapeevaluation.h"

#include "designcheck.h"
#include "numberformat.h"

#include <Eigen/SparseCore>
#include <Eigen/SparseLU>

#include <algorithm>
#include <cmath>

namespace trelicas {

// The joint equations as statics writes them: row 2j the x equilibrium of joint j, row
// 2j + 1 its y equilibrium; one column a member, then the three reactions.
struct ShapeEvaluator::Solver
{
    Eigen::SparseMatrix<double> equations;
    std::vector<Eigen::Triplet<double>> entries;
    Eigen::VectorXd loads;
    Eigen::SparseLU<Eigen::SparseMatrix<double>> lu;
    bool analysed = false;
};

ShapeFrame frameOf(const TeamTruss &truss)
{
    ShapeFrame frame;
    frame.name = truss.name;
    frame.nodeNames = truss.nodeNames;
    for (const PlaneTruss::Node &node : truss.truss.nodes) {
        frame.nodes.push_back({node.x, node.y});
    }
    for (const PlaneTruss::Member &member : truss.truss.members) {
        frame.members.push_back({member.from, member.to});
    }
    frame.pin = truss.truss.pinned;
    frame.roller = truss.truss.roller;
    frame.load = truss.truss.loads.at(0).node;
    return frame;
}

ShapeEvaluator::ShapeEvaluator(const TeamTruss &start, double designLoad)
    : m_frame(frameOf(start)), m_strand(start.strand), m_designLoad(designLoad), m_solver(std::make_unique<Solver>())
{
    const auto size = static_cast<Eigen::Index>(2 * m_frame.nodes.size());
    m_solver->equations.resize(size, static_cast<Eigen::Index>(m_frame.members.size() + 3));
    // 1 kg downwards at the load node.
    m_solver->loads = Eigen::VectorXd::Zero(size);
    m_solver->loads(2 * m_frame.load + 1) = 1;
}

ShapeEvaluator::~ShapeEvaluator() = default;

ShapeEvaluation ShapeEvaluator::evaluate(const std::vector<ShapePoint> &nodes)
{
    const ShapeFrame &truss = m_frame;
    ShapeEvaluation evaluation;
    const std::size_t count = truss.members.size();
    if (2 * nodes.size() != count + 3) {
        return evaluation;
    }
    std::vector<Eigen::Triplet<double>> &entries = m_solver->entries;
    entries.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const ShapeBar &m = truss.members[k];
        const ShapePoint &a = nodes[static_cast<std::size_t>(m.from)];
        const ShapePoint &b = nodes[static_cast<std::size_t>(m.to)];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0) {
            return evaluation;
        }
        evaluation.lengths.push_back(length);
        const auto column = static_cast<int>(k);
        const double ux = (b.x - a.x) / length;
        const double uy = (b.y - a.y) / length;
        entries.emplace_back(2 * m.from, column, ux);
        entries.emplace_back(2 * m.from + 1, column, uy);
        entries.emplace_back(2 * m.to, column, -ux);
        entries.emplace_back(2 * m.to + 1, column, -uy);
    }
    const auto members = static_cast<int>(count);
    entries.emplace_back(2 * truss.pin, members, 1.0);
    entries.emplace_back(2 * truss.pin + 1, members + 1, 1.0);
    entries.emplace_back(2 * truss.roller + 1, members + 2, 1.0);
    // The same entries in the same order every time: the same pattern, analysed once.
    m_solver->equations.setFromTriplets(entries.begin(), entries.end());
    if (!m_solver->analysed) {
        m_solver->lu.analyzePattern(m_solver->equations);
        m_solver->analysed = true;
    }
    m_solver->lu.factorize(m_solver->equations);
    if (m_solver->lu.info() != Eigen::Success) {
        return evaluation;
    }
    const Eigen::VectorXd solution = m_solver->lu.solve(m_solver->loads);
    if (m_solver->lu.info() != Eigen::Success || !solution.allFinite()) {
        return evaluation;
    }
    double largest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        largest = std::max(largest, std::fabs(solution(static_cast<Eigen::Index>(i))));
    }
    const double stiffness = m_strand.modulus * std::pow(m_strand.radius, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const double unit = solution(static_cast<Eigen::Index>(i));
        // The same zero-member rule as the analysis: statics' rounding of 0 is 0.
        const double force = std::fabs(unit) <= 1e-12 * largest ? 0.0 : unit * m_designLoad;
        const double length = evaluation.lengths[i];
        double strands = 0;
        if (force > 0) {
            strands = force / m_strand.capacity;
        } else if (force < 0) {
            strands = length * std::sqrt(-force / stiffness);
        }
        evaluation.spaghetti += std::max(1.0, strands) * length;
        const long long whole = strandsByRule(force, length, m_strand.capacity, stiffness);
        evaluation.wholeSpaghetti += static_cast<double>(whole) * length;
        evaluation.wholeStrands += whole;
    }
    evaluation.solvable = true;
    return evaluation;
}

Checked<TeamTruss> movedTruss(const TeamTruss &start, const std::vector<ShapePoint> &nodes)
{
    TeamTruss moved = start;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        moved.truss.nodes.at(i) = {nodes[i].x, nodes[i].y};
    }
    const Checked<StaticsSolution> unit = solveStatics(moved.truss);
    if (!unit.accepted()) {
        return unit.rejection();
    }
    moved.unit = unit.value();
    return moved;
}

Checked<WholeShape> wholeShape(const TeamTruss &truss, double designLoad)
{
    const Checked<TeamAnalysis> analysis = analyseTeamTruss(truss, designLoad);
    if (!analysis.accepted()) {
        return analysis.rejection();
    }
    WholeShape shape;
    for (const TeamMember &member : analysis.value().members) {
        shape.members.push_back({member.name, member.length, member.force, member.strands});
        shape.spaghetti += static_cast<double>(member.strands) * member.length;
    }
    shape.strandTotal = analysis.value().strandTotal;
    shape.failureLoad = analysis.value().failureLoad;
    shape.failingMember = analysis.value().failingMember;
    return shape;
}

Checked<BuildSheet> shapeSheet(const TeamTruss &truss, double designLoad, const std::string &decimalSeparator)
{
    const Checked<TeamAnalysis> analysis = analyseTeamTruss(truss, designLoad);
    if (!analysis.accepted()) {
        return analysis.rejection();
    }
    return buildSheetOf(truss, analysis.value(), formatGeneral(designLoad, decimalSeparator), decimalSeparator);
}

} // namespace trelicas
