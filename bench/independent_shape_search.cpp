// An independent global search for the lightest shape of a truss, to judge the shape
// search by: none of the shape search's own code. Differential evolution over the same
// boxes (a symmetric start searched on the same reduced coordinates), every trial kept
// to the same rules, then a search on the 0.01 cm grid by single coordinates and by
// pairs of them until no move improves, then kicks and the same search again. Each run
// depends on its seed alone, so the best of the runs does not depend on the threads.
// The result is written as a truss file and checked apart from the search: read back by
// trelicas-calc, whose strand counts × lengths must give the figure found, and its
// lengths, crossings, boxes and symmetry measured here from the file itself.
// Run: build/bench/independent_shape_search --truss FILE [--force 10] [--no-symmetry]
//      [--runs 8] [--generations 400] [--kicks 300] [--seed 1] [--threads 4] [--mixed]
//      [--include SHAPE]... [--include-every N] [--output RESULT]
//      [--calc build/cli/trelicas-calc] [--tool]
//   or --truss FILE --check SHAPE: the checks alone, of a shape of FILE's truss.

#include "truss/shapeevaluation.h"
#include "truss/shaperules.h"
#include "truss/strandrule.h"
#include "truss/trussfile.h"

#include <nlohmann/json.hpp>
#include <nlopt.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace trelicas;
using Nodes = std::vector<TrussPoint>;

// The truss as this search sees it: the names apart from the places it moves.
struct Frame
{
    // Names and nodes run in parallel: nodeNames[i] belongs to nodes[i], and the members, pin,
    // roller and load are indices into that same order. Reordering one without the others would
    // break the output and the check of the --include shapes, which looks names up by node index.
    std::vector<std::string> nodeNames;
    Nodes nodes;
    std::vector<PlaneTruss::Member> members;
    int pin = 0;
    int roller = 0;
    int load = 0;
};

Frame frameOf(const TeamTruss &team)
{
    // The names start empty in the braces because positionsOf gives only the places; the loop
    // below fills them in the truss's own node order.
    Frame frame{{}, positionsOf(team.truss), team.truss.members, team.truss.pin, team.truss.roller, team.truss.load};
    for (const PlaneTruss::Node &node : team.truss.nodes) {
        frame.nodeNames.push_back(node.name);
    }
    return frame;
}
using Grid = std::vector<long>; // each free coordinate in steps of 0.01 cm

// Coordinates are searched as whole steps, so 27.5 cm is step 2750 and a result can be written
// with two decimals without changing the shape that was scored.
constexpr double stepsPerCm = 100;
constexpr double infeasible = 1e12; // every shape that breaks a rule scores above this

// The defaults here are what a run uses when an option is not given; parse overwrites them one at
// a time, and a later option replaces an earlier one, except --include, which adds to its list.
struct Options
{
    std::string truss;
    double force = 10;
    double safety = 1;
    bool symmetry = true;
    // Empty means that problemOf takes half the truss's height, and that --tool leaves the limit
    // out of the command it runs.
    std::optional<double> moveLimit;
    int runs = 8;
    int generations = 400;
    int population = 0; // 0: by the coordinates
    int kicks = 300;
    unsigned seed = 1;
    int threads = 4;
    bool continuousFirst = false;     // evolve on continuous counts, polish on whole ones
    bool mixed = false;               // every other run evolves on continuous counts
    bool counts = true;               // search the strand counts before and after the kicks
    std::vector<std::string> include; // truss files of shapes put in the first populations
    int includeEvery = 1;             // of every this many runs
    std::string output;
    std::string calc = "build/cli/trelicas-calc";
    std::string check; // a shape file to check against the truss's rules, searching nothing
    bool tool = false;
};

// One search coordinate: a node's x or y, and its mirror image's where symmetry is kept.
struct Coordinate
{
    // The node that is moved directly. With a mirror, the second node has no coordinate of its
    // own: its x is taken from the axis and its y is copied.
    std::size_t node = 0;
    bool alongX = true;
    std::optional<std::size_t> mirror;
    long low = 0; // the box, in grid steps
    long high = 0;
    // Kept as read, so it may lie between grid steps; the first individual of the evolution begins
    // from it and is rounded only when it is scored.
    double start = 0; // cm
};

// The truss's own left-right mirror: each node's image about the middle of the span,
// members onto members, the load onto itself, the supports onto the supports.
std::optional<std::vector<std::size_t>> mirrorOf(const Frame &frame, double &axis2)
{
    // Needs at least one node, since the extremes start from node 0.
    double left = frame.nodes[0].x;
    double right = left;
    for (const TrussPoint &p : frame.nodes) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    // Twice the axis is kept rather than the axis, so an image is a single subtraction: with nodes
    // from x = 0 to 100, axis2 is 100 and a node at 27.5 has its image at 72.5.
    axis2 = left + right;
    // The tolerance grows with the span but never falls below 1e-6 cm, so decimals that do not add
    // up exactly in binary still match their image.
    const double tolerance = 1e-6 * std::max(1.0, right - left);
    std::vector<std::size_t> image(frame.nodes.size());
    for (std::size_t i = 0; i < frame.nodes.size(); ++i) {
        bool found = false;
        for (std::size_t j = 0; j < frame.nodes.size() && !found; ++j) {
            if (std::fabs(frame.nodes[j].x - (axis2 - frame.nodes[i].x)) <= tolerance &&
                std::fabs(frame.nodes[j].y - frame.nodes[i].y) <= tolerance) {
                image[i] = j;
                found = true;
            }
        }
        // One node without an image is enough to give up the symmetry, and the caller then
        // searches x and y of each free node.
        if (!found) {
            return std::nullopt;
        }
    }
    // Each member is stored with its smaller node first, so that a member written from right to
    // left still matches the image of one written from left to right.
    std::set<std::pair<std::size_t, std::size_t>> bars;
    for (const PlaneTruss::Member &m : frame.members) {
        const auto a = static_cast<std::size_t>(m.from);
        const auto b = static_cast<std::size_t>(m.to);
        bars.insert({std::min(a, b), std::max(a, b)});
    }
    for (const auto &[a, b] : bars) {
        if (!bars.count({std::min(image[a], image[b]), std::max(image[a], image[b])})) {
            return std::nullopt;
        }
    }
    const auto pin = static_cast<std::size_t>(frame.pin);
    const auto roller = static_cast<std::size_t>(frame.roller);
    const auto load = static_cast<std::size_t>(frame.load);
    // The supports may change places, as at the two ends of a span, or each be its own image,
    // which puts both on the axis. A pin whose image is a free node is refused, as its mirror
    // would have to stay still too.
    const bool supports =
        (image[pin] == roller && image[roller] == pin) || (image[pin] == pin && image[roller] == roller);
    if (image[load] != load || !supports) {
        return std::nullopt;
    }
    return image;
}

