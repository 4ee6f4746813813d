#include "shapeoptimizer.h"

#include "length.h"
#include "numberformat.h"
#include "rejections.h"

#include <nlopt.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <set>
#include <string>
#include <utility>

namespace trelicas {

namespace {

using Nodes = std::vector<ShapePoint>;

// Restarts after the search from the start, each from the best shape so far pushed a
// fixed pseudo-random way, so that the result does not hang on the start's basin alone.
constexpr int restarts = 20;
// BOBYQA keeps about 7.5 n² numbers and takes O(n³) steps: past this the search would take
// minutes and hundreds of megabytes.
constexpr std::size_t maximumFreeCoordinates = 400;
constexpr double restartReach = 0.3; // of the move limit
// The trials of a whole search, over the member count: a few seconds for a hundred
// members, all twenty restarts for the models.
constexpr long trialMemberBudget = 500000;
// Coordinates are written to 0.01 cm: finer than a team can build, coarse enough to read.
constexpr double stepsPerCentimetre = 100;

// One search variable: a node's displacement along one axis, in units of the move limit,
// carried over to its mirror image (x reversed, y as it is) where symmetry is kept.
struct Freedom
{
    std::size_t node;
    bool alongX;
    std::optional<std::size_t> mirror;
};

double &coordinate(ShapePoint &node, bool alongX)
{
    return alongX ? node.x : node.y;
}

double coordinateOf(const ShapePoint &node, bool alongX)
{
    return alongX ? node.x : node.y;
}

double cross(const ShapePoint &o, const ShapePoint &a, const ShapePoint &b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool within(const ShapePoint &a, const ShapePoint &b, const ShapePoint &p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

int sign(double v)
{
    return (v > 0) - (v < 0);
}

// Two members that share no node meet: they cross, or one touches the other.
bool segmentsMeet(const ShapePoint &a, const ShapePoint &b, const ShapePoint &c, const ShapePoint &d)
{
    const int d1 = sign(cross(c, d, a));
    const int d2 = sign(cross(c, d, b));
    const int d3 = sign(cross(a, b, c));
    const int d4 = sign(cross(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0) {
        return true;
    }
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
           (d4 == 0 && within(a, b, d));
}

// Two members from one node lie along each other.
bool overlapAtJoint(const ShapePoint &joint, const ShapePoint &b, const ShapePoint &c)
{
    const double lb = lengthBetween(joint, b);
    const double lc = lengthBetween(joint, c);
    const double dot = (b.x - joint.x) * (c.x - joint.x) + (b.y - joint.y) * (c.y - joint.y);
    return std::fabs(cross(joint, b, c)) <= 1e-9 * lb * lc && dot > 0;
}

// The shape rules a trial must keep, measured as how far it breaks them (0: kept).
class ShapeRules
{
public:
    explicit ShapeRules(const ShapeFrame &start) : m_members(start.members)
    {
        for (const ShapeBar &m : m_members) {
            m_shortest.push_back(std::min(minimumMemberLength, lengthOf(start.nodes, m)) * (1 - 1e-12));
        }
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            for (std::size_t j = i + 1; j < m_members.size(); ++j) {
                if (meet(start.nodes, i, j)) {
                    m_startCrossings.insert({i, j});
                }
            }
        }
    }

    double violation(const Nodes &nodes) const
    {
        double broken = 0;
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            const double length = lengthOf(nodes, m_members[i]);
            if (length < m_shortest[i]) {
                broken += (m_shortest[i] - length) / m_shortest[i];
            }
        }
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            for (std::size_t j = i + 1; j < m_members.size(); ++j) {
                if (meet(nodes, i, j) && !m_startCrossings.count({i, j})) {
                    broken += 1;
                }
            }
        }
        return broken;
    }

private:
    static double lengthOf(const Nodes &nodes, const ShapeBar &m)
    {
        const ShapePoint &a = nodes[static_cast<std::size_t>(m.from)];
        const ShapePoint &b = nodes[static_cast<std::size_t>(m.to)];
        return lengthBetween(a, b);
    }

    bool meet(const Nodes &nodes, std::size_t i, std::size_t j) const
    {
        const ShapeBar &p = m_members[i];
        const ShapeBar &q = m_members[j];
        const auto at = [&](int k) -> const ShapePoint & {
            return nodes[static_cast<std::size_t>(k)];
        };
        if (p.from == q.from) {
            return overlapAtJoint(at(p.from), at(p.to), at(q.to));
        }
        if (p.from == q.to) {
            return overlapAtJoint(at(p.from), at(p.to), at(q.from));
        }
        if (p.to == q.from) {
            return overlapAtJoint(at(p.to), at(p.from), at(q.to));
        }
        if (p.to == q.to) {
            return overlapAtJoint(at(p.to), at(p.from), at(q.from));
        }
        return segmentsMeet(at(p.from), at(p.to), at(q.from), at(q.to));
    }

    std::vector<ShapeBar> m_members;
    std::vector<double> m_shortest;
    std::set<std::pair<std::size_t, std::size_t>> m_startCrossings;
};

// splitmix64: the same numbers on every platform, unlike the standard distributions.
class Pseudorandom
{
public:
    double nextSigned()
    {
        m_state += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53 * 2 - 1;
    }

private:
    std::uint64_t m_state = 27;
};

class Search
{
public:
    Search(const TeamTruss &start, const ShapeOptions &options, std::vector<Freedom> freedoms, double limit)
        : m_start(frameOf(start)), m_options(options), m_freedoms(std::move(freedoms)), m_limit(limit),
          m_rules(m_start), m_evaluator(start, options.load * options.safety)
    {
        const ShapeEvaluation first = m_evaluator.evaluate(m_start.nodes);
        m_penalty = 10 * std::max(1.0, first.spaghetti);
    }

