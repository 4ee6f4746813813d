#include "statics.h"

#include "length.h"
#include "trussvalidity.h"

#include <Eigen/LU>
#include <Eigen/SparseCore>
#include <Eigen/SparseLU>
#include <Eigen/SparseQR>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trelicas {

namespace {

// Below this ratio of the smallest to the largest pivot of the rank-revealing
// factorization, or of one to the estimated condition number, the equations have full
// rank but the forces would be mostly rounding.
constexpr double smallestConditionRatio = 1e-10;

// Up to this estimate of the condition number LU's answer is taken as it is; beyond it
// the rank-revealing QR decides between a mechanism, an ill-conditioned truss and one
// that is merely stiff in an odd way.
constexpr double largestPlainCondition = 1e8;

// LU's answer is taken only when its last refinement step moved it by less than this
// share of its largest value. That step is about (condition × ε)² of the answer: 10⁻¹⁶
// under the plain limit, past this only for a condition past some 10¹¹, which the
// estimate then missed; the full condition number decides.
constexpr double largestSettledCorrection = 1e-10;

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

// A double-double: a value as the unevaluated sum of two doubles, some 106 bits. Built of
// plain double operations, it gives the same bits on every platform and in every thread,
// unlike long double, whose precision the x87 control word sets (Windows starts new
// threads at 53 bits, the C runtime its main thread at 64).
struct Twofold
{
    double high = 0;
    double low = 0;
};

// a + b exactly (Knuth).
Twofold exactSum(double a, double b)
{
    const double sum = a + b;
    const double bVirtual = sum - a;
    return {sum, (a - (sum - bVirtual)) + (b - bVirtual)};
}

// a × b exactly (Dekker), by halves of 26 bits whose products are exact.
Twofold exactProduct(double a, double b)
{
    const auto halves = [](double v) {
        const double scaled = 134217729.0 * v; // 2^27 + 1
        const double high = scaled - (scaled - v);
        return Twofold{high, v - high};
    };
    const Twofold x = halves(a);
    const Twofold y = halves(b);
    const double product = a * b;
    return {product, ((x.high * y.high - product) + x.high * y.low + x.low * y.high) + x.low * y.low};
}

Twofold plus(const Twofold &a, const Twofold &b)
{
    const Twofold sum = exactSum(a.high, b.high);
    const double low = sum.low + a.low + b.low;
    return exactSum(sum.high, low);
}

struct Refined
{
    Eigen::VectorXd solution;
    double lastCorrection = 0; // the largest |change| of the last step
};

// Two steps of refinement with the residual in double-double bring the forces to within
// an ulp or so of the exact ones, whatever the ordering: a force of exactly 6.875 kg
// prints 6.88, not the 6.87 of 6.8749999999999964.
template<class Solver>
Refined refinedSolution(Solver &solver, const SparseMatrix &equations, const Eigen::VectorXd &loads)
{
    Refined refined{solver.solve(loads), std::numeric_limits<double>::infinity()};
    Eigen::VectorXd &solution = refined.solution;
    std::vector<Twofold> residual(static_cast<std::size_t>(loads.size()));
    Eigen::VectorXd rounded(loads.size());
    for (int step = 0; step < 2 && solver.info() == Eigen::Success && solution.allFinite(); ++step) {
        for (Eigen::Index i = 0; i < loads.size(); ++i) {
            residual[static_cast<std::size_t>(i)] = {loads(i), 0};
        }
        for (Eigen::Index k = 0; k < equations.outerSize(); ++k) {
            for (SparseMatrix::InnerIterator entry(equations, k); entry; ++entry) {
                Twofold &r = residual[static_cast<std::size_t>(entry.row())];
                r = plus(r, exactProduct(-entry.value(), solution(k)));
            }
        }
        for (Eigen::Index i = 0; i < rounded.size(); ++i) {
            const Twofold &r = residual[static_cast<std::size_t>(i)];
            rounded(i) = r.high + r.low;
        }
        const Eigen::VectorXd correction = solver.solve(rounded);
        refined.lastCorrection =
            correction.allFinite() ? correction.lpNorm<Eigen::Infinity>() : std::numeric_limits<double>::infinity();
        solution += correction;
    }
    return refined;
}

// Whether refinement came to rest: its last step small beside the answer.
bool settled(const Refined &refined)
{
    return refined.solution.allFinite() &&
           refined.lastCorrection <= largestSettledCorrection * refined.solution.lpNorm<Eigen::Infinity>();
}

// ‖A‖₁, the largest column sum.
double columnSumNorm(const SparseMatrix &equations)
{
    double norm = 0;
    for (Eigen::Index k = 0; k < equations.outerSize(); ++k) {
        double column = 0;
        for (SparseMatrix::InnerIterator entry(equations, k); entry; ++entry) {
            column += std::fabs(entry.value());
        }
        norm = std::max(norm, column);
    }
    return norm;
}

// A lower bound of ‖A⁻¹‖₁ as LAPACK's estimator finds it: Hager's ascent towards the
// column of A⁻¹ with the largest sum, then Higham's vector of alternating signs, a few
// solves with A and Aᵀ in all. Infinite where a solve fails. (Eigen's own estimator
// cannot take a SparseLU, whose transposed solve is not const.)
template<class Solver>
double inverseNormEstimate(Solver &solver, Eigen::Index n)
{
    constexpr double failed = std::numeric_limits<double>::infinity();
    const auto sumOf = [&solver](const Eigen::VectorXd &y) {
        return solver.info() == Eigen::Success && y.allFinite() ? y.lpNorm<1>() : failed;
    };
    Eigen::VectorXd column = solver.solve(Eigen::VectorXd::Constant(n, 1.0 / static_cast<double>(n)));
    double estimate = sumOf(column);
    Eigen::Index previous = -1;
    for (int step = 0; step < 5 && estimate < failed; ++step) {
        const Eigen::VectorXd signs = column.unaryExpr([](double v) { return v < 0 ? -1.0 : 1.0; });
        const Eigen::VectorXd gradient = solver.transpose().solve(signs);
        if (sumOf(gradient) == failed) {
            return failed;
        }
        Eigen::Index steepest = 0;
        gradient.cwiseAbs().maxCoeff(&steepest);
        if (steepest == previous) {
            break;
        }
        column = solver.solve(Eigen::VectorXd::Unit(n, steepest));
        const double sum = sumOf(column);
        if (!(sum > estimate)) {
            estimate = std::max(estimate, sum);
            break;
        }
        estimate = sum;
        previous = steepest;
    }
    Eigen::VectorXd alternating(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double size = 1 + static_cast<double>(i) / static_cast<double>(std::max<Eigen::Index>(n - 1, 1));
        alternating(i) = i % 2 ? -size : size;
    }
    return std::max(estimate, 2 * sumOf(solver.solve(alternating)) / (3 * static_cast<double>(n)));
}

// ‖A‖₁ × a lower bound of ‖A⁻¹‖₁. A lower bound can miss a bad condition, and then QR is
// not asked, but LAPACK's estimator seldom misses by more than a small factor, far
// inside the span between the plain limit and the refusal.
template<class Solver>
double conditionEstimate(Solver &solver, const SparseMatrix &equations)
{
    return columnSumNorm(equations) * inverseNormEstimate(solver, equations.rows());
}

// ‖A‖₁ ‖A⁻¹‖₁ from the inverse in full: no estimate, so it cannot miss. Each column of
// an inverse solved through LU with partial pivoting is exact for a matrix within
// rounding of A, and a matrix that near a singular one has a huge inverse, so a truss too
// ill-conditioned to trust shows a huge or a non-finite norm whatever its scale,
// orientation or order. Infinite where the inverse is not finite.
double fullCondition(const SparseMatrix &equations, const Eigen::MatrixXd &inverse)
{
    if (!inverse.allFinite()) {
        return std::numeric_limits<double>::infinity();
    }
    return columnSumNorm(equations) * inverse.cwiseAbs().colwise().sum().maxCoeff();
}

StaticsRefusal illConditioned()
{
    return StaticsRefusal{StaticsFailure::illConditioned,
                          "the truss is too ill-conditioned to trust: its joint equations are nearly singular"};
}

// The refusal of a truss whose unknowns do not match its equations, if it is one.
std::optional<StaticsRefusal> determinacyRefusal(Eigen::Index nodes, Eigen::Index members)
{
    if (nodes >= 2 && static_cast<std::size_t>(members) == membersNeeded(static_cast<std::size_t>(nodes))) {
        return std::nullopt;
    }
    return StaticsRefusal{StaticsFailure::notDeterminate,
                          "the truss is not statically determinate: " + std::to_string(members) + " members and 3 " +
                              "reactions for " + std::to_string(nodes) + " joints"};
}

// Row 2j is the x equilibrium of joint j, row 2j + 1 its y equilibrium. A member in
// tension pulls each of its joints towards the other one. Every entry is stored, zero
// or not, so that moved nodes keep the pattern the ordering was found for. Filled in
// place: Eigen's sparse matrices copy where they would move.
std::optional<StaticsRefusal> assembleJointEquations(const LoadedTruss &truss, SparseMatrix &equations)
{
    const auto nodes = static_cast<Eigen::Index>(truss.nodes.size());
    const auto members = static_cast<Eigen::Index>(truss.members.size());
    std::vector<Eigen::Triplet<double, int>> entries;
    entries.reserve(static_cast<std::size_t>(4 * members + 3));
    for (Eigen::Index k = 0; k < members; ++k) {
        const LoadedTruss::Member &m = truss.members[static_cast<std::size_t>(k)];
        const TrussPoint &a = truss.nodes[static_cast<std::size_t>(m.from)];
        const TrussPoint &b = truss.nodes[static_cast<std::size_t>(m.to)];
        const double length = lengthBetween(a, b);
        if (length == 0 || !std::isfinite(length)) {
            return StaticsRefusal{StaticsFailure::zeroLength, "the truss has a member of zero length"};
        }
        const double ux = (b.x - a.x) / length;
        const double uy = (b.y - a.y) / length;
        const auto column = static_cast<int>(k);
        entries.emplace_back(2 * m.from, column, ux);
        entries.emplace_back(2 * m.from + 1, column, uy);
        entries.emplace_back(2 * m.to, column, -ux);
        entries.emplace_back(2 * m.to + 1, column, -uy);
    }
    entries.emplace_back(2 * truss.pinned, static_cast<int>(members), 1.0);
    entries.emplace_back(2 * truss.pinned + 1, static_cast<int>(members + 1), 1.0);
    entries.emplace_back(2 * truss.roller + 1, static_cast<int>(members + 2), 1.0);
    equations.resize(2 * nodes, members + 3);
    equations.setFromTriplets(entries.begin(), entries.end());
    equations.makeCompressed();
    return std::nullopt;
}

// The right-hand side of the joint equations: each joint's loads with their signs turned.
Eigen::VectorXd jointLoads(const LoadedTruss &truss)
{
    Eigen::VectorXd loads = Eigen::VectorXd::Zero(2 * static_cast<Eigen::Index>(truss.nodes.size()));
    for (const LoadedTruss::Load &load : truss.loads) {
        loads(Eigen::Index{2} * load.node) -= load.fx;
        loads(Eigen::Index{2} * load.node + 1) -= load.fy;
    }
    return loads;
}

StaticsSolution solutionOf(const Eigen::VectorXd &solution, Eigen::Index members)
{
    StaticsSolution result;
    result.memberForces.assign(solution.data(), solution.data() + members);
    result.pinnedX = solution(members);
    result.pinnedY = solution(members + 1);
    result.rollerY = solution(members + 2);
    return result;
}

} // namespace

