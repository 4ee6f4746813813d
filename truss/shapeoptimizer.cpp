#include "shapeoptimizer.h"

#include "length.h"
#include "numberformat.h"
#include "rejections.h"

#include <nlopt.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace trelicas {

namespace {

using Nodes = std::vector<TrussPoint>;
using Grid = std::vector<long long>; // free coordinates in steps of 0.01 cm

// BOBYQA keeps about 7.5 n² numbers and takes O(n³) steps: past this the search would take
// minutes and hundreds of megabytes.
constexpr std::size_t maximumFreeCoordinates = 400;
// The trials of a round of the search, over the member count, and at most so many a
// free coordinate: a few coordinates need few.
constexpr long trialMemberBudget = 500000;
constexpr long trialCoordinateBudget = 20000;
// Coordinates are written to 0.01 cm: finer than a team can build, coarse enough to read.
constexpr double stepsPerCentimetre = 100;
// The load a strongest shape holds is given to 0.01 kg.
constexpr double loadSteps = 100;
// The polish may pass the budget to finish, but not by more than this many times it.
constexpr long polishOverrun = 10;
// The local searches of a round, besides the one from the start.
constexpr int startsPerRound = 8;
// A kick's result within this fraction of the current shape becomes the current shape.
constexpr double kickAcceptance = 3e-4;
// Rounds at effort 1: about a second for the models, and within 0.5 % of what eight
// times as many find on the trusses of bench/shape_search_bench.
constexpr int roundsPerEffort = 3;

// One search variable: a node's displacement along one axis, carried over to its mirror
// image (x reversed, y as it is) where symmetry is kept.
struct Freedom
{
    std::size_t node;
    bool alongX;
    std::optional<std::size_t> mirror;
};

double &coordinate(TrussPoint &node, bool alongX)
{
    return alongX ? node.x : node.y;
}

double coordinateOf(const TrussPoint &node, bool alongX)
{
    return alongX ? node.x : node.y;
}

// splitmix64: the same numbers on every platform, unlike the standard distributions.
class Pseudorandom
{
public:
    std::uint64_t next()
    {
        m_state += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    double nextSigned() { return static_cast<double>(next() >> 11) * 0x1.0p-53 * 2 - 1; }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t m_state = 27;
};

// The points of a Halton sequence in [−1, 1]ⁿ: spread evenly over the box at any count.
class Halton
{
public:
    explicit Halton(std::size_t dimension)
    {
        for (long candidate = 2; m_bases.size() < dimension; ++candidate) {
            if (std::none_of(m_bases.begin(), m_bases.end(), [&](long p) { return candidate % p == 0; })) {
                m_bases.push_back(candidate);
            }
        }
    }

    std::vector<double> point(long index) const
    {
        std::vector<double> u;
        for (const long base : m_bases) {
            double fraction = 1;
            double value = 0;
            for (long i = index; i > 0; i /= base) {
                fraction /= static_cast<double>(base);
                value += fraction * static_cast<double>(i % base);
            }
            u.push_back(2 * value - 1);
        }
        return u;
    }

private:
    std::vector<long> m_bases;
};

// How good a shape is by whole counts, smaller first: the spaghetti then the strands for
// the lightest; the load held (negated) then the spaghetti for the strongest.
struct Score
{
    double primary = std::numeric_limits<double>::infinity();
    double secondary = std::numeric_limits<double>::infinity();
    bool valid() const { return std::isfinite(primary); }
};

// Better by the first measure; within rounding, by the second.
bool better(const Score &a, const Score &b)
{
    if (!a.valid()) {
        return false;
    }
    if (!b.valid()) {
        return true;
    }
    const double margin = 1e-9 * std::max(std::fabs(a.primary), std::fabs(b.primary));
    if (a.primary < b.primary - margin) {
        return true;
    }
    return a.primary <= b.primary + margin && a.secondary < b.secondary;
}

// What the search minimises, on continuous counts for the local searches and on whole
// counts for the polish and the result.
class Goal
{
public:
    Goal(const ShapeOptions &options, std::size_t joints, const StrandProperties &strand) : m_strand(strand)
    {
        if (options.maxWeight) {
            m_spaghettiWithin = spaghettiWithin(*options.maxWeight - options.fixedWeights, joints, options.stock);
        }
    }