    std::size_t dimension() const { return m_freedoms.size(); }
    long evaluations() const { return m_evaluations; }
    bool stopped() const { return m_stopped; }

    Nodes nodesAt(const std::vector<double> &u) const
    {
        Nodes nodes = m_start.nodes;
        for (std::size_t k = 0; k < m_freedoms.size(); ++k) {
            const Freedom &f = m_freedoms[k];
            const double shift = u[k] * m_limit;
            coordinate(nodes[f.node], f.alongX) += shift;
            if (f.mirror) {
                coordinate(nodes[*f.mirror], f.alongX) += f.alongX ? -shift : shift;
            }
        }
        return nodes;
    }

    // The shape to 0.01 cm where that keeps it in its box; the fixed nodes as they were.
    Nodes rounded(const Nodes &nodes) const
    {
        Nodes result = nodes;
        const auto round = [&](std::size_t node, bool alongX, double target) {
            const double start = coordinateOf(m_start.nodes[node], alongX);
            double &value = coordinate(result[node], alongX);
            // Divided last, so the double is the nearest to the decimal and prints as it.
            const double stepped = std::round(target * stepsPerCentimetre) / stepsPerCentimetre;
            if (std::fabs(stepped - start) <= m_limit) {
                value = stepped;
            }
        };
        for (const Freedom &f : m_freedoms) {
            round(f.node, f.alongX, coordinate(result[f.node], f.alongX));
            if (f.mirror) {
                // From its node's rounded place, not its own: rounded on its own, a shift
                // half-way between two steps goes away from zero on both sides, and the
                // shape is no longer its own mirror image.
                const double mine = coordinate(result[f.node], f.alongX);
                const double axis2 =
                    coordinateOf(m_start.nodes[f.node], true) + coordinateOf(m_start.nodes[*f.mirror], true);
                round(*f.mirror, f.alongX, f.alongX ? axis2 - mine : mine);
            }
        }
        return result;
    }

    bool keepsTheRules(const Nodes &nodes) const { return m_rules.violation(nodes) == 0; }

    // One local search from `from` of at most `trials` trial shapes; the best shape it tried.
    std::vector<double> runFrom(const std::vector<double> &from, double step, long trials)
    {
        const auto n = static_cast<unsigned>(m_freedoms.size());
        // BOBYQA models the objective by quadratics and needs two variables or more.
        nlopt::opt opt(n >= 2 ? nlopt::LN_BOBYQA : nlopt::LN_COBYLA, n);
        opt.set_lower_bounds(std::vector<double>(n, -1.0));
        opt.set_upper_bounds(std::vector<double>(n, 1.0));
        opt.set_min_objective(&Search::objective, this);
        opt.set_initial_step(step);
        opt.set_xtol_abs(1e-6);
        opt.set_ftol_rel(1e-10);
        opt.set_maxeval(static_cast<int>(std::min<long>(40L * static_cast<long>(n + 2), std::max(trials, 1L))));
        m_opt = &opt;
        m_runBest = from;
        m_runBestValue = value(from.data());
        std::vector<double> x = from;
        double reached = 0;
        try {
            opt.optimize(x, reached);
        } catch (const std::exception &) {
            // A stop, or NLopt's rounding limit: the best shape tried stands either way.
        }
        m_opt = nullptr;
        return m_runBest;
    }