struct StaticsFactorization::Workspace
{
    Eigen::SparseLU<SparseMatrix, Eigen::COLAMDOrdering<int>> lu;
    Eigen::SparseQR<SparseMatrix, Eigen::COLAMDOrdering<int>> qr;
    bool luAnalysed = false;
    bool qrAnalysed = false;
    std::vector<LoadedTruss::Member> members;
    int pinned = -1;
    int roller = -1;
    std::size_t nodes = 0;
    bool analysed = false;

    // Forgets the orderings found for another pattern of members and supports.
    void adopt(const LoadedTruss &truss)
    {
        const bool samePattern =
            analysed && nodes == truss.nodes.size() && pinned == truss.pinned && roller == truss.roller &&
            members.size() == truss.members.size() &&
            std::equal(members.begin(), members.end(), truss.members.begin(),
                       [](const auto &p, const auto &q) { return p.from == q.from && p.to == q.to; });
        if (samePattern) {
            return;
        }
        members = truss.members;
        nodes = truss.nodes.size();
        pinned = truss.pinned;
        roller = truss.roller;
        analysed = true;
        luAnalysed = false;
        qrAnalysed = false;
    }

    // The estimate of the equations' condition number from their LU factors; infinite
    // where LU fails.
    double luCondition(const SparseMatrix &equations)
    {
        if (!luAnalysed) {
            lu.analyzePattern(equations);
            luAnalysed = true;
        }
        lu.factorize(equations);
        return lu.info() == Eigen::Success ? conditionEstimate(lu, equations) : std::numeric_limits<double>::infinity();
    }