// A file that cannot be opened gives an empty text rather than an error here; it is left to
// whoever parses the text to refuse it. The file is opened as binary so that the bytes arrive
// unchanged.
std::string textOf(const std::string &path)
{
    std::string text;
    if (FILE *file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            text.append(buffer, got);
        }
        std::fclose(file);
    }
    return text;
}

struct Problem
{
    TeamTruss truss;
    Frame frame;
    double designLoad = 0;
    double moveLimit = 0;
    std::vector<Coordinate> coordinates;
    // For node i, the index of its image; empty when symmetry is switched off or the truss has
    // none, and that emptiness is what the other functions test.
    std::optional<std::vector<std::size_t>> mirror;
    long axis2Steps = 0;                    // twice the axis, in grid steps
    std::vector<std::vector<double>> seeds; // shapes given with --include, in grid steps

    // Starts from a copy of the truss's own places, so the supports, the load node and any other
    // node without a coordinate keep their exact values. Grid must have one entry for each
    // coordinate, in the same order.
    Nodes nodesAt(const Grid &grid) const
    {
        Nodes nodes = frame.nodes;
        for (std::size_t k = 0; k < coordinates.size(); ++k) {
            const Coordinate &c = coordinates[k];
            // Divided last: the double nearest the decimal, which the file writes as it is.
            (c.alongX ? nodes[c.node].x : nodes[c.node].y) = static_cast<double>(grid[k]) / stepsPerCm;
            // Only x is reflected; y is the same on both sides. With axis2Steps 10000 and step
            // 2750, the image is at step 7250, or 72.5 cm, so both halves stay on the grid.
            if (c.mirror) {
                (c.alongX ? nodes[*c.mirror].x : nodes[*c.mirror].y) =
                    static_cast<double>(c.alongX ? axis2Steps - grid[k] : grid[k]) / stepsPerCm;
            }
        }
        return nodes;
    }

    // The same between the grid's points, for the continuous searches.
    Nodes nodesAt(const double *steps) const
    {
        Nodes nodes = frame.nodes;
        for (std::size_t k = 0; k < coordinates.size(); ++k) {
            const Coordinate &c = coordinates[k];
            (c.alongX ? nodes[c.node].x : nodes[c.node].y) = steps[k] / stepsPerCm;
            if (c.mirror) {
                (c.alongX ? nodes[*c.mirror].x : nodes[*c.mirror].y) =
                    (c.alongX ? static_cast<double>(axis2Steps) - steps[k] : steps[k]) / stepsPerCm;
            }
        }
        return nodes;
    }
};

// On failure it returns nothing and puts the reason in why, which main prints after the name of
// the truss file. The order matters: the move limit and the mirror must be known before the boxes
// are made, and the coordinates before the shapes of --include are read into them.
std::optional<Problem> problemOf(const Options &options, std::string &why)
{
    const std::string text = textOf(options.truss);
    Checked<TeamTruss> read = readTrussFile(text, options.truss);
    if (!read.accepted()) {
        why = read.message();
        return std::nullopt;
    }
    Problem p;
    p.truss = read.value();
    p.frame = frameOf(p.truss);
    // The safety factor only multiplies the force: 10 kg with a safety of 1.5 is sized for 15 kg.
    p.designLoad = options.force * options.safety;
    double low = p.frame.nodes[0].y;
    double high = low;
    for (const TrussPoint &n : p.frame.nodes) {
        low = std::min(low, n.y);
        high = std::max(high, n.y);
    }
    // Half the height by default: nodes between y = 0 and y = 20 give each free node 10 cm either
    // way, in x as well as in y.
    p.moveLimit = options.moveLimit ? *options.moveLimit : (high - low) / 2;
    std::vector<bool> held(p.frame.nodes.size(), false);
    held[static_cast<std::size_t>(p.frame.pin)] = true;
    held[static_cast<std::size_t>(p.frame.roller)] = true;
    held[static_cast<std::size_t>(p.frame.load)] = true;
    double axis2 = 0;
    // A truss that has no mirror is not an error: p.mirror stays empty and the search goes on
    // without symmetry.
    if (options.symmetry) {
        p.mirror = mirrorOf(p.frame, axis2);
    }
    if (p.mirror) {
        const double steps = axis2 * stepsPerCm;
        // Twice the axis must be a whole number of steps, because an image's x is axis2Steps minus
        // the node's own step. The axis itself may lie on half a step: with 10001, step 2750 has
        // its image at 7251.
        if (std::fabs(steps - std::round(steps)) > 1e-6) {
            why = "the axis of symmetry is not on the 0.01 cm grid";
            return std::nullopt;
        }
        p.axis2Steps = std::lround(steps);
        for (std::size_t i = 0; i < held.size(); ++i) {
            held[i] = held[i] || held[(*p.mirror)[i]];
        }
    }
    const auto add = [&](std::size_t node, bool alongX, std::optional<std::size_t> image) {
        const double s = alongX ? p.frame.nodes[node].x : p.frame.nodes[node].y;
        Coordinate c{node, alongX, image, 0, 0, s};
        // The box is rounded inwards, so no grid point in it lies beyond the move limit: a start
        // of 20.005 cm with a limit of 10 gives steps 1001 to 3000. The 1e-9 keeps an end that
        // falls on the grid when the multiplication lands a hair to the wrong side of it.
        c.low = static_cast<long>(std::ceil((s - p.moveLimit) * stepsPerCm - 1e-9));
        c.high = static_cast<long>(std::floor((s + p.moveLimit) * stepsPerCm + 1e-9));
        p.coordinates.push_back(c);
    };
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i]) {
            continue;
        }
        if (!p.mirror) {
            add(i, true, std::nullopt);
            add(i, false, std::nullopt);
        } else if ((*p.mirror)[i] == i) {
            add(i, false, std::nullopt);
        } else if ((*p.mirror)[i] > i) {
            add(i, true, (*p.mirror)[i]);
            add(i, false, (*p.mirror)[i]);
        }
    }
    if (p.coordinates.empty()) {
        why = "no node is free to move";
        return std::nullopt;
    }
    for (const std::string &path : options.include) {
        Checked<TeamTruss> shape = readTrussFile(textOf(path), path);
        // The count of nodes is compared before their names, because the loop below indexes the
        // shape's nodes by this truss's indices.
        if (!shape.accepted() || shape.value().truss.nodes.size() != p.frame.nodes.size()) {
            why = path + ": not a shape of this truss";
            return std::nullopt;
        }
        std::vector<double> seed;
        for (const Coordinate &c : p.coordinates) {
            const auto &node = shape.value().truss.nodes[c.node];
            if (node.name != p.frame.nodeNames[c.node]) {
                why = path + ": its nodes are not this truss's";
                return std::nullopt;
            }
            // The shape is brought to the grid and into the box, so a shape that moved further
            // than the limit enters the population as the nearest one allowed. Under symmetry only
            // the searched half is read; the other half follows from it.
            seed.push_back(std::clamp(std::round((c.alongX ? node.at.x : node.at.y) * stepsPerCm),
                                      static_cast<double>(c.low), static_cast<double>(c.high)));
        }
        p.seeds.push_back(seed);
    }
    return p;
}