    bool strongest() const { return m_spaghettiWithin.has_value(); }
    // The weight leaves no room for any spaghetti.
    bool beyondReach() const { return m_spaghettiWithin && *m_spaghettiWithin < 0; }

    std::optional<double> smooth(const ShapeEvaluation &trial) const
    {
        if (!trial.solvable) {
            return std::nullopt;
        }
        if (!m_spaghettiWithin) {
            return trial.spaghetti;
        }
        const std::optional<double> load = continuousDesignLoadWithin(trial, *m_spaghettiWithin, m_strand);
        return load ? std::optional<double>(-*load) : std::nullopt;
    }

    Score whole(const ShapeEvaluation &trial) const
    {
        if (!trial.solvable) {
            return {};
        }
        if (!m_spaghettiWithin) {
            return {trial.wholeSpaghetti, static_cast<double>(trial.wholeStrands)};
        }
        const std::optional<double> load = wholeDesignLoadWithin(trial, *m_spaghettiWithin, m_strand);
        if (!load) {
            return {};
        }
        return {-*load, sizedFor(trial, *load, m_strand).wholeSpaghetti};
    }

private:
    // The most spaghetti (cm) whose built weight is `grams` or less, found through the
    // weight rule itself.
    static double spaghettiWithin(double grams, std::size_t joints, const StrandStock &stock)
    {
        if (!(builtWeight(0, joints, stock) <= grams)) {
            return -1;
        }
        double low = 0;
        double high = 1;
        while (builtWeight(high, joints, stock) <= grams && std::isfinite(high)) {
            low = high;
            high *= 2;
        }
        for (int halving = 0; halving < 200 && low < high; ++halving) {
            const double middle = low + (high - low) / 2;
            if (middle == low || middle == high) {
                break;
            }
            (builtWeight(middle, joints, stock) <= grams ? low : high) = middle;
        }
        return low;
    }

    StrandProperties m_strand;
    std::optional<double> m_spaghettiWithin;
};

// A trial shape's place on the grid and its score by whole counts.
struct GridShape
{
    Grid grid;
    Score score;
};

class Search
{
public:
    Search(const TeamTruss &start, const ShapeOptions &options, std::vector<Freedom> freedoms, double limit)
        : m_start(positionsOf(start.truss)), m_options(options), m_freedoms(std::move(freedoms)), m_limit(limit),
          m_rules(start.truss), m_evaluator(start, options.load * options.safety),
          m_goal(options, m_start.size(), start.truss.strand),
          m_budget(std::min(trialMemberBudget / static_cast<long>(std::max<std::size_t>(1, start.truss.members.size())),
                            trialCoordinateBudget * static_cast<long>(m_freedoms.size())))
    {
        for (const Freedom &f : m_freedoms) {
            const double from = coordinateOf(m_start[f.node], f.alongX);
            m_low.push_back(static_cast<long long>(std::ceil((from - limit) * stepsPerCentimetre - 1e-9)));
            m_high.push_back(static_cast<long long>(std::floor((from + limit) * stepsPerCentimetre + 1e-9)));
        }
        const ShapeEvaluation first = m_evaluator.evaluate(m_start);
        const std::optional<double> value = m_goal.smooth(first);
        m_penalty = 10 * (std::fabs(value.value_or(0)) + 1);
    }