    double lastRunValue() const { return m_runBestValue; }
    const std::vector<double> &lightestByWholeCounts() const { return m_wholeBest; }
    bool feasible(const std::vector<double> &u) { return value(u.data()) < m_penalty; }

private:
    static double objective(unsigned, const double *u, double *, void *data)
    {
        return static_cast<Search *>(data)->value(u);
    }

    double value(const double *u)
    {
        ++m_evaluations;
        if (m_options.stopRequested && !m_stopped && m_options.stopRequested()) {
            m_stopped = true;
        }
        if (m_stopped && m_opt) {
            m_opt->force_stop();
        }
        const std::vector<double> at(u, u + m_freedoms.size());
        const Nodes nodes = nodesAt(at);
        double broken = m_rules.violation(nodes);
        if (broken == 0) {
            const ShapeEvaluation trial = m_evaluator.evaluate(nodes);
            if (trial.solvable) {
                if (trial.spaghetti < m_runBestValue) {
                    m_runBestValue = trial.spaghetti;
                    m_runBest = at;
                }
                // Whole counts jump where the continuous ones do not, so the lightest
                // trial by whole counts is a candidate of its own.
                if (m_wholeBest.empty() || trial.wholeSpaghetti < m_wholeBestSpaghetti ||
                    (trial.wholeSpaghetti == m_wholeBestSpaghetti && trial.wholeStrands < m_wholeBestStrands)) {
                    m_wholeBest = at;
                    m_wholeBestSpaghetti = trial.wholeSpaghetti;
                    m_wholeBestStrands = trial.wholeStrands;
                }
                return trial.spaghetti;
            }
            broken = 1;
        }
        // Outside the rules the value climbs with how far they are broken, above any
        // shape inside them, so the search turns back.
        return m_penalty * (1 + broken);
    }

    ShapeFrame m_start;
    const ShapeOptions &m_options;
    std::vector<Freedom> m_freedoms;
    double m_limit;
    ShapeRules m_rules;
    ShapeEvaluator m_evaluator;
    double m_penalty = 0;
    long m_evaluations = 0;
    bool m_stopped = false;
    nlopt::opt *m_opt = nullptr;
    std::vector<double> m_runBest;
    double m_runBestValue = 0;
    std::vector<double> m_wholeBest;
    double m_wholeBestSpaghetti = 0;
    long long m_wholeBestStrands = 0;
};

double heightOf(const Nodes &nodes)
{
    const auto [low, high] =
        std::minmax_element(nodes.begin(), nodes.end(), [](const auto &a, const auto &b) { return a.y < b.y; });
    return high->y - low->y;
}

// Lighter by whole counts; within rounding, fewer strands.
bool lighter(const WholeShape &a, const WholeShape &b)
{
    const double margin = 1e-9 * std::max(a.spaghetti, b.spaghetti);
    if (a.spaghetti < b.spaghetti - margin) {
        return true;
    }
    return a.spaghetti <= b.spaghetti + margin && a.strandTotal < b.strandTotal;
}

// The larger of the truss's width and height.
double sizeOf(const Nodes &nodes)
{
    const auto [left, right] = std::minmax_element(nodes.begin(), nodes.end(),
                                                   [](const ShapePoint &a, const ShapePoint &b) { return a.x < b.x; });
    return std::max(right->x - left->x, heightOf(nodes));
}

// The move limit asked for, or by default half the truss's height.
Checked<double> moveLimitOf(const Nodes &nodes, const ShapeOptions &options)
{
    const double limit = options.moveLimit ? *options.moveLimit : heightOf(nodes) / 2;
    if (!(limit > 0) || !std::isfinite(limit)) {
        return options.moveLimit
                   ? refusal(translatable("ShapeOptimizer", "the move limit must be a number of cm above 0"))
                   : refusal(
                         translatable("ShapeOptimizer", "the truss has no height, so it has no default move limit"));
    }
    const double largest = largestMoveLimitInTrussSizes * sizeOf(nodes);
    if (limit > largest) {
        return refusal(
            translatable("ShapeOptimizer", "the move limit of %1 cm is over ten times the truss's size; at most %2 cm"),
            {formatGeneral(limit, "."), formatGeneral(largest, ".")});
    }
    return limit;
}

std::optional<Rejection> designLoadRefusal(const ShapeOptions &options)
{
    // A design load too large for a double is the analysis's to refuse, as for any load.
    const double designLoad = std::abs(options.load * options.safety);
    if (designLoad < smallestDesignLoad) {
        return refusal(translatable("ShapeOptimizer",
                                    "the load times the safety factor is %1 kg; the search needs at least 0.01 kg"),
                       {formatGeneral(designLoad, ".")});
    }
    return std::nullopt;
}

std::vector<bool> heldNodes(const ShapeFrame &frame, const std::vector<std::size_t> &fixed)
{
    std::vector<bool> held(frame.nodes.size(), false);
    held[static_cast<std::size_t>(frame.pin)] = true;
    held[static_cast<std::size_t>(frame.roller)] = true;
    held[static_cast<std::size_t>(frame.load)] = true;
    for (std::size_t node : fixed) {
        held.at(node) = true;
    }
    return held;
}

std::vector<Freedom> freedomsOf(const std::vector<bool> &held, const std::optional<std::vector<std::size_t>> &mirror)
{
    std::vector<Freedom> freedoms;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i]) {
            continue;
        }
        if (!mirror) {
            freedoms.push_back({i, true, std::nullopt});
            freedoms.push_back({i, false, std::nullopt});
        } else if ((*mirror)[i] == i) {
            freedoms.push_back({i, false, std::nullopt}); // on the axis: up and down only
        } else if ((*mirror)[i] > i) {
            freedoms.push_back({i, true, (*mirror)[i]});
            freedoms.push_back({i, false, (*mirror)[i]});
        }
    }
    return freedoms;
}