    // A⁻¹ column by column: through the sparse LU factors where they exist (some 15 ms for
    // 1,000 unknowns), else through a dense LU (some 120 ms), for the equations LU
    // could not factor.
    Eigen::MatrixXd inverse(const SparseMatrix &equations)
    {
        const Eigen::MatrixXd identity = Eigen::MatrixXd::Identity(equations.rows(), equations.cols());
        if (lu.info() == Eigen::Success) {
            return lu.solve(identity);
        }
        return Eigen::PartialPivLU<Eigen::MatrixXd>(Eigen::MatrixXd(equations)).solve(identity);
    }

    // LU's refined answer, or nothing where refinement did not come to rest.
    std::optional<Eigen::VectorXd> luSolution(const SparseMatrix &equations, const Eigen::VectorXd &loads)
    {
        Refined refined = refinedSolution(lu, equations, loads);
        if (!settled(refined)) {
            return std::nullopt;
        }
        return std::move(refined.solution);
    }

    // The rank-revealing answer, or which way the equations fail. Sparse QR's pivots tell
    // a mechanism, but their spread can understate a bad condition by orders of magnitude
    // (a joint a nanometre off its members' line: pivots 1e-10 apart, condition 1e12;
    // a K-truss of 34 panels: 1 : 1.4e-3, condition 1e30), so LU's estimate, where LU had
    // one, refuses as well, and then the full condition number.
    Checked<Eigen::VectorXd, StaticsRefusal> qrSolution(const SparseMatrix &equations, const Eigen::VectorXd &loads,
                                                        double luCondition)
    {
        if (!qrAnalysed) {
            qr.analyzePattern(equations);
            qrAnalysed = true;
        }
        // The default threshold scales with the matrix: 20 (rows + columns) ε times the
        // largest column norm. A pivot below it means a column depends on the others.
        qr.factorize(equations);
        if (qr.info() != Eigen::Success || qr.rank() < equations.cols()) {
            return StaticsRefusal{StaticsFailure::mechanism,
                                  "the truss is not stable: its joint equations are singular"};
        }
        if (std::isfinite(luCondition) && luCondition * smallestConditionRatio > 1) {
            return illConditioned();
        }
        const Eigen::VectorXd pivots = qr.matrixR().diagonal().cwiseAbs();
        // Never empty (the rank is the column count); said, so that GCC 12 at -O3 for
        // mingw does not warn of the null data of an empty vector in minCoeff.
        if (pivots.size() == 0 || !(pivots.minCoeff() >= smallestConditionRatio * pivots.maxCoeff())) {
            return illConditioned();
        }
        const double full = fullCondition(equations, inverse(equations));
        if (!(full * smallestConditionRatio <= 1)) {
            return illConditioned();
        }
        Eigen::VectorXd solution = refinedSolution(qr, equations, loads).solution;
        if (qr.info() != Eigen::Success || !solution.allFinite()) {
            return illConditioned();
        }
        return solution;
    }
};