    std::size_t dimension() const { return m_freedoms.size(); }
    long evaluations() const { return m_evaluations; }
    long budget() const { return m_budget; }
    bool stopped() const { return m_stopped; }
    bool spent() const { return m_stopped || m_evaluations >= m_roundStart + m_budget; }
    // A round of the search: the trials it has begin now.
    void beginRound() { m_roundStart = m_evaluations; }
    const Goal &goal() const { return m_goal; }
    int localSearches() const { return m_localSearches; }
    int localSearchesAtLimit() const { return m_localSearchesAtLimit; }

    Nodes nodesAt(const std::vector<double> &u) const
    {
        Nodes nodes = m_start;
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

    // The free coordinates on the grid, the mirror images mirrored on it where the axis
    // lies on the grid; the held nodes as they were.
    Nodes nodesOn(const Grid &grid) const
    {
        Nodes nodes = m_start;
        for (std::size_t k = 0; k < m_freedoms.size(); ++k) {
            const Freedom &f = m_freedoms[k];
            // Divided last, so the double is the nearest to the decimal and prints as it.
            const double value = static_cast<double>(grid[k]) / stepsPerCentimetre;
            coordinate(nodes[f.node], f.alongX) = value;
            if (f.mirror) {
                const double sign = f.alongX ? -1 : 1;
                const double offset =
                    (coordinateOf(m_start[*f.mirror], f.alongX) - sign * coordinateOf(m_start[f.node], f.alongX)) *
                    stepsPerCentimetre;
                const double steps = std::round(offset);
                coordinate(nodes[*f.mirror], f.alongX) =
                    std::fabs(offset - steps) <= 1e-6
                        ? (sign * static_cast<double>(grid[k]) + steps) / stepsPerCentimetre
                        : offset / stepsPerCentimetre + sign * value;
            }
        }
        return nodes;
    }

    // The search's variables where `nodes` has its free nodes.
    std::vector<double> unitsOf(const Nodes &nodes) const
    {
        std::vector<double> u;
        for (const Freedom &f : m_freedoms) {
            u.push_back((coordinateOf(nodes[f.node], f.alongX) - coordinateOf(m_start[f.node], f.alongX)) / m_limit);
        }
        return u;
    }

    Grid gridOf(const std::vector<double> &u) const
    {
        const Nodes nodes = nodesAt(u);
        Grid grid;
        for (std::size_t k = 0; k < m_freedoms.size(); ++k) {
            const double value = coordinateOf(nodes[m_freedoms[k].node], m_freedoms[k].alongX);
            grid.push_back(
                std::clamp(static_cast<long long>(std::llround(value * stepsPerCentimetre)), m_low[k], m_high[k]));
        }
        return grid;
    }

    // One trial: solved where it keeps the rules; none once stopped.
    std::optional<ShapeEvaluation> trial(const Nodes &nodes, double *shortfall = nullptr)
    {
        if (m_stopped) {
            return std::nullopt;
        }
        ++m_evaluations;
        if (m_options.stopRequested && m_options.stopRequested()) {
            m_stopped = true;
        }
        const double shortBy = m_rules.shortfall(nodes);
        if (shortfall) {
            *shortfall = shortBy;
        } else if (shortBy > 0) {
            return std::nullopt;
        }
        if (m_rules.newCrossings(nodes) > 0) {
            return std::nullopt;
        }
        ShapeEvaluation evaluation = m_evaluator.evaluate(nodes);
        if (!evaluation.solvable) {
            return std::nullopt;
        }
        return evaluation;
    }

    Score scoreOn(const Grid &grid)
    {
        const std::optional<ShapeEvaluation> evaluation = trial(nodesOn(grid));
        return evaluation ? m_goal.whole(*evaluation) : Score{};
    }

    // The smooth value of a shape: outside the rules it climbs with how far they are broken.
    double smoothAt(const std::vector<double> &u)
    {
        double shortfall = 0;
        const std::optional<ShapeEvaluation> evaluation = trial(nodesAt(u), &shortfall);
        const std::optional<double> value = evaluation ? m_goal.smooth(*evaluation) : std::nullopt;
        if (!value) {
            return m_penalty * (2 + shortfall);
        }
        // Members too short cost smoothly, so the local search sees the wall coming.
        return *value + m_penalty * (shortfall + 10 * shortfall * shortfall);
    }

    struct Found
    {
        std::vector<double> u;
        double value = std::numeric_limits<double>::infinity();
    };

    // One local search from `from` on continuous counts; the best shape it tried.
    Found localSearch(const std::vector<double> &from, double step, long trials)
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
        opt.set_maxeval(static_cast<int>(std::max(trials, 2L)));
        m_opt = &opt;
        m_run = {from, smoothAt(from)};
        std::vector<double> x = from;
        double reached = 0;
        try {
            opt.optimize(x, reached);
        } catch (const std::exception &) {
            // A stop, or NLopt's rounding limit: the best shape tried stands either way.
        }
        ++m_localSearches;
        if (opt.last_optimize_result() == nlopt::MAXEVAL_REACHED) {
            ++m_localSearchesAtLimit;
        }
        m_opt = nullptr;
        return m_run;
    }