std::optional<Rejection> freedomsRefusal(std::size_t freedoms)
{
    if (freedoms > maximumFreeCoordinates) {
        return refusal(translatable("ShapeOptimizer",
                                    "the search moves at most %1 coordinates and this truss has %2 free; hold some "
                                    "nodes in place"),
                       {std::to_string(maximumFreeCoordinates), std::to_string(freedoms)});
    }
    if (freedoms == 0) {
        return refusal(translatable(
            "ShapeOptimizer", "no node is free to move: every node is the pin, the roller, the load node or fixed"));
    }
    return std::nullopt;
}

// Where a restart begins: the best shape so far pushed a pseudo-random way, the push
// halved towards it until the pushed shape keeps the rules; none if it never does.
std::optional<std::vector<double>> restartFrom(Search &search, const std::vector<double> &best,
                                               Pseudorandom &pseudorandom)
{
    const std::size_t n = search.dimension();
    std::vector<double> push(n);
    for (double &p : push) {
        p = restartReach * pseudorandom.nextSigned();
    }
    std::vector<double> from(n);
    for (int halving = 0; halving < 6; ++halving) {
        for (std::size_t k = 0; k < n; ++k) {
            from[k] = std::clamp(best[k] + push[k], -1.0, 1.0);
            push[k] /= 2;
        }
        if (search.feasible(from)) {
            return from;
        }
    }
    return std::nullopt;
}

// The shapes worth rounding: the best of the search from the start and of each restart,
// then the lightest trial by whole counts; and the best of them on continuous counts.
struct SearchedShapes
{
    std::vector<std::vector<double>> found;
    std::vector<double> best;
};

SearchedShapes searchedShapes(Search &search, long budget)
{
    SearchedShapes shapes;
    shapes.best = search.runFrom(std::vector<double>(search.dimension(), 0.0), 0.25, budget);
    double bestValue = search.lastRunValue();
    shapes.found.push_back(shapes.best);
    Pseudorandom pseudorandom;
    for (int r = 0; r < restarts && !search.stopped() && search.evaluations() < budget; ++r) {
        const std::optional<std::vector<double>> from = restartFrom(search, shapes.best, pseudorandom);
        if (!from) {
            continue;
        }
        shapes.found.push_back(search.runFrom(*from, 0.1, budget - search.evaluations()));
        if (search.lastRunValue() < bestValue) {
            shapes.best = shapes.found.back();
            bestValue = search.lastRunValue();
        }
    }
    if (!search.lightestByWholeCounts().empty()) {
        shapes.found.push_back(search.lightestByWholeCounts());
    }
    return shapes;
}