struct Score
{
    // The starting value stands for a shape not yet scored.
    double value = infeasible * 10; // the spaghetti (cm), or above `infeasible` by how far off
    long long strands = 0;
    // The margin keeps rounding noise in the sum of lengths from counting as progress; without it
    // polish could go back and forth between shapes of equal weight.
    bool better(const Score &other) const { return value < other.value - 1e-9; }
};

// One thread's way to score shapes: the rules and the analysis's whole strand counts.
class Scorer
{
public:
    // The problem and the rules are held by reference and must outlive the scorer. The evaluator
    // is its own, which is why each run builds a scorer instead of sharing one between threads.
    Scorer(const Problem &problem, const ShapeRules &rules)
        : m_problem(problem), m_rules(rules), m_evaluator(problem.truss, problem.designLoad)
    {
    }

    Score operator()(const Grid &grid, bool continuous = false)
    {
        ++evaluations;
        const Nodes nodes = m_problem.nodesAt(grid);
        const double shortfall = m_rules.shortfall(nodes);
        const auto crossings = static_cast<double>(m_rules.newCrossings(nodes));
        // The rules come first, so the analysis runs only for shapes that keep them. The penalty
        // grows with the breach to give the evolution a slope back to allowed shapes: a shortfall
        // of 0.5 with 2 new crossings scores 1e12 + 7000, worse than one with a single crossing.
        if (shortfall > 0 || crossings > 0) {
            return {infeasible + 1e4 * shortfall + 1e3 * crossings, 0};
        }
        const ShapeEvaluation e = m_evaluator.evaluate(nodes);
        // Set as far off as a shortfall of 100, so a shape that cannot be solved loses to one that
        // only slightly breaks a length or crossing rule.
        if (!e.solvable) {
            return {infeasible + 1e6, 0};
        }
        // The two figures are on different scales and must not be compared with each other: the
        // continuous one lets a member have a fraction of a strand. The strand count returned is
        // the whole one in both cases.
        return {continuous ? e.spaghetti : e.wholeSpaghetti, e.wholeStrands};
    }

    // The analysis without the rules, for callers that apply their own constraints or already hold
    // a scored shape. It counts as an evaluation like the scoring above.
    ShapeEvaluation evaluate(const Nodes &nodes)
    {
        ++evaluations;
        return m_evaluator.evaluate(nodes);
    }
    std::size_t newCrossings(const Nodes &nodes) const { return m_rules.newCrossings(nodes); }
    const StrandProperties &strand() const { return m_evaluator.strand(); }

    // Counts shapes looked at, including those the rules turn away before any analysis; main adds
    // the runs' figures up.
    long evaluations = 0;

private:
    const Problem &m_problem;
    const ShapeRules &m_rules;
    ShapeEvaluator m_evaluator;
};

long clampTo(const Coordinate &c, long v)
{
    return std::clamp(v, c.low, c.high);
}

// Single coordinates by 64 … 1 steps, then pairs of coordinates by ±1, ±2 and ±4 steps,
// until no such move lightens the shape.
void polish(const Problem &p, Scorer &score, Grid &grid, Score &best)
{
    const std::size_t n = grid.size();
    const auto tryMove = [&](Grid &trial) {
        const Score s = score(trial);
        if (s.better(best)) {
            best = s;
            grid = trial;
            return true;
        }
        return false;
    };
    for (;;) {
        // Wide steps first, 0.64 cm down to 0.01 cm, each repeated until a full pass over the
        // coordinates gains nothing, so that a long way is covered in few scorings.
        for (long step = 64; step >= 1; step /= 2) {
            for (bool moved = true; moved;) {
                moved = false;
                for (std::size_t k = 0; k < n; ++k) {
                    for (long sign : {1L, -1L}) {
                        Grid trial = grid;
                        trial[k] = clampTo(p.coordinates[k], grid[k] + sign * step);
                        // At the edge of a box the clamp can give the same shape back; it is
                        // skipped, as scoring it again could not help.
                        if (trial[k] != grid[k] && tryMove(trial)) {
                            moved = true;
                        }
                    }
                }
            }
        }
        // Pairs find trades that no single move shows, such as one node going up while another
        // comes down. They are dear: 10 coordinates make 45 pairs, with 3 steps and 4 sign
        // combinations 540 scorings a pass, so they wait until single moves are exhausted.
        bool pairMoved = false;
        for (long step : {1L, 2L, 4L}) {
            for (std::size_t k = 0; k < n; ++k) {
                for (std::size_t l = k + 1; l < n; ++l) {
                    for (long a : {step, -step}) {
                        for (long b : {step, -step}) {
                            Grid trial = grid;
                            trial[k] = clampTo(p.coordinates[k], grid[k] + a);
                            trial[l] = clampTo(p.coordinates[l], grid[l] + b);
                            if ((trial[k] != grid[k] || trial[l] != grid[l]) && tryMove(trial)) {
                                pairMoved = true;
                            }
                        }
                    }
                }
            }
        }
        // After a pair has moved, the single coordinates may gain again, so the whole round starts
        // over from 64 steps.
        if (!pairMoved) {
            return;
        }
    }
}

// ---- Searching the strand counts: for counts held, the lightest shape that keeps them ----

// Σ counts × lengths over the shapes whose members need at most those counts, by COBYLA on
// continuous coordinates, each member at least its shortest and no new crossing.
struct HeldCounts
{
    const Problem &problem;
    Scorer &score;
    // One count for each member, in the order of the truss's members; shortest has the same order.
    // They stay fixed while the shape moves, which makes the objective a smooth sum of lengths
    // rather than one that jumps at each whole strand.
    std::vector<long long> counts;
    std::vector<double> shortest;
    std::vector<double> lastSteps;
    double lastObjective = 0;
    std::vector<double> lastConstraints;
    std::vector<double> bestSteps; // the lightest shape that kept every constraint
    double bestObjective = std::numeric_limits<double>::infinity();