    // Single coordinate moves on the grid, from `steps` down to one step, each taken where it
    // improves the score, until no move of any of those lengths does: then no single move
    // of 0.01 cm improves it. False when the trials ran out first.
    bool polish(GridShape &shape, long long steps)
    {
        const long cap = m_roundStart + m_budget * polishOverrun;
        for (long long step = steps; step >= 1 && !m_stopped; step /= 2) {
            while (movedEachCoordinate(shape, step)) {
                if (m_evaluations > cap) {
                    return false;
                }
            }
            if (step == 1 && !m_stopped) {
                return true;
            }
        }
        return false;
    }

    // One pass over the coordinates, each moved `step` either way where that improves the
    // shape; whether any did.
    bool movedEachCoordinate(GridShape &shape, long long step)
    {
        bool improved = false;
        for (std::size_t k = 0; k < shape.grid.size() && !m_stopped; ++k) {
            for (const long long direction : {1LL, -1LL}) {
                Grid moved = shape.grid;
                moved[k] = std::clamp(moved[k] + direction * step, m_low[k], m_high[k]);
                if (moved[k] == shape.grid[k]) {
                    continue;
                }
                const Score score = scoreOn(moved);
                if (better(score, shape.score)) {
                    shape = {std::move(moved), score};
                    improved = true;
                    break;
                }
            }
        }
        return improved;
    }

    // `shape` moved a pseudo-random way in a few coordinates, within `reach` steps.
    Grid kicked(const Grid &grid, long long reach, Pseudorandom &pseudorandom) const
    {
        Grid moved = grid;
        const std::size_t count = 1 + pseudorandom.below(std::min<std::size_t>(3, grid.size()));
        for (std::size_t c = 0; c < count; ++c) {
            const std::size_t k = pseudorandom.below(grid.size());
            const auto by =
                static_cast<long long>(std::llround(pseudorandom.nextSigned() * static_cast<double>(reach)));
            moved[k] = std::clamp(moved[k] + by, m_low[k], m_high[k]);
        }
        return moved;
    }

    long long stepsAcross() const { return static_cast<long long>(m_limit * stepsPerCentimetre); }

private:
    static double objective(unsigned, const double *u, double *, void *data)
    {
        auto *search = static_cast<Search *>(data);
        const std::vector<double> at(u, u + search->m_freedoms.size());
        const double value = search->smoothAt(at);
        if (value < search->m_run.value) {
            search->m_run = {at, value};
        }
        if (search->m_stopped && search->m_opt) {
            search->m_opt->force_stop();
        }
        return value;
    }