// Each shape found to 0.01 cm where that keeps the rules, as it is otherwise; the
// lightest by whole counts replaces the result's truss where it is lighter.
void keepLightest(ShapeResult &result, const TeamTruss &start, const ShapeOptions &options, const Search &search,
                  const std::vector<std::vector<double>> &found)
{
    for (const std::vector<double> &u : found) {
        Nodes shape = search.rounded(search.nodesAt(u));
        if (!search.keepsTheRules(shape)) {
            shape = search.nodesAt(u);
        }
        const Checked<TeamTruss> moved = movedTruss(start, shape);
        if (!moved.accepted() || !search.keepsTheRules(shape)) {
            continue;
        }
        const Checked<WholeShape> whole = wholeShape(moved.value(), options.load, options.safety);
        if (whole.accepted() && lighter(whole.value(), result.after)) {
            result.truss = moved.value();
            result.after = whole.value();
        }
    }
}

} // namespace

std::optional<std::vector<std::size_t>> mirrorNodes(const TeamTruss &team)
{
    const ShapeFrame truss = frameOf(team);
    const Nodes &nodes = truss.nodes;
    const auto [left, right] =
        std::minmax_element(nodes.begin(), nodes.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    const double axis2 = left->x + right->x;
    const double tolerance = 1e-6 * std::max(1.0, right->x - left->x);
    std::vector<std::size_t> mirror(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const ShapePoint &n) {
            return std::fabs(n.x - (axis2 - nodes[i].x)) <= tolerance && std::fabs(n.y - nodes[i].y) <= tolerance;
        });
        if (found == nodes.end()) {
            return std::nullopt;
        }
        mirror[i] = static_cast<std::size_t>(found - nodes.begin());
    }
    std::set<std::pair<std::size_t, std::size_t>> members;
    for (const ShapeBar &m : truss.members) {
        const auto a = static_cast<std::size_t>(m.from);
        const auto b = static_cast<std::size_t>(m.to);
        members.insert({std::min(a, b), std::max(a, b)});
    }
    for (const auto &[a, b] : members) {
        if (!members.count({std::min(mirror[a], mirror[b]), std::max(mirror[a], mirror[b])})) {
            return std::nullopt;
        }
    }
    const auto pin = static_cast<std::size_t>(truss.pin);
    const auto roller = static_cast<std::size_t>(truss.roller);
    const auto load = static_cast<std::size_t>(truss.load);
    const bool supportsMirrored =
        (mirror[pin] == roller && mirror[roller] == pin) || (mirror[pin] == pin && mirror[roller] == roller);
    if (mirror[load] != load || !supportsMirrored) {
        return std::nullopt;
    }
    return mirror;
}

Checked<ShapeResult> optimizeShape(const TeamTruss &start, const ShapeOptions &options)
{
    const ShapeFrame frame = frameOf(start);
    if (std::optional<Rejection> refused = designLoadRefusal(options)) {
        return *refused;
    }
    const Checked<double> limit = moveLimitOf(frame.nodes, options);
    if (!limit.accepted()) {
        return limit.rejection();
    }
    std::vector<bool> held = heldNodes(frame, options.fixed);
    const std::optional<std::vector<std::size_t>> mirror =
        options.keepSymmetry ? mirrorNodes(start) : std::optional<std::vector<std::size_t>>();
    if (mirror) {
        // A node stays where it is when its mirror image does.
        for (std::size_t i = 0; i < held.size(); ++i) {
            held[i] = held[i] || held[(*mirror)[i]];
        }
    }
    std::vector<Freedom> freedoms = freedomsOf(held, mirror);
    if (std::optional<Rejection> refused = freedomsRefusal(freedoms.size())) {
        return *refused;
    }
    const Checked<WholeShape> before = wholeShape(start, options.load, options.safety);
    if (!before.accepted()) {
        return before.rejection();
    }

    Search search(start, options, std::move(freedoms), limit.value());
    const long budget = trialMemberBudget / static_cast<long>(std::max<std::size_t>(1, frame.members.size()));
    const SearchedShapes shapes = searchedShapes(search, budget);
    ShapeResult result{start, {}, before.value(), before.value(), limit.value(), mirror.has_value(), search.stopped(),
                       0};
    keepLightest(result, start, options, search, shapes.found);
    result.continuousOptimum = search.nodesAt(shapes.best);
    result.evaluations = search.evaluations();
    return result;
}

} // namespace trelicas