    // The optimiser asks for the objective and the constraints of a point in separate calls, so
    // the last point is remembered and analysed only once.
    void evaluate(const double *steps)
    {
        const std::size_t n = problem.coordinates.size();
        if (lastSteps.size() == n && std::equal(lastSteps.begin(), lastSteps.end(), steps)) {
            return;
        }
        lastSteps.assign(steps, steps + n);
        const Nodes nodes = problem.nodesAt(steps);
        const std::size_t members = counts.size();
        // A first value of 1e3 marks every constraint as broken. If the shape cannot be solved,
        // these stay and steer the method away, together with the large objective.
        lastConstraints.assign(2 * members + 1, 1e3);
        const ShapeEvaluation e = score.evaluate(nodes);
        if (!e.solvable) {
            lastObjective = 1e9;
            return;
        }
        lastObjective = 0;
        bool kept = true;
        for (std::size_t i = 0; i < members; ++i) {
            const double need = continuousStrands(e.unitForces[i] * problem.designLoad, e.lengths[i], score.strand());
            // The need is held 0.1 % under the count, so that rounding to the grid does not easily
            // push a member over to one more strand: with 6 strands the member may need at most
            // 5.994.
            const double allowed = static_cast<double>(counts[i]) * (1 - 1e-3);
            lastObjective += static_cast<double>(counts[i]) * e.lengths[i];
            // NLopt takes a constraint as kept when it is zero or less. The first block is
            // strength, the second length, and the last entry the number of new crossings; the
            // order is the same on each call.
            lastConstraints[i] = need - allowed;
            lastConstraints[members + i] = shortest[i] + 1e-3 - e.lengths[i];
            kept = kept && lastConstraints[i] <= 0 && lastConstraints[members + i] <= 0;
        }
        const auto crossings = static_cast<double>(score.newCrossings(nodes));
        lastConstraints[2 * members] = crossings;
        // The lightest allowed point is recorded here as it is passed, because the point where
        // COBYLA stops may break a constraint slightly or be heavier than one it tried earlier.
        if (kept && crossings == 0 && lastObjective < bestObjective) {
            bestObjective = lastObjective;
            bestSteps = lastSteps;
        }
    }

    // The gradient argument is ignored, as COBYLA uses no derivatives. The data pointer is the
    // HeldCounts given to the optimiser, which must live as long as the optimisation.
    static double objective(unsigned, const double *x, double *, void *data)
    {
        auto *self = static_cast<HeldCounts *>(data);
        self->evaluate(x);
        return self->lastObjective;
    }

    static void constraints(unsigned m, double *result, unsigned, const double *x, double *, void *data)
    {
        auto *self = static_cast<HeldCounts *>(data);
        self->evaluate(x);
        // Here m is the length of the tolerance vector given when the constraints were added, two
        // for each member and one for the crossings, and so matches lastConstraints.
        std::copy(self->lastConstraints.begin(), self->lastConstraints.begin() + m, result);
    }
};

std::optional<Grid> shapeForCounts(const Problem &p, Scorer &score, const std::vector<long long> &counts,
                                   const Grid &from)
{
    const std::size_t n = p.coordinates.size();
    HeldCounts held{p, score, counts, {}, {}, 0, {}, {}, std::numeric_limits<double>::infinity()};
    for (const PlaneTruss::Member &m : p.frame.members) {
        const TrussPoint &a = p.frame.nodes[static_cast<std::size_t>(m.from)];
        const TrussPoint &b = p.frame.nodes[static_cast<std::size_t>(m.to)];
        // A member that starts shorter than the minimum may stay as short as it was; otherwise the
        // start itself would break the constraint. The lengths come from the truss as read, not
        // from the shape the search starts at.
        held.shortest.push_back(std::min(minimumMemberLength, std::hypot(b.x - a.x, b.y - a.y)));
    }
    nlopt::opt opt(nlopt::LN_COBYLA, static_cast<unsigned>(n));
    std::vector<double> low(n), high(n), x(n);
    for (std::size_t k = 0; k < n; ++k) {
        low[k] = static_cast<double>(p.coordinates[k].low);
        high[k] = static_cast<double>(p.coordinates[k].high);
        x[k] = static_cast<double>(from[k]);
    }
    opt.set_lower_bounds(low);
    opt.set_upper_bounds(high);
    opt.set_min_objective(HeldCounts::objective, &held);
    opt.add_inequality_mconstraint(HeldCounts::constraints, &held, std::vector<double>(2 * counts.size() + 1, 0.0));
    // Units are grid steps: the method first tries moves of 0.5 cm and stops when they shrink to
    // 0.0005 cm, well under a grid step, or after 2500 evaluations.
    opt.set_initial_step(50);
    opt.set_xtol_abs(0.05);
    opt.set_maxeval(2500);
    try {
        double value = 0;
        opt.optimize(x, value);
    } catch (const std::exception &) {
        // The best shape that kept the constraints stands, whatever stopped the method.
    }
    // No point that was tried kept every constraint, so these counts are given up by the caller.
    if (held.bestSteps.empty()) {
        return std::nullopt;
    }
    Grid g(n);
    for (std::size_t k = 0; k < n; ++k) {
        // Rounding can break a constraint that the continuous shape kept, so the grid returned
        // here carries no promise; countDescent scores and polishes it before comparing.
        g[k] = clampTo(p.coordinates[k], std::lround(held.bestSteps[k]));
    }
    return g;
}

// From the shape's own counts, the same counts held and each count of 2 or more one fewer,
// each shape found polished on the grid; the first that is lighter taken, until none is.
bool countDescent(const Problem &p, Scorer &score, Grid &grid, Score &best)
{
    bool improvedAny = false;
    for (bool improved = true; improved;) {
        improved = false;
        const ShapeEvaluation e = score.evaluate(p.nodesAt(grid));
        if (!e.solvable) {
            return improvedAny;
        }
        std::vector<long long> counts;
        for (std::size_t i = 0; i < e.lengths.size(); ++i) {
            // The counts are worked out again from the current shape in each round, since a
            // lighter shape may need different ones. A member for which the rule gives no count is
            // taken as one strand.
            counts.push_back(strandsByRule(e.unitForces[i] * p.designLoad, e.lengths[i], score.strand()).value_or(1));
        }
        // Target 0 keeps the counts as they are, and target i takes one strand from member i - 1.
        // Counts 3, 1, 2 give the targets 3, 1, 2 then 2, 1, 2 then 3, 1, 1; the middle member is
        // passed over, as no member may go below one strand.
        for (std::size_t i = 0; i <= counts.size() && !improved; ++i) {
            std::vector<long long> target = counts;
            if (i > 0) {
                if (counts[i - 1] < 2) {
                    continue;
                }
                --target[i - 1];
            }
            std::optional<Grid> g = shapeForCounts(p, score, target, grid);
            if (!g) {
                continue;
            }
            Score s = score(*g);
            // Compared only after the polish, because the rounded shape can be heavier than the
            // old one, or break a rule, and still lead to a lighter shape close by.
            polish(p, score, *g, s);
            if (s.better(best)) {
                best = s;
                grid = *g;
                improved = true;
                improvedAny = true;
            }
        }
    }
    return improvedAny;
}