    Nodes m_start;
    const ShapeOptions &m_options;
    std::vector<Freedom> m_freedoms;
    double m_limit;
    ShapeRules m_rules;
    ShapeEvaluator m_evaluator;
    Goal m_goal;
    long m_budget; // a round's
    long m_roundStart = 0;
    std::vector<long long> m_low;
    std::vector<long long> m_high;
    double m_penalty = 0;
    long m_evaluations = 0;
    bool m_stopped = false;
    int m_localSearches = 0;
    int m_localSearchesAtLimit = 0;
    nlopt::opt *m_opt = nullptr;
    Found m_run;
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
                                                   [](const TrussPoint &a, const TrussPoint &b) { return a.x < b.x; });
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

std::vector<bool> heldNodes(const PlaneTruss &frame, const std::vector<std::size_t> &fixed)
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

// The points of the spread a round ranks.
long samplesOf(const Search &search)
{
    return std::min(std::max(64L, 16 * static_cast<long>(search.dimension())), search.budget() / 10);
}

// The starts of the local searches: the start itself, then the best of points spread
// over the boxes, each a distinct point.
std::vector<std::vector<double>> startsOf(Search &search, long first, long samples, int count)
{
    const std::size_t n = search.dimension();
    std::vector<std::pair<double, std::vector<double>>> ranked;
    const Halton halton(n);
    for (long i = first; i < first + samples && !search.spent(); ++i) {
        std::vector<double> u = halton.point(i);
        const double value = search.smoothAt(u);
        ranked.emplace_back(value, std::move(u));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::vector<double>> starts;
    if (first == 1) {
        starts.emplace_back(n, 0.0);
    }
    for (auto &[value, u] : ranked) {
        if (static_cast<int>(starts.size()) > count) {
            break;
        }
        starts.push_back(std::move(u));
    }
    return starts;
}

struct Polished
{
    GridShape shape;
    bool complete = false; // polished until no single move improves it
};

struct Searched
{
    std::vector<Polished> shapes; // the best of each start, then of each kick that improved
    std::vector<double> continuousBest;
};

// Round and polish a local search's result; none where the rounded shape breaks the rules.
std::optional<Polished> polishedFrom(Search &search, const std::vector<double> &u, long long steps)
{
    GridShape shape{search.gridOf(u), {}};
    shape.score = search.scoreOn(shape.grid);
    if (!shape.score.valid()) {
        return std::nullopt;
    }
    const bool complete = search.polish(shape, steps);
    return Polished{std::move(shape), complete};
}

// The local searches from `starts`, within four tenths of the round's trials (the first
// always), best first.
std::vector<Search::Found> localSearches(Search &search, const std::vector<std::vector<double>> &starts)
{
    const long perSearch = 40 * (static_cast<long>(search.dimension()) + 2);
    const long localBudget = search.evaluations() + search.budget() * 4 / 10;
    std::vector<Search::Found> found;
    for (const std::vector<double> &from : starts) {
        if (search.stopped() || (!found.empty() && search.evaluations() + perSearch > localBudget)) {
            break;
        }
        found.push_back(search.localSearch(from, 0.25, perSearch));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Search::Found &a, const Search::Found &b) { return a.value < b.value; });
    return found;
}

// Each local search's result polished on the grid, the best first, while trials remain.
void polishEach(Search &search, const std::vector<Search::Found> &found, Searched &searched)
{
    const long long across = std::max(1LL, search.stepsAcross());
    std::set<Grid> seen;
    for (const Search::Found &result : found) {
        if (search.stopped() || (!searched.shapes.empty() && search.spent())) {
            break;
        }
        if (!seen.insert(search.gridOf(result.u)).second) {
            continue;
        }
        if (std::optional<Polished> polished = polishedFrom(search, result.u, std::min(across / 4, 64LL))) {
            searched.shapes.push_back(std::move(*polished));
        }
    }
}

// Kicks: a shape kicked a pseudo-random way and polished again, until the round's trials
// are spent. They start from the current shape, which moves to each result within a hair
// of it, so that they walk among nearly as good minima; the better ones are kept.
void kickWhileTrialsLast(Search &search, Searched &searched, Pseudorandom &pseudorandom)
{
    const auto bestOf = [&]() -> const Polished & {
        return *std::min_element(
            searched.shapes.begin(), searched.shapes.end(),
            [](const Polished &a, const Polished &b) { return better(a.shape.score, b.shape.score); });
    };
    if (searched.shapes.empty()) {
        return;
    }
    const long long across = std::max(1LL, search.stepsAcross());
    const long long reach = std::max(2LL, across / 10);
    Polished current = bestOf();
    while (!search.spent()) {
        GridShape shape{search.kicked(current.shape.grid, reach, pseudorandom), {}};
        shape.score = search.scoreOn(shape.grid);
        if (!shape.score.valid()) {
            continue;
        }
        const bool complete = search.polish(shape, std::min(across / 8, 16LL));
        const Score &was = current.shape.score;
        if (shape.score.primary <= was.primary + kickAcceptance * std::fabs(was.primary)) {
            current = {shape, complete};
        }
        if (better(shape.score, bestOf().shape.score)) {
            searched.shapes.push_back({std::move(shape), complete});
        }
    }
}

// One round: local searches from its starts, each result polished, then the best of all
// rounds kicked and polished again until the round's trials are spent.
void searchRound(Search &search, long first, Searched &searched, std::optional<Search::Found> &continuousBest,
                 Pseudorandom &pseudorandom)
{
    search.beginRound();
    const std::vector<Search::Found> found =
        localSearches(search, startsOf(search, first, samplesOf(search), startsPerRound));
    if (!found.empty() && (!continuousBest || found.front().value < continuousBest->value)) {
        continuousBest = found.front();
    }
    polishEach(search, found, searched);
    kickWhileTrialsLast(search, searched, pseudorandom);
}

// Rounds of the search: each round's starts are new points of the same spread, so more
// rounds repeat fewer and never end worse. A seed is polished first and kept.
Searched searchShapes(Search &search, int rounds, const std::optional<Nodes> &seed = std::nullopt)
{
    Searched searched;
    std::optional<Search::Found> continuousBest;
    Pseudorandom pseudorandom;
    if (seed) {
        const long long across = std::max(1LL, search.stepsAcross());
        if (std::optional<Polished> polished =
                polishedFrom(search, search.unitsOf(*seed), std::min(across / 8, 16LL))) {
            searched.shapes.push_back(std::move(*polished));
        }
    }
    for (int round = 0; round < rounds && !search.stopped(); ++round) {
        // A large truss's polish may take several rounds' trials: the rounds it took are skipped.
        if (search.evaluations() < static_cast<long>(round + 1) * search.budget()) {
            searchRound(search, 1 + round * samplesOf(search), searched, continuousBest, pseudorandom);
        }
    }
    if (continuousBest) {
        searched.continuousBest = continuousBest->u;
    }
    return searched;
}

// The load a strongest shape holds, to 0.01 kg below what its strands hold, so that the
// load printed sizes the strands written; none where even that weighs too much.
std::optional<std::pair<double, WholeShape>> heldWithin(const TeamTruss &truss, double designLoad,
                                                        const ShapeOptions &options)
{
    double load = std::floor(designLoad / options.safety * loadSteps) / loadSteps;
    for (int tries = 0; tries < 3 && load > 0; ++tries, load -= 1 / loadSteps) {
        const Checked<WholeShape> whole = wholeShape(truss, load, options.safety);
        if (!whole.accepted()) {
            return std::nullopt;
        }
        const BridgeFigures strength =
            strengthOf(whole.value(), load, truss.truss.nodes.size(), options.stock, options.fixedWeights);
        if (withinWeight(strength.weight, *options.maxWeight)) {
            return std::pair{load, whole.value()};
        }
    }
    return std::nullopt;
}

// The polished shapes, best first: the first the analysis accepts and that beats the
// start is the result.
void keepBest(ShapeResult &result, const TeamTruss &start, const ShapeOptions &options, Search &search,
              std::vector<Polished> shapes)
{
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const Polished &a, const Polished &b) { return better(a.shape.score, b.shape.score); });
    constexpr std::size_t tried = 8;
    for (std::size_t i = 0; i < shapes.size() && i < tried; ++i) {
        const Checked<TeamTruss> moved = movedTruss(start, search.nodesOn(shapes[i].shape.grid));
        if (!moved.accepted()) {
            continue;
        }
        if (search.goal().strongest()) {
            const auto held = heldWithin(moved.value(), -shapes[i].shape.score.primary, options);
            if (held && (held->first > result.load ||
                         (held->first == result.load && held->second.spaghetti < result.after.spaghetti))) {
                result.truss = moved.value();
                result.load = held->first;
                result.after = held->second;
                result.stop = shapes[i].complete ? ShapeStop::localMinimum : ShapeStop::trialLimit;
                return;
            }
            continue;
        }
        const Checked<WholeShape> whole = wholeShape(moved.value(), options.load, options.safety);
        if (whole.accepted() && lighter(whole.value(), result.after)) {
            result.truss = moved.value();
            result.after = whole.value();
            result.stop = shapes[i].complete ? ShapeStop::localMinimum : ShapeStop::trialLimit;
            return;
        }
    }
}

} // namespace