StaticsFactorization::StaticsFactorization() : m_workspace(std::make_unique<Workspace>()) {}
StaticsFactorization::~StaticsFactorization() = default;

Checked<StaticsSolution, StaticsRefusal> StaticsFactorization::solve(const LoadedTruss &truss)
{
    const auto members = static_cast<Eigen::Index>(truss.members.size());
    if (std::optional<StaticsRefusal> refused =
            determinacyRefusal(static_cast<Eigen::Index>(truss.nodes.size()), members)) {
        return *refused;
    }
    SparseMatrix equations;
    if (std::optional<StaticsRefusal> refused = assembleJointEquations(truss, equations)) {
        return *refused;
    }
    const Eigen::VectorXd loads = jointLoads(truss);
    Workspace &w = *m_workspace;
    w.adopt(truss);
    const double condition = w.luCondition(equations);
    Eigen::VectorXd solution;
    if (condition <= largestPlainCondition) {
        if (std::optional<Eigen::VectorXd> plain = w.luSolution(equations, loads)) {
            solution = std::move(*plain);
        }
    }
    if (solution.size() == 0) {
        const Checked<Eigen::VectorXd, StaticsRefusal> ranked = w.qrSolution(equations, loads, condition);
        if (!ranked.accepted()) {
            return ranked.rejection();
        }
        solution = ranked.value();
    }
    return solutionOf(solution, members);
}

Checked<StaticsSolution, StaticsRefusal> solveStatics(const LoadedTruss &truss)
{
    StaticsFactorization factorization;
    return factorization.solve(truss);
}

} // namespace trelicas