struct RunResult
{
    Grid grid;
    Score score;
    // In a run that evolves on continuous counts this figure is on that scale, so it can be lower
    // than the whole-count scores of the later stages.
    Score evolved;     // the best of the evolution before any polish
    int lastKick = -1; // the last kick that lightened the shape
    Score beforeKicks;
    Score afterKicks;
    long evaluations = 0;
};

// The population keeps its real numbers and only the scoring sees the grid, so small differences
// between individuals still add up over generations instead of being rounded away.
Grid rounded(const Problem &p, const std::vector<double> &x)
{
    Grid g(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) {
        g[k] = clampTo(p.coordinates[k], std::lround(x[k]));
    }
    return g;
}

// Differential evolution (current-to-pbest/1, binomial crossover) on the grid steps, the
// start one of the first population; then the best few polished, then kicked and polished.
RunResult search(const Problem &p, const ShapeRules &rules, const Options &o, unsigned seed, bool continuous,
                 bool seeded)
{
    Scorer score(p, rules);
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const std::size_t n = p.coordinates.size();
    // Ten individuals for each coordinate, between 40 and 200: 3 coordinates give 40, 12 give 120
    // and 30 give 200.
    const std::size_t size =
        o.population > 0 ? static_cast<std::size_t>(o.population) : std::clamp<std::size_t>(10 * n, 40, 200);
    std::vector<std::vector<double>> population(size, std::vector<double>(n));
    std::vector<Score> scores(size);
    for (std::size_t i = 0; i < size; ++i) {
        for (std::size_t k = 0; k < n; ++k) {
            const Coordinate &c = p.coordinates[k];
            population[i][k] = i == 0 ? c.start * stepsPerCm
                                      : static_cast<double>(c.low) + unit(random) * static_cast<double>(c.high - c.low);
        }
        // The given shapes replace individuals from 1 on, after their random numbers were drawn,
        // so the rest of the first population is the same with or without them. Shapes beyond the
        // population's size are left out.
        if (seeded && i >= 1 && i - 1 < p.seeds.size()) {
            population[i] = p.seeds[i - 1];
        }
        scores[i] = score(rounded(p, population[i]), continuous);
    }
    // The best tenth serves as the goal of the moves, 12 out of 120, which keeps the population
    // from closing in on one shape too early.
    const std::size_t elite = std::max<std::size_t>(2, size / 10);
    std::vector<std::size_t> order(size);
    for (int generation = 0; generation < o.generations; ++generation) {
        for (std::size_t i = 0; i < size; ++i) {
            order[i] = i;
        }
        // Infeasible or plateau shapes often tie, and a stable sort keeps ties in index order, so
        // the same seed gives the same run.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return scores[a].value < scores[b].value; });
        // The ranking is made once a generation, but individuals are replaced in place, so a later
        // trial can already build on an earlier one of the same generation.
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t best = order[static_cast<std::size_t>(unit(random) * static_cast<double>(elite))];
            std::size_t r1 = 0;
            std::size_t r2 = 0;
            do {
                r1 = static_cast<std::size_t>(unit(random) * static_cast<double>(size));
            } while (r1 == i);
            do {
                r2 = static_cast<std::size_t>(unit(random) * static_cast<double>(size));
            } while (r2 == i || r2 == r1);
            // A fresh step factor from 0.4 to 0.9 for each trial. One trial in five changes few
            // coordinates, with a rate of 0.2, and the others nearly all of them, which serves
            // both coordinates that act alone and those that must move together.
            const double f = 0.4 + 0.5 * unit(random);
            const double cr = unit(random) < 0.2 ? 0.2 : 0.9;
            // One coordinate is always taken from the new point; otherwise a trial at the low rate
            // could be an exact copy of its parent.
            const auto forced = static_cast<std::size_t>(unit(random) * static_cast<double>(n));
            std::vector<double> trial = population[i];
            for (std::size_t k = 0; k < n; ++k) {
                if (k != forced && unit(random) >= cr) {
                    continue;
                }
                const Coordinate &c = p.coordinates[k];
                const double x = population[i][k];
                double v = x + f * (population[best][k] - x) + f * (population[r1][k] - population[r2][k]);
                // A value outside the box goes halfway between the parent and the edge: with the
                // edge at 1750 and the parent at 1800, a value of 1700 becomes 1775. Clamping
                // instead would pile the population up on the edges.
                if (v < static_cast<double>(c.low)) {
                    v = (static_cast<double>(c.low) + x) / 2;
                } else if (v > static_cast<double>(c.high)) {
                    v = (static_cast<double>(c.high) + x) / 2;
                }
                trial[k] = v;
            }
            const Score s = score(rounded(p, trial), continuous);
            // An equal score also replaces the parent, so the population can drift across flats,
            // which are common because nearby points round to the same grid shape.
            if (s.value <= scores[i].value) {
                population[i] = trial;
                scores[i] = s;
            }
        }
    }
    for (std::size_t i = 0; i < size; ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return scores[a].value < scores[b].value; });
    RunResult result;
    result.evolved = scores[order[0]];
    // The few best distinct shapes of the last population, each polished by whole counts.
    std::set<Grid> seen;
    // Individuals that round to the same grid shape count once, so up to four different starts are
    // polished rather than the same one four times.
    for (std::size_t i = 0; i < size && seen.size() < 4; ++i) {
        Grid g = rounded(p, population[order[i]]);
        if (!seen.insert(g).second) {
            continue;
        }
        // Scored again by whole counts, since the scores of the evolution may be continuous ones
        // and polish compares whole-count scores only.
        Score s = score(g);
        polish(p, score, g, s);
        if (result.grid.empty() || s.better(result.score)) {
            result.grid = g;
            result.score = s;
        }
    }
    if (o.counts) {
        countDescent(p, score, result.grid, result.score);
    }
    result.beforeKicks = result.score;
    // Kicks: a few coordinates, or one node's two, moved at random, then polished again.
    for (int kick = 0; kick < o.kicks; ++kick) {
        // Each kick starts from the best shape so far, not from the last one tried, so a kick that
        // fails leaves no trace.
        Grid g = result.grid;
        // Half the kicks are small and half large: in a box 2000 steps wide, at most 100 or 500
        // steps either way.
        const double reach = unit(random) < 0.5 ? 0.05 : 0.25;
        const auto shift = [&](std::size_t k) {
            const Coordinate &c = p.coordinates[k];
            const double span = reach * static_cast<double>(c.high - c.low);
            g[k] = clampTo(c, g[k] + std::lround((2 * unit(random) - 1) * span));
        };
        if (unit(random) < 0.5) {
            // One to three draws; the same coordinate can be drawn twice and is then shifted
            // twice.
            const auto moves = 1 + static_cast<std::size_t>(unit(random) * 3);
            for (std::size_t m = 0; m < moves; ++m) {
                shift(static_cast<std::size_t>(unit(random) * static_cast<double>(n)));
            }
        } else {
            const std::size_t node =
                p.coordinates[static_cast<std::size_t>(unit(random) * static_cast<double>(n))].node;
            // Moves the node's x and y in one kick, or its y alone when the node lies on the axis;
            // its mirror image follows by itself.
            for (std::size_t k = 0; k < n; ++k) {
                if (p.coordinates[k].node == node) {
                    shift(k);
                }
            }
        }
        Score s = score(g);
        polish(p, score, g, s);
        if (s.better(result.score)) {
            result.grid = g;
            result.score = s;
            result.lastKick = kick;
        }
    }
    result.afterKicks = result.score;
    // The kicks may have led to a shape with other counts, so the descent is tried once more from
    // there.
    if (o.counts) {
        countDescent(p, score, result.grid, result.score);
    }
    result.evaluations = score.evaluations;
    return result;
}