std::optional<std::vector<std::size_t>> mirrorNodes(const TeamTruss &team)
{
    const PlaneTruss &truss = team.truss;
    const Nodes nodes = positionsOf(truss);
    const auto [left, right] =
        std::minmax_element(nodes.begin(), nodes.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    const double axis2 = left->x + right->x;
    const double tolerance = 1e-6 * std::max(1.0, right->x - left->x);
    std::vector<std::size_t> mirror(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const TrussPoint &n) {
            return std::fabs(n.x - (axis2 - nodes[i].x)) <= tolerance && std::fabs(n.y - nodes[i].y) <= tolerance;
        });
        if (found == nodes.end()) {
            return std::nullopt;
        }
        mirror[i] = static_cast<std::size_t>(found - nodes.begin());
    }
    std::set<std::pair<std::size_t, std::size_t>> members;
    for (const PlaneTruss::Member &m : truss.members) {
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

namespace {

// The search's variables: the free coordinates, each once where a mirror image follows it.
Checked<std::vector<Freedom>> freedomsFor(const PlaneTruss &frame, const ShapeOptions &options,
                                          const std::optional<std::vector<std::size_t>> &mirror)
{
    std::vector<bool> held = heldNodes(frame, options.fixed);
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
    return freedoms;
}

Rejection tooLight(double maxWeight)
{
    return refusal(translatable("ShapeOptimizer", "no shape within the move limit weighs %1 g or less, even with one "
                                                  "strand a member"),
                   {formatGeneral(maxWeight, ".")});
}

// The strongest shape's start: what its own strands hold within the weight, if anything.
void startWithin(ShapeResult &result, const TeamTruss &start, const ShapeOptions &options, Search &search)
{
    const std::optional<ShapeEvaluation> own = search.trial(positionsOf(start.truss));
    const Score score = own ? search.goal().whole(*own) : Score{};
    const auto held = score.valid() ? heldWithin(start, -score.primary, options) : std::nullopt;
    result.load = held ? held->first : 0;
    if (held) {
        result.after = held->second;
    }
}

// What the rounds that keep a symmetric start's symmetry found, when it is searched
// without it: the first half of the rounds keep it, which halves the coordinates, and
// their best shape seeds the rest.
struct HalvedSearch
{
    int rounds = 0;
    std::optional<Nodes> seed;
    long trials = 0;
    int localSearches = 0;
    int localSearchesAtLimit = 0;
};

HalvedSearch halvedFirst(const TeamTruss &start, const PlaneTruss &frame, const ShapeOptions &options, double limit)
{
    HalvedSearch halved;
    const auto mirror = options.keepSymmetry ? std::nullopt : mirrorNodes(start);
    if (!mirror) {
        return halved;
    }
    const Checked<std::vector<Freedom>> freedoms = freedomsFor(frame, options, mirror);
    if (!freedoms.accepted()) {
        return halved;
    }
    Search search(start, options, freedoms.value(), limit);
    halved.rounds = (options.effort * roundsPerEffort + 1) / 2;
    const Searched first = searchShapes(search, halved.rounds);
    const auto best = std::min_element(first.shapes.begin(), first.shapes.end(), [](const auto &a, const auto &b) {
        return better(a.shape.score, b.shape.score);
    });
    if (best != first.shapes.end()) {
        halved.seed = search.nodesOn(best->shape.grid);
    }
    halved.trials = search.evaluations();
    halved.localSearches = search.localSearches();
    halved.localSearchesAtLimit = search.localSearchesAtLimit();
    return halved;
}

} // namespace

Checked<ShapeResult> optimizeShape(const TeamTruss &start, const ShapeOptions &options)
{
    const PlaneTruss &frame = start.truss;
    if (std::optional<Rejection> refused = designLoadRefusal(options)) {
        return *refused;
    }
    const Checked<double> limit = moveLimitOf(positionsOf(frame), options);
    if (!limit.accepted()) {
        return limit.rejection();
    }
    if (options.effort < 1) {
        return refusal(translatable("ShapeOptimizer", "the effort must be a whole number of 1 or more, not %1"),
                       {std::to_string(options.effort)});
    }
    const std::optional<std::vector<std::size_t>> mirror =
        options.keepSymmetry ? mirrorNodes(start) : std::optional<std::vector<std::size_t>>();
    Checked<std::vector<Freedom>> freedoms = freedomsFor(frame, options, mirror);
    if (!freedoms.accepted()) {
        return freedoms.rejection();
    }
    const Checked<WholeShape> before = wholeShape(start, options.load, options.safety);
    if (!before.accepted()) {
        return before.rejection();
    }

    Search search(start, options, freedoms.value(), limit.value());
    ShapeResult result;
    result.truss = start;
    result.before = before.value();
    result.after = before.value();
    result.load = options.load;
    result.moveLimit = limit.value();
    result.symmetric = mirror.has_value();
    if (search.goal().beyondReach()) {
        return tooLight(*options.maxWeight);
    }
    if (search.goal().strongest()) {
        startWithin(result, start, options, search);
    }
    const HalvedSearch halved = halvedFirst(start, frame, options, limit.value());
    Searched searched = searchShapes(search, options.effort * roundsPerEffort - halved.rounds, halved.seed);
    if (!searched.continuousBest.empty()) {
        result.continuousOptimum = search.nodesAt(searched.continuousBest);
    }
    keepBest(result, start, options, search, std::move(searched.shapes));
    if (search.goal().strongest() && !(result.load > 0)) {
        return tooLight(*options.maxWeight);
    }
    result.stopped = search.stopped();
    if (result.stopped) {
        result.stop = ShapeStop::requested;
    }
    result.evaluations = halved.trials + search.evaluations();
    result.localSearches = halved.localSearches + search.localSearches();
    result.localSearchesAtLimit = halved.localSearchesAtLimit + search.localSearchesAtLimit();
    const std::size_t joints = frame.nodes.size();
    result.strengthBefore = strengthOf(result.before, options.load, joints, options.stock, options.fixedWeights);
    result.strengthAfter = strengthOf(result.after, result.load, joints, options.stock, options.fixedWeights);
    return result;
}

ShapeSaving savingOf(const WholeShape &before, const WholeShape &after)
{
    const double saved = before.spaghetti - after.spaghetti;
    return {saved, before.spaghetti > 0 ? 100 * saved / before.spaghetti : 0.0, before.strandTotal - after.strandTotal};
}

} // namespace trelicas