// ---- Checks of the result, from the file written and apart from the search's code ----

struct Bar
{
    std::string from;
    std::string to;
};

struct FileTruss
{
    // Nodes are kept by name, while bars keep the file's order: verify sets the two files' members
    // side by side by index, for lengths and for meetings.
    std::map<std::string, std::pair<double, double>> nodes;
    std::vector<Bar> bars;
    std::string pin, roller, load;
};

FileTruss fileTrussOf(const std::string &text)
{
    // The parser throws for a text that is not JSON, and the lookups below for a missing key or a
    // value of another type.
    const nlohmann::json j = nlohmann::json::parse(text);
    FileTruss t;
    for (const auto &[name, xy] : j.at("nodes").items()) {
        t.nodes[name] = {xy.at(0).get<double>(), xy.at(1).get<double>()};
    }
    for (const auto &m : j.at("members")) {
        t.bars.push_back({m.at(0).get<std::string>(), m.at(1).get<std::string>()});
    }
    t.pin = j.at("pin").get<std::string>();
    t.roller = j.at("roller").get<std::string>();
    t.load = j.at("load").get<std::string>();
    return t;
}

using Point = std::pair<long double, long double>;

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the way from
// o to a, zero when the three are in line. For (0,0), (1,0), (0,1) it is 1.
long double orientation(const Point &o, const Point &a, const Point &b)
{
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

// Tests only the rectangle around a and b, which decides the matter only for a q already known to
// be in line with them; barsMeet asks it just when the orientation is zero.
bool onSegment(const Point &a, const Point &b, const Point &q)
{
    return std::min(a.first, b.first) <= q.first && q.first <= std::max(a.first, b.first) &&
           std::min(a.second, b.second) <= q.second && q.second <= std::max(a.second, b.second);
}

// Two members meet: apart, they cross or touch; from one node, they lie along each other.
bool barsMeet(const FileTruss &t, const Bar &p, const Bar &q)
{
    const auto at = [&](const std::string &n) {
        const auto &xy = t.nodes.at(n);
        return Point{xy.first, xy.second};
    };
    const auto along = [&](const std::string &joint, const std::string &b, const std::string &c) {
        const Point o = at(joint);
        const Point pb = at(b);
        const Point pc = at(c);
        const long double lb = std::hypot(pb.first - o.first, pb.second - o.second);
        const long double lc = std::hypot(pc.first - o.first, pc.second - o.second);
        const long double dot =
            (pb.first - o.first) * (pc.first - o.first) + (pb.second - o.second) * (pc.second - o.second);
        // The area divided by both lengths is the sine of the angle, so the limit is an angle and
        // does not depend on size. The dot product tells overlap from continuation: from (0,0),
        // bars to (10,0) and (20,0) overlap, while bars to (10,0) and (-10,0) merely meet at the
        // node.
        return std::fabs(orientation(o, pb, pc)) <= 1e-9L * lb * lc && dot > 0;
    };
    // The four cases find which ends the bars share. Meeting there is normal for a truss, so only
    // the far ends are passed on to be compared in direction.
    if (p.from == q.from) {
        return along(p.from, p.to, q.to);
    }
    if (p.from == q.to) {
        return along(p.from, p.to, q.from);
    }
    if (p.to == q.from) {
        return along(p.to, p.from, q.to);
    }
    if (p.to == q.to) {
        return along(p.to, p.from, q.from);
    }
    const Point a = at(p.from), b = at(p.to), c = at(q.from), d = at(q.to);
    const long double d1 = orientation(c, d, a), d2 = orientation(c, d, b);
    const long double d3 = orientation(a, b, c), d4 = orientation(a, b, d);
    // A true crossing has each bar's ends strictly on opposite sides of the other bar; one of the
    // two conditions alone would also hold for bars that miss each other.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    // An orientation of exactly zero puts an end on the other bar's line, and it then touches only
    // if it also lies between that bar's ends.
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

std::set<std::pair<std::size_t, std::size_t>> meetings(const FileTruss &t)
{
    // Pairs are stored lower index first, so the set of the result can be looked up directly in
    // the set of the start.
    std::set<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < t.bars.size(); ++i) {
        for (std::size_t j = i + 1; j < t.bars.size(); ++j) {
            if (barsMeet(t, t.bars[i], t.bars[j])) {
                pairs.insert({i, j});
            }
        }
    }
    return pairs;
}

double barLength(const FileTruss &t, const Bar &b)
{
    const auto &p = t.nodes.at(b.from);
    const auto &q = t.nodes.at(b.to);
    return std::hypot(q.first - p.first, q.second - p.second);
}

std::string shellQuoted(const std::string &s)
{
    std::string q = "'";
    for (char c : s) {
        // Inside single quotes the shell takes every character as it is except the quote itself,
        // which is written by closing the quotes, adding an escaped quote and opening them again.
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

std::optional<std::string> commandOutput(const std::string &command)
{
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string out;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, got);
    }
    // A command that ends with a nonzero status counts as failed even if it printed something. The
    // output has to be read before pclose, which closes the stream and waits for the command to
    // end.
    return pclose(pipe) == 0 ? std::optional<std::string>(out) : std::nullopt;
}

// Serves both the printed lines and the option values of the commands: six significant digits
// without trailing zeros, so 12.5 stays 12.5 and 10 stays 10.
std::string number(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

std::string fixed(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

// The checks a result must pass; prints each and says whether all passed.
bool verify(const Options &o, const Problem &p, const std::string &resultPath, double found)
{
    bool ok = true;
    // A failed check does not end the others, so one run shows everything that is wrong with a
    // shape.
    const auto report = [&](bool passed, const std::string &what) {
        std::printf("  %s %s\n", passed ? "ok  " : "FAIL", what.c_str());
        ok = ok && passed;
    };
    const FileTruss start = fileTrussOf(textOf(o.truss));
    const FileTruss result = fileTrussOf(textOf(resultPath));

    const std::string command = shellQuoted(o.calc) + " --truss " + shellQuoted(resultPath) + " --force " +
                                number(o.force) + " --safety " + number(o.safety) + " --json";
    const std::optional<std::string> out = commandOutput(command);
    if (!out) {
        report(false, "trelicas-calc read the result back");
        return false;
    }
    const nlohmann::json j = nlohmann::json::parse(*out);
    double spaghetti = 0;
    long long strands = 0;
    for (const auto &m : j.at("members")) {
        // The weight is added up again from the strands and lengths in the calculator's answer, so
        // it tests the search's figure rather than repeating it. At 2500 cm the two may differ by
        // 0.0025 cm.
        spaghetti += m.at("strands").get<double>() * m.at("length").get<double>();
        strands += m.at("strands").get<long long>();
    }
    report(std::fabs(spaghetti - found) <= 1e-6 * found, "trelicas-calc --truss RESULT: strands x lengths " +
                                                             fixed(spaghetti) + " cm (" + std::to_string(strands) +
                                                             " strands), the search's " + fixed(found));
    const double failure = j.at("failureLoad").at("load").get<double>();
    report(failure >= o.force * o.safety * (1 - 1e-9),
           "it fails at " + number(failure) + " kg, not below the design load");

    report(result.bars.size() == start.bars.size() && result.nodes.size() == start.nodes.size() &&
               result.pin == start.pin && result.roller == start.roller && result.load == start.load,
           "the same nodes, members, supports and load");
    double shortest = 1e300;
    bool lengthsKept = true;
    for (std::size_t i = 0; i < result.bars.size(); ++i) {
        const double length = barLength(result, result.bars[i]);
        shortest = std::min(shortest, length);
        // A member that was 4 cm long at the start needs only 4 cm here, the same allowance the
        // search makes.
        lengthsKept = lengthsKept && length >= std::min(5.0, barLength(start, start.bars[i])) * (1 - 1e-12);
    }
    report(lengthsKept, "every member at least 5 cm (or its start's length); the shortest " + number(shortest) + " cm");
    const auto before = meetings(start);
    std::size_t added = 0;
    for (const auto &pair : meetings(result)) {
        // Members that already met in the original truss are allowed to go on meeting; only pairs
        // that are new count against the shape.
        if (!before.count(pair)) {
            ++added;
        }
    }
    report(added == 0, "no two members meet that did not at the start (" + std::to_string(added) + " new)");

    const std::set<std::string> held{start.pin, start.roller, start.load};
    bool inBoxes = true;
    bool onGrid = true;
    bool heldStill = true;
    for (const auto &[name, xy] : result.nodes) {
        const auto &s = start.nodes.at(name);
        // The limit applies to x and y separately, so a node may move within a square and its
        // distance along the diagonal can exceed the limit.
        inBoxes = inBoxes && std::fabs(xy.first - s.first) <= p.moveLimit + 1e-9 &&
                  std::fabs(xy.second - s.second) <= p.moveLimit + 1e-9;
        // Compared exactly, with no tolerance, because the search never writes to these nodes.
        heldStill = heldStill && (!held.count(name) || xy == s);
        for (double v : {xy.first, xy.second}) {
            onGrid = onGrid && std::fabs(v * 100 - std::round(v * 100)) < 1e-6;
        }
    }
    report(inBoxes, "every node within +-" + number(p.moveLimit) + " cm of its start");
    report(heldStill, "the supports and the load node where they were");
    report(onGrid, "every coordinate on the 0.01 cm grid");
    if (p.mirror) {
        double left = 1e300, right = -1e300;
        for (const auto &[name, xy] : start.nodes) {
            left = std::min(left, xy.first);
            right = std::max(right, xy.first);
        }
        bool symmetric = true;
        for (const auto &[name, xy] : result.nodes) {
            bool imaged = false;
            for (const auto &[other, uv] : result.nodes) {
                // The y values must be equal to the last bit, which holds for a searched pair
                // because both nodes get theirs from the same grid step; x comes from a
                // subtraction and has a small tolerance.
                imaged = imaged || (std::fabs(uv.first - (left + right - xy.first)) < 1e-9 && uv.second == xy.second);
            }
            symmetric = symmetric && imaged;
        }
        report(symmetric, "left-right symmetric about x = " + number((left + right) / 2));
    }
    return ok;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

bool parse(int argc, char **argv, Options &o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it. At the end of the line it gives an empty
        // text, which the number functions read as 0.
        const auto value = [&]() -> std::string {
            return i + 1 < argc ? argv[++i] : "";
        };
        if (a == "--truss") {
            o.truss = value();
        } else if (a == "--force") {
            o.force = std::atof(value().c_str());
        } else if (a == "--safety") {
            o.safety = std::atof(value().c_str());
        } else if (a == "--no-symmetry") {
            o.symmetry = false;
        } else if (a == "--move-limit") {
            o.moveLimit = std::atof(value().c_str());
        } else if (a == "--runs") {
            o.runs = std::atoi(value().c_str());
        } else if (a == "--generations") {
            o.generations = std::atoi(value().c_str());
        } else if (a == "--population") {
            o.population = std::atoi(value().c_str());
        } else if (a == "--kicks") {
            o.kicks = std::atoi(value().c_str());
        } else if (a == "--seed") {
            o.seed = static_cast<unsigned>(std::atol(value().c_str()));
        } else if (a == "--threads") {
            // At least one thread, or the search would start none and leave the results unfilled;
            // --include-every is kept at one or more because it is used as a divisor.
            o.threads = std::max(1, std::atoi(value().c_str()));
        } else if (a == "--continuous-first") {
            o.continuousFirst = true;
        } else if (a == "--no-counts") {
            o.counts = false;
        } else if (a == "--mixed") {
            o.mixed = true;
        } else if (a == "--include-every") {
            o.includeEvery = std::max(1, std::atoi(value().c_str()));
        } else if (a == "--include") {
            o.include.push_back(value());
        } else if (a == "--output") {
            o.output = value();
        } else if (a == "--calc") {
            o.calc = value();
        } else if (a == "--check") {
            o.check = value();
        } else if (a == "--tool") {
            o.tool = true;
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return false;
        }
    }
    // A truss file and at least one run are required; zero generations are allowed and leave the
    // polish and the kicks to work on the first population.
    return !o.truss.empty() && o.runs > 0 && o.generations >= 0;
}

} // namespace

int main(int argc, char **argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: independent_shape_search --truss FILE [--force KG] [--safety S] [--no-symmetry] "
                             "[--move-limit CM] [--runs R] [--generations G] [--population P] [--kicks K] [--seed N] "
                             "[--threads T] [--continuous-first] [--mixed] [--no-counts] [--include SHAPE]... "
                             "[--include-every N] [--output RESULT] "
                             "[--calc TRELICAS_CALC] [--tool] [--check SHAPE]\n");
        // The exit status is 2 for a wrong command line, 1 when a file is refused, no shape is
        // found or a check fails, and 0 otherwise.
        return 2;
    }
    std::string why;
    const std::optional<Problem> problem = problemOf(o, why);
    if (!problem) {
        std::fprintf(stderr, "%s: %s\n", o.truss.c_str(), why.c_str());
        return 1;
    }
    const Problem &p = *problem;
    const ShapeRules rules(p.truss.truss);
    std::printf("%s: %zu free coordinates%s, move limit %s cm, design load %s kg\n", o.truss.c_str(),
                p.coordinates.size(), p.mirror ? " (symmetric)" : "", number(p.moveLimit).c_str(),
                number(p.designLoad).c_str());
    if (!o.check.empty()) {
        const Checked<TeamTruss> shape = readTrussFile(textOf(o.check), o.check);
        // A file that could not be read passes its rejection on, so the single test below covers
        // both the reading and the analysis.
        const Checked<WholeShape> whole =
            shape.accepted() ? wholeShape(shape.value(), o.force, o.safety) : Checked<WholeShape>(shape.rejection());
        if (!whole.accepted()) {
            std::printf("%s: %s\n", o.check.c_str(), whole.message().c_str());
            return 1;
        }
        std::printf("%s: %.4f cm by the analysis; checks:\n", o.check.c_str(), whole.value().spaghetti);
        return verify(o, p, o.check, whole.value().spaghetti) ? 0 : 1;
    }

    const auto begin = std::chrono::steady_clock::now();
    // Sized before the threads start, so each run writes to a place of its own and no lock is
    // needed; growing the vector during the search would move the results under the threads.
    std::vector<RunResult> results(static_cast<std::size_t>(o.runs));
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < std::min(o.threads, o.runs); ++t) {
        threads.emplace_back([&] {
            // The shared counter hands each run to whichever thread is free, so a long run does
            // not hold up the others.
            for (int r; (r = next++) < o.runs;) {
                results[static_cast<std::size_t>(r)] =
                    search(p, rules, o, o.seed + static_cast<unsigned>(r) * 7919U,
                           o.continuousFirst || (o.mixed && r % 2 == 1), r % o.includeEvery == 0);
            }
        });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    const double elapsed = seconds(begin);
    std::size_t best = 0;
    long evaluations = 0;
    for (std::size_t r = 0; r < results.size(); ++r) {
        evaluations += results[r].evaluations;
        std::printf("  run %zu (seed %u): evolved %.4f, before kicks %.4f, after %.4f, polished %.4f cm, %lld strands, "
                    "last better kick %d\n",
                    r, o.seed + static_cast<unsigned>(r) * 7919U, results[r].evolved.value,
                    results[r].beforeKicks.value, results[r].afterKicks.value, results[r].score.value,
                    results[r].score.strands, results[r].lastKick);
        // On a tie the run with the lower number stays the best, whichever thread finished first.
        if (results[r].score.better(results[best].score)) {
            best = r;
        }
    }
    const RunResult &winner = results[best];
    // The best of all runs still carries a penalty, so no run found a shape that keeps the rules.
    if (winner.score.value >= infeasible) {
        std::printf("no shape keeps the rules\n");
        return 1;
    }
    std::printf("best %.4f cm (%lld strands), run %zu, %.1f s, %ld shapes tried\n", winner.score.value,
                winner.score.strands, best, elapsed, evaluations);

    // The winner is built into a whole truss again through the library, which can refuse it for
    // reasons the scoring does not look at.
    const Checked<TeamTruss> moved = movedTruss(p.truss, p.nodesAt(winner.grid));
    if (!moved.accepted()) {
        std::printf("the analysis refuses the best shape: %s\n", moved.message().c_str());
        return 1;
    }
    const Checked<WholeShape> whole = wholeShape(moved.value(), o.force, o.safety);
    std::printf("the analysis of the written shape: %.4f cm, %lld strands\n", whole.value().spaghetti,
                whole.value().strandTotal);
    for (std::size_t i = 0; i < p.frame.nodes.size(); ++i) {
        const TrussPoint &n = moved.value().truss.nodes[i].at;
        std::printf("  %s (%.2f, %.2f)\n", p.frame.nodeNames[i].c_str(), n.x, n.y);
    }
    bool ok = true;
    if (!o.output.empty()) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before verify and the calculator read it.
        std::ofstream(o.output, std::ios::binary) << trussFileOf(moved.value());
        std::printf("written to %s; checks:\n", o.output.c_str());
        ok = verify(o, p, o.output, winner.score.value);
    }
    if (o.tool) {
        // The tool gets the same force, safety, symmetry and move limit, so both searches solve
        // the same problem; the limit is passed only if it was given here.
        const std::string command = shellQuoted(o.calc) + " --truss " + shellQuoted(o.truss) + " --optimize --force " +
                                    number(o.force) + " --safety " + number(o.safety) +
                                    (o.symmetry ? "" : " --no-symmetry") +
                                    (o.moveLimit ? " --move-limit " + number(*o.moveLimit) : "") + " --json";
        const auto toolBegin = std::chrono::steady_clock::now();
        const std::optional<std::string> out = commandOutput(command);
        const double toolSeconds = seconds(toolBegin);
        if (out) {
            const double tool = nlohmann::json::parse(*out).at("after").at("spaghetti").get<double>();
            // Positive when the tool's shape is heavier: 2550 cm against 2500 cm gives 2 %. A
            // negative figure means the tool found the lighter one, and that does not change the
            // exit status.
            std::printf("the tool's default search: %.4f cm in %.1f s; it is heavier by %.3f %%\n", tool, toolSeconds,
                        100 * (tool / winner.score.value - 1));
        } else {
            std::printf("the tool's default search failed\n");
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
