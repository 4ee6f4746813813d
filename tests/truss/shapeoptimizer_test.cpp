/*
 * Holds the shape search to yardsticks worked out beside it. With one free node, a fine grid over
 * the strand rule written out here finds the optimum that the search must match; on the
 * catalogue's models the result is checked for move limits, member lengths, crossings, symmetry
 * and strength by the separate analysis. Further tests cover the local minimum on the 0.01 cm
 * grid, the weight limit, effort, stopping, repeatability and the refusals with their messages.
 * Helpers give the spaghetti at a load and, by bisection, the load within an amount of spaghetti,
 * on continuous and on whole strand counts.
 */
#include "shapetrusses.h"
#include "tests/support/membersmeet.h"
#include "truss/modelcatalogue.h"
#include "truss/shapeoptimizer.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <thread>

namespace trelicas {
namespace {

// The number must be one the catalogue has, since the entry is dereferenced at once. Passing
// through the truss file's form gives the search the same kind of start as a truss read from a
// file.
TeamTruss modelTrussFile(int number)
{
    return trussOf(trussFileOf(*modelNumbered(number)));
}

// Spaghetti by the published rule on continuous counts, written out here from the rule:
// tension N / 4.267, compression l · √(−N / (E' r⁴)), at least one strand.
double spaghettiAt(const TeamTruss &truss, double load)
{
    const Checked<UnitStatics> solved = solveUnitStatics(truss.truss);
    if (!solved.accepted()) {
        // Infinite spaghetti makes a truss that cannot be solved lose every comparison, so the
        // grid passes over it without a case of its own.
        return INFINITY;
    }
    double total = 0;
    for (std::size_t i = 0; i < truss.truss.members.size(); ++i) {
        const auto &a = truss.truss.nodes[static_cast<std::size_t>(truss.truss.members[i].from)];
        const auto &b = truss.truss.nodes[static_cast<std::size_t>(truss.truss.members[i].to)];
        const double length = std::hypot(b.at.x - a.at.x, b.at.y - a.at.y);
        // The forces of a plane truss grow in proportion to its load, so one solution for a unit
        // load serves any load.
        const double force = solved.value().unitForces[i] * load;
        // A member without force takes the compression branch, where the root is 0, and the
        // minimum below makes it one strand. In tension a force of 10 gives 10 / 4.267, about 2.34
        // strands, left unrounded.
        const double strands = force > 0 ? force / 4.267 : length * std::sqrt(-force / (279056 * std::pow(0.09, 4)));
        total += std::max(1.0, strands) * length;
    }
    return total;
}

// The largest design load (kg) whose continuous counts total at most `spaghetti` cm,
// by bisection on the rule written out as above.
double continuousLoadWithin(const TeamTruss &truss, double spaghetti)
{
    // At no load every member has its one strand, the least the truss can take. If even that is
    // too much, or the truss cannot be solved, no load fits and the answer is 0.
    if (!(spaghettiAt(truss, 0) <= spaghetti)) {
        return 0;
    }
    double low = 0;
    double high = 1;
    // Doubles until the limit is passed, so that low fits and high does not. That needs a finite
    // limit and a truss in which some member's count grows with the load.
    while (spaghettiAt(truss, high) <= spaghetti) {
        low = high;
        high *= 2;
    }
    // Each halving keeps low on the side that fits and high on the other. A hundred of them leave
    // no double to choose between the two, and low is returned because it still fits.
    for (int i = 0; i < 100; ++i) {
        const double middle = (low + high) / 2;
        (spaghettiAt(truss, middle) <= spaghetti ? low : high) = middle;
    }
    return low;
}

// Σ whole strands × length by the analysis.
double wholeSpaghettiAt(const TeamTruss &truss, double load)
{
    // The truss's own strand is handed over, so the count goes by the properties the truss
    // carries.
    const Checked<TrussAnalysis> analysis = analyseTruss(truss.truss, load, truss.truss.strand);
    if (!analysis.accepted()) {
        return INFINITY;
    }
    double total = 0;
    for (const MemberAnalysis &member : analysis.value().members) {
        total += static_cast<double>(member.strands) * member.length;
    }
    return total;
}

// The same bisection on whole counts by the analysis.
double wholeLoadWithin(const TeamTruss &truss, double spaghetti)
{
    // Whole counts make the total climb in steps, and the bisection closes in on the load where a
    // step passes the limit. There is no check at load 0: where one strand a member is already too
    // much, low never moves and 0 comes back.
    double low = 0;
    double high = 1;
    while (wholeSpaghettiAt(truss, high) <= spaghetti) {
        low = high;
        high *= 2;
    }
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (wholeSpaghettiAt(truss, middle) <= spaghetti ? low : high) = middle;
    }
    return low;
}

// One run of the grid comparison. The move limit of 10 cm leaves the optimum inside the box, and
// that of 1 cm puts it on the box's edge, where the search has to stop at a bound.
struct OneFreeNodeCase
{
    const char *name;
    bool symmetry;
    double moveLimit;
    bool strongest; // the most load within a weight instead of the least spaghetti
};

// Holds no state; it exists to hand the test its parameter.
class OneFreeNode : public testing::TestWithParam<OneFreeNodeCase>
{
};

// Node 3, D, is the one free node of this truss and starts at (27.5, 20), so the whole search
// space is a square that a grid can cover.
TEST_P(OneFreeNode, findsTheOptimumAFineGridFinds)
{
    const OneFreeNodeCase &c = GetParam();
    const TeamTruss start = trussOf(triangle);
    constexpr double load = 10;
    // 12 g with no fixed weights: 300 cm of spaghetti by 25 cm sticks of 1 g.
    constexpr double maxWeight = 12;
    constexpr double spaghettiWithin = 300;
    // What the grid minimises: the spaghetti, or the load held within the weight negated.
    const auto measure = [&](const TeamTruss &truss) {
        // A load to be made large is negated, so both aims share one search for the smallest
        // value.
        return c.strongest ? -continuousLoadWithin(truss, spaghettiWithin) : spaghettiAt(truss, load);
    };
    // The grid: D over its whole box (along the axis only when symmetry holds it there),
    // then ten times finer over the cells around the best point of the first.
    double best = INFINITY;
    TrussPoint bestAt{27.5, 20};
    TeamTruss trial = start;
    // Tries the points of a square around the centre and keeps the best in best and bestAt, which
    // carry over from the coarse pass to the fine one. The spacing is returned, as it bounds how
    // far the grid's best can be trusted.
    const auto search = [&](TrussPoint centre, double half, int steps) {
        const double step = 2 * half / steps;
        // Under symmetry the loop runs once, at the middle column, where half the steps take x
        // back to 27.5 exactly on the axis. The number of steps must therefore be even.
        for (int i = c.symmetry ? steps / 2 : 0; i <= (c.symmetry ? steps / 2 : steps); ++i) {
            for (int j = 0; j <= steps; ++j) {
                const double x = (c.symmetry ? 27.5 : centre.x) - half + i * step;
                const double y = centre.y - half + j * step;
                // The fine pass around a best point on the box's edge reaches past it; those
                // points are not allowed to the search either.
                if (std::fabs(x - 27.5) > c.moveLimit || std::fabs(y - 20) > c.moveLimit) {
                    continue;
                }
                trial.truss.nodes[3].at.x = x;
                trial.truss.nodes[3].at.y = y;
                const double s = measure(trial);
                if (s < best) {
                    best = s;
                    bestAt = {x, y};
                }
            }
        }
        return step;
    };
    const int coarse = c.symmetry ? 400 : 50;
    const double coarseStep = search({27.5, 20}, c.moveLimit, coarse);
    // The fine pass spans one coarse cell to either side in 20 steps. With a limit of 10 cm the
    // spacing goes from 0.05 to 0.005 cm on the axis, and from 0.4 to 0.04 cm over the plane.
    const double step = search(bestAt, coarseStep, 20);
    ShapeOptions options;
    options.load = load;
    options.moveLimit = c.moveLimit;
    options.keepSymmetry = c.symmetry;
    // Setting a maximum weight is what turns the search from the least spaghetti to the greatest
    // load.
    if (c.strongest) {
        options.maxWeight = maxWeight;
    }
    const Checked<ShapeResult> result = optimizeShape(start, options);
    ASSERT_TRUE(result.accepted()) << result.message();
    // The optimum on continuous counts is the one comparable with the grid; the truss in the
    // result is judged on whole counts further down.
    const TrussPoint &found = result.value().continuousOptimum[3];
    EXPECT_NEAR(found.x, bestAt.x, step);
    EXPECT_NEAR(found.y, bestAt.y, step);
    trial.truss.nodes[3].at = found;
    // The search may do better than the grid, whose points lie a step apart, but may be worse by
    // no more than rounding.
    EXPECT_LE(measure(trial), best + 1e-9 * std::fabs(best));
    // What it gives by whole counts is no worse than the continuous optimum written to
    // 0.01 cm would be.
    trial.truss.nodes[3].at.x = std::round(found.x * 100) / 100;
    trial.truss.nodes[3].at.y = std::round(found.y * 100) / 100;
    if (c.strongest) {
        // Rounded down to 0.01 kg, so that a load of 12.347 asks for 12.34 and a result given in
        // hundredths is not failed for the rest.
        const double heldThere = std::floor(wholeLoadWithin(trial, spaghettiWithin) * 100) / 100;
        EXPECT_GE(result.value().load, heldThere - 1e-9);
        // The load reported has to be paid for in whole strands, not just in the continuous counts
        // that led to it.
        EXPECT_LE(wholeSpaghettiAt(result.value().truss, result.value().load), spaghettiWithin * (1 + 1e-12));
        EXPECT_LE(result.value().strengthAfter.weight.totalWeight, maxWeight * (1 + 1e-12));
    } else {
        EXPECT_LE(result.value().after.spaghetti, wholeSpaghettiAt(trial, load) * (1 + 1e-12));
    }
    EXPECT_EQ(result.value().symmetric, c.symmetry);
}

// The third argument names each run after its case. GoogleTest takes letters, digits and
// underscores there and wants the names distinct.
INSTANTIATE_TEST_SUITE_P(ShapeOptimizer, OneFreeNode,
                         testing::Values(OneFreeNodeCase{"symmetric_optimumInsideTheBox", true, 10, false},
                                         OneFreeNodeCase{"unsymmetric_optimumInsideTheBox", false, 10, false},
                                         OneFreeNodeCase{"symmetric_optimumOnTheBoxTop", true, 1, false},
                                         OneFreeNodeCase{"unsymmetric_optimumOnTheBoxTop", false, 1, false},
                                         OneFreeNodeCase{"strongest_symmetric_optimumInsideTheBox", true, 10, true},
                                         OneFreeNodeCase{"strongest_unsymmetric_optimumInsideTheBox", false, 10, true},
                                         OneFreeNodeCase{"strongest_symmetric_optimumOnTheBoxTop", true, 1, true},
                                         OneFreeNodeCase{"strongest_unsymmetric_optimumOnTheBoxTop", false, 1, true}),
                         [](const auto &test) { return std::string(test.param.name); });

// One search on a catalogue model, with the nodes to hold given by name.
struct ModelCase
{
    const char *name;
    int model;
    double load;
    bool symmetry;
    std::vector<std::string> fixed;
    // Left empty, the limit is the search's own choice, which the test expects to be half the
    // truss's height.
    std::optional<double> moveLimit;
    // Where this is false the start may already be the best, so the test asks only for a shape
    // that is no heavier.
    bool lighter; // a lighter shape exists within these limits
};

class ModelShapes : public testing::TestWithParam<ModelCase>
{
};

// Rebuilds each rule from the start and the result alone, so the search's own account of its shape
// is not what is believed.
TEST_P(ModelShapes, keepTheRulesAndHoldTheLoad)
{
    const ModelCase &c = GetParam();
    const TeamTruss start = modelTrussFile(c.model);
    ShapeOptions options;
    options.load = c.load;
    options.keepSymmetry = c.symmetry;
    options.moveLimit = c.moveLimit;
    const auto &from = start.truss.nodes;
    for (const std::string &name : c.fixed) {
        // The search holds nodes by index. The name has to exist in the model: an unknown one
        // would give the index past the last node.
        options.fixed.push_back(static_cast<std::size_t>(
            std::find_if(from.begin(), from.end(), [&](const auto &node) { return node.name == name; }) -
            from.begin()));
    }
    const Checked<ShapeResult> result = optimizeShape(start, options);
    ASSERT_TRUE(result.accepted()) << result.message();
    const ShapeResult &shape = result.value();
    const auto &to = shape.truss.truss.nodes;

    double top = -INFINITY;
    double bottom = INFINITY;
    for (const auto &node : from) {
        top = std::max(top, node.at.y);
        bottom = std::min(bottom, node.at.y);
    }
    // Compared for equality below, so this has to be the same arithmetic as the search's, height
    // over two.
    const double limit = c.moveLimit ? *c.moveLimit : (top - bottom) / 2;
    EXPECT_EQ(shape.moveLimit, limit);
    for (std::size_t i = 0; i < from.size(); ++i) {
        SCOPED_TRACE(from[i].name);
        // The limit applies to each coordinate by itself: a node may go the full distance both
        // across and up.
        EXPECT_LE(std::fabs(to[i].at.x - from[i].at.x), limit + 1e-9);
        EXPECT_LE(std::fabs(to[i].at.y - from[i].at.y), limit + 1e-9);
        // The supports and the load node are held without being asked for. They are compared
        // exactly, since a node that is not moved should keep its very doubles.
        const bool held = static_cast<int>(i) == start.truss.pin || static_cast<int>(i) == start.truss.roller ||
                          static_cast<int>(i) == start.truss.load ||
                          std::count(c.fixed.begin(), c.fixed.end(), from[i].name) > 0;
        if (held) {
            EXPECT_EQ(to[i].at.x, from[i].at.x);
            EXPECT_EQ(to[i].at.y, from[i].at.y);
        }
    }
    const auto &members = start.truss.members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto &a = to[static_cast<std::size_t>(members[i].from)];
        const auto &b = to[static_cast<std::size_t>(members[i].to)];
        EXPECT_GE(std::hypot(b.at.x - a.at.x, b.at.y - a.at.y), minimumMemberLength) << shape.after.members[i].name;
        // Starting past i takes each pair of members once.
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            const auto &p = members[i];
            const auto &q = members[j];
            // Two members of one node always meet there, so only pairs without a common node can
            // cross wrongly.
            if (p.from == q.from || p.from == q.to || p.to == q.from || p.to == q.to) {
                continue;
            }
            EXPECT_FALSE(
                membersMeet(a.at, b.at, to[static_cast<std::size_t>(q.from)].at, to[static_cast<std::size_t>(q.to)].at))
                << shape.after.members[i].name << " and " << shape.after.members[j].name;
        }
    }
    if (c.symmetry) {
        ASSERT_TRUE(shape.symmetric);
        const auto mirror = mirrorNodes(shape.truss);
        ASSERT_TRUE(mirror.has_value());
        for (std::size_t i = 0; i < to.size(); ++i) {
            // The mirror axis of these models stands at x = 55, so a node at 20 has its image at
            // 90, and the two coordinates add up to 110.
            EXPECT_NEAR(to[(*mirror)[i]].at.x, 110 - to[i].at.x, 1e-9);
            EXPECT_NEAR(to[(*mirror)[i]].at.y, to[i].at.y, 1e-9);
        }
    }
    // Sized for the load by the published rule, it holds it, and it is no heavier.
    const Checked<TrussAnalysis> after = analyseTruss(shape.truss.truss, c.load, shape.truss.truss.strand);
    ASSERT_TRUE(after.accepted());
    // A fresh analysis of the returned truss must come to the strand total the search reported
    // with it.
    EXPECT_EQ(after.value().strandTotal, shape.after.strandTotal);
    ASSERT_TRUE(after.value().failure.has_value());
    // The strands were sized for this load, so the weakest member may fail exactly at it; the
    // slack covers the last bits of the division and multiplication.
    EXPECT_GE(after.value().failure->load, c.load * (1 - 1e-12));
    if (c.lighter) {
        EXPECT_LT(shape.after.spaghetti, shape.before.spaghetti);
    } else {
        EXPECT_LE(shape.after.spaghetti, shape.before.spaghetti);
    }
}

INSTANTIATE_TEST_SUITE_P(ShapeOptimizer, ModelShapes,
                         testing::Values(ModelCase{"model1_10kg", 1, 10, true, {}, std::nullopt, true},
                                         ModelCase{"model2_15kg", 2, 15, true, {}, std::nullopt, true},
                                         ModelCase{"model3_10kg", 3, 10, true, {}, std::nullopt, true},
                                         ModelCase{"model2_topFixed_limit3cm", 2, 10, true, {"E", "C"}, 3.0, false},
                                         ModelCase{
                                             "model3_unsymmetric_BFixed_limit5cm", 3, 10, false, {"B"}, 5.0, true}),
                         [](const auto &test) { return std::string(test.param.name); });

// Every single move of one free coordinate by 0.01 cm (its mirror image moving with it)
// from the shape found either breaks a rule or gives no lighter truss by the analysis.
TEST(ShapeOptimizer, leavesNoSingleMoveOnTheGridThatLightensTheShape)
{
    // Walks the neighbours of the shape found and lets the analysis weigh each one that keeps the
    // rules.
    const TeamTruss start = modelTrussFile(3);
    ShapeOptions options;
    options.load = 10;
    const Checked<ShapeResult> result = optimizeShape(start, options);
    ASSERT_TRUE(result.accepted()) << result.message();
    // The promise tested here belongs to a search that ended in a local minimum; one that ended
    // otherwise may have lighter neighbours.
    ASSERT_EQ(result.value().stop, ShapeStop::localMinimum);
    const TeamTruss &found = result.value().truss;
    const double spaghetti = wholeSpaghettiAt(found, options.load);
    const auto mirror = mirrorNodes(start);
    ASSERT_TRUE(mirror.has_value());
    const auto &from = start.truss.nodes;
    const auto &members = start.truss.members;
    // The move limit counts from the start's nodes, not from the shape found, so a node already at
    // the edge of its box can go back but no further out.
    const auto keepsTheRules = [&](const TeamTruss &moved) {
        const auto &to = moved.truss.nodes;
        for (std::size_t i = 0; i < to.size(); ++i) {
            if (std::fabs(to[i].at.x - from[i].at.x) > result.value().moveLimit + 1e-9 ||
                std::fabs(to[i].at.y - from[i].at.y) > result.value().moveLimit + 1e-9) {
                return false;
            }
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto &a = to[static_cast<std::size_t>(members[i].from)];
            const auto &b = to[static_cast<std::size_t>(members[i].to)];
            if (std::hypot(b.at.x - a.at.x, b.at.y - a.at.y) < minimumMemberLength) {
                return false;
            }
            for (std::size_t j = i + 1; j < members.size(); ++j) {
                const auto &p = members[i];
                const auto &q = members[j];
                const bool shareANode = p.from == q.from || p.from == q.to || p.to == q.from || p.to == q.to;
                if (!shareANode && membersMeet(a.at, b.at, to[static_cast<std::size_t>(q.from)].at,
                                               to[static_cast<std::size_t>(q.to)].at)) {
                    return false;
                }
            }
        }
        return true;
    };
    // Counts the moves really weighed. Were all of them skipped, the loop would pass without
    // having shown anything.
    int tried = 0;
    for (std::size_t node = 0; node < from.size(); ++node) {
        const int index = static_cast<int>(node);
        // Besides the held nodes this skips the second of each mirrored pair, as moving the first
        // moves both.
        if (index == start.truss.pin || index == start.truss.roller || index == start.truss.load ||
            (*mirror)[node] < node) {
            continue;
        }
        for (const bool alongX : {true, false}) {
            if (alongX && (*mirror)[node] == node) {
                continue; // on the axis: up and down only
            }
            for (const double by : {0.01, -0.01}) {
                SCOPED_TRACE(from[node].name + (alongX ? " x " : " y ") + std::to_string(by));
                TeamTruss moved = found;
                auto &n = moved.truss.nodes[node];
                // On the axis a node is its own image and both references name the same one. That
                // does no harm to a move up or down, which gives both the same height.
                auto &m = moved.truss.nodes[(*mirror)[node]];
                if (alongX) {
                    // Rounding again puts the coordinate on the double nearest the hundredth,
                    // where a bare sum could be a bit off. The image goes the opposite way, so the
                    // pair stays symmetric.
                    n.at.x = std::round((n.at.x + by) * 100) / 100;
                    m.at.x = std::round((m.at.x - by) * 100) / 100;
                } else {
                    n.at.y = std::round((n.at.y + by) * 100) / 100;
                    m.at.y = n.at.y;
                }
                // A move that breaks a rule was not open to the search, so a lighter truss there
                // would prove nothing.
                if (!keepsTheRules(moved)) {
                    continue;
                }
                ++tried;
                // Equal spaghetti is allowed, with slack for the order in which lengths are
                // summed.
                EXPECT_GE(wholeSpaghettiAt(moved, options.load), spaghetti * (1 - 1e-12));
            }
        }
    }
    EXPECT_GT(tried, 0);
}

// Within the weight the start has at 10 kg, the strongest shape weighs no more and holds
// more: its strands, sized for the load it gives by the published rule, hold that load.
TEST(ShapeOptimizer, holdsMoreWithinTheStartsOwnWeight)
{
    for (int model = 1; model <= 3; ++model) {
        SCOPED_TRACE(model);
        const TeamTruss start = modelTrussFile(model);
        constexpr double fixedWeights = 150;
        constexpr double stickLength = 25; // cm of one 1 g stick
        // Spaghetti becomes weight by the stick: 2500 cm would be 100 g, and 250 g with the fixed
        // weights.
        const double ownWeight = wholeSpaghettiAt(start, 10) / stickLength + fixedWeights;
        ShapeOptions options;
        options.load = 10;
        options.maxWeight = ownWeight;
        options.fixedWeights = fixedWeights;
        const Checked<ShapeResult> result = optimizeShape(start, options);
        ASSERT_TRUE(result.accepted()) << result.message();
        const ShapeResult &shape = result.value();
        EXPECT_GT(shape.load, 10);
        EXPECT_LE(wholeSpaghettiAt(shape.truss, shape.load) / stickLength + fixedWeights, ownWeight * (1 + 1e-12));
        // The search's weights before and after are both compared with sums made here, to a
        // billionth of the start's weight.
        EXPECT_NEAR(shape.strengthBefore.weight.totalWeight, ownWeight, 1e-9 * ownWeight);
        EXPECT_NEAR(shape.strengthAfter.weight.totalWeight,
                    wholeSpaghettiAt(shape.truss, shape.load) / stickLength + fixedWeights, 1e-9 * ownWeight);
        // At no more weight and a greater load, the load carried for the weight must have gone up.
        EXPECT_GT(shape.strengthAfter.loadEfficiency, shape.strengthBefore.loadEfficiency);
        const Checked<TrussAnalysis> after = analyseTruss(shape.truss.truss, shape.load, shape.truss.truss.strand);
        ASSERT_TRUE(after.accepted());
        EXPECT_GE(after.value().failure->load, shape.load * (1 - 1e-12));
    }
}

// A longer search repeats the shorter one's rounds, so it never ends heavier.
TEST(ShapeOptimizer, searchesLongerAtAGreaterEffortAndEndsNoHeavier)
{
    // Both runs share the start and the options apart from the effort, so the longer one can be
    // measured against the shorter.
    const TeamTruss start = modelTrussFile(1);
    ShapeOptions options;
    options.load = 10;
    const Checked<ShapeResult> once = optimizeShape(start, options);
    options.effort = 2;
    const Checked<ShapeResult> twice = optimizeShape(start, options);
    ASSERT_TRUE(once.accepted() && twice.accepted());
    EXPECT_GT(twice.value().evaluations, once.value().evaluations);
    EXPECT_LE(twice.value().after.spaghetti, once.value().after.spaghetti);
    // Even at the default effort the search goes on from more than one local search.
    EXPECT_GT(once.value().localSearches, 1);
}

TEST(ShapeOptimizer, refusesAnEffortBelowOneAndAWeightNoShapeKeepsTo)
{
    // The effort is put back to 1 before the weights are tried, so that each refusal has a single
    // cause.
    const TeamTruss start = trussOf(triangle);
    ShapeOptions options;
    options.load = 10;
    options.effort = 0;
    const Checked<ShapeResult> noEffort = optimizeShape(start, options);
    ASSERT_FALSE(noEffort.accepted());
    EXPECT_EQ(noEffort.message(), "the effort must be a whole number of 1 or more, not 0");
    options.effort = 1;
    options.maxWeight = 200;
    options.fixedWeights = 150; // one strand a member is over 4 g, and only 50 g are left
    const Checked<ShapeResult> heavy = optimizeShape(start, options);
    EXPECT_TRUE(heavy.accepted()) << heavy.message();
    // Leaves 1 g beside the fixed weights, or 25 cm of spaghetti, which is less than one strand
    // for every member takes.
    options.maxWeight = 151;
    const Checked<ShapeResult> tooLight = optimizeShape(start, options);
    ASSERT_FALSE(tooLight.accepted());
    EXPECT_EQ(tooLight.message(), "no shape within the move limit weighs 151 g or less, even with one strand a member");
}

TEST(ShapeOptimizer, givesTheSameShapeEveryRun)
{
    ShapeOptions options;
    options.load = 10;
    const TeamTruss start = modelTrussFile(3);
    const Checked<ShapeResult> first = optimizeShape(start, options);
    const Checked<ShapeResult> second = optimizeShape(start, options);
    ASSERT_TRUE(first.accepted() && second.accepted());
    // The file texts are compared, and then the evaluations: equal counts show that both runs also
    // took equally many steps to get there.
    EXPECT_EQ(trussFileOf(first.value().truss), trussFileOf(second.value().truss));
    EXPECT_EQ(first.value().evaluations, second.value().evaluations);
}

// The editor searches in a thread of its own. Windows starts threads with the x87 unit at
// 53 bits of precision, where its C runtime sets the main thread's to 64: a search whose
// arithmetic reached the x87 unit would find another shape there.
TEST(ShapeOptimizer, givesTheSameShapeWhateverTheX87Precision)
{
#if defined(__x86_64__) || defined(__i386__)
    ShapeOptions options;
    options.load = 10;
    const TeamTruss start = modelTrussFile(1);
    const Checked<ShapeResult> here = optimizeShape(start, options);
    std::optional<Checked<ShapeResult>> atDoublePrecision;
    // The control word belongs to the thread, so the change ends with it and the main thread keeps
    // its own. Joining at once keeps the captured variables alive while they are in use and makes
    // the result ready to read.
    std::thread([&] {
        const unsigned short doublePrecision = 0x27f; // all exceptions masked, 53 bits, to nearest
        // Volatile keeps the compiler from dropping an instruction that has no output it can see.
        // It has to run before the search does.
        asm volatile("fldcw %0" : : "m"(doublePrecision));
        atDoublePrecision = optimizeShape(start, options);
    }).join();
    ASSERT_TRUE(here.accepted() && atDoublePrecision->accepted());
    EXPECT_EQ(trussFileOf(here.value().truss), trussFileOf(atDoublePrecision->value().truss));
    EXPECT_EQ(here.value().evaluations, atDoublePrecision->value().evaluations);
#else
    GTEST_SKIP() << "no x87 unit";
#endif
}

TEST(ShapeOptimizer, stopsWithTheBestShapeSoFar)
{
    long asked = 0;
    ShapeOptions options;
    options.load = 10;
    // Says stop from the 41st time it is asked, early enough to cut the search short on any
    // machine, as no clock is involved.
    options.stopRequested = [&] {
        return ++asked > 40;
    };
    const TeamTruss start = modelTrussFile(1);
    const Checked<ShapeResult> result = optimizeShape(start, options);
    ASSERT_TRUE(result.accepted());
    EXPECT_TRUE(result.value().stopped);
    // A little over the 40 answers that let it go on, so a search that asked too seldom would be
    // caught.
    EXPECT_LT(result.value().evaluations, 60);
    // Stopping early must still leave a finished result: no heavier than the start and strong
    // enough for the load.
    EXPECT_LE(result.value().after.spaghetti, result.value().before.spaghetti);
    const Checked<TrussAnalysis> after = analyseTruss(result.value().truss.truss, 10);
    ASSERT_TRUE(after.accepted());
    EXPECT_GE(after.value().failure->load, 10.0);
}

TEST(ShapeOptimizer, refusesWhatItCannotMove)
{
    const TeamTruss start = trussOf(triangle);
    ShapeOptions options;
    options.load = 10;
    // Node 3 is the triangle's one free node, the others being the pin, the roller and the load
    // node.
    options.fixed = {3};
    const Checked<ShapeResult> allHeld = optimizeShape(start, options);
    ASSERT_FALSE(allHeld.accepted());
    EXPECT_EQ(allHeld.message(), "no node is free to move: every node is the pin, the roller, the load node or fixed");
    // Freed again, or the first refusal would hide the one for the move limit.
    options.fixed.clear();
    options.moveLimit = 0.0;
    const Checked<ShapeResult> noRoom = optimizeShape(start, options);
    ASSERT_FALSE(noRoom.accepted());
    EXPECT_EQ(noRoom.message(), "the move limit must be a number of cm above 0");
}

TEST(ShapeOptimizer, refusesMoreFreeCoordinatesThanItSearches)
{
    // A Warren truss of 102 panels loaded off the middle: 202 free nodes, 404 coordinates.
    // Refused before anything is solved, so it is built as it stands.
    constexpr int panels = 102;
    // The 103 bottom and 102 top nodes make 205; without the pin, the roller and the load node 202
    // are free, with two coordinates each.
    TeamTruss truss;
    // Appended: GCC 12's -Wrestrict misfires on the inlined insert of "B" + std::to_string(i).
    for (int i = 0; i <= panels; ++i) {
        truss.truss.nodes.push_back({std::string("B").append(std::to_string(i)), {27.5 * i, 0}});
    }
    for (int i = 0; i < panels; ++i) {
        truss.truss.nodes.push_back({std::string("T").append(std::to_string(i)), {27.5 * i + 13.75, 20}});
        // The bottom nodes were all added first, so the first top node has index 103.
        const int top = panels + 1 + i;
        truss.truss.members.push_back({i, i + 1});
        truss.truss.members.push_back({i, top});
        truss.truss.members.push_back({top, i + 1});
        // The last top node has no neighbour to its right, so the upper chord is one member
        // shorter than the lower.
        if (i + 1 < panels) {
            truss.truss.members.push_back({top, top + 1});
        }
    }
    truss.truss.pin = 0;
    truss.truss.roller = panels;
    // Off the middle the truss has no mirror image, so no coordinates are tied in pairs and all
    // 404 count.
    truss.truss.load = 1;
    ShapeOptions options;
    options.load = 10;
    const Checked<ShapeResult> tooMany = optimizeShape(truss, options);
    ASSERT_FALSE(tooMany.accepted());
    EXPECT_EQ(tooMany.message(),
              "the search moves at most 400 coordinates and this truss has 404 free; hold some nodes in place");
}

TEST(ShapeOptimizer, findsNoMirrorInAnUnsymmetricTruss)
{
    // Each change is made to a fresh triangle, so that a single break in the symmetry is at work:
    // a node 1 cm aside, then the load, then a support.
    TeamTruss truss = trussOf(triangle);
    EXPECT_TRUE(mirrorNodes(truss).has_value());
    truss.truss.nodes[3].at.x += 1;
    EXPECT_FALSE(mirrorNodes(truss).has_value());
    truss = trussOf(triangle);
    // The shape is still symmetric, but the load no longer sits on a node that is its own image.
    truss.truss.load = 0;
    EXPECT_FALSE(mirrorNodes(truss).has_value());
    truss = trussOf(triangle);
    truss.truss.roller = 1; // B, on the axis, while the pin A is not
    EXPECT_FALSE(mirrorNodes(truss).has_value());
}

} // namespace
} // namespace trelicas

namespace trelicas {
namespace {

// A load no failure load could tell shapes apart by, and a box far beyond the truss, are
// refused before any search; the edges themselves are searched.
TEST(ShapeOptimizer, refusesADesignLoadTooSmallAndAMoveLimitTooLarge)
{
    const TeamTruss start = modelTrussFile(1);
    // The greater of the truss's width and height, found as the largest difference along either
    // axis between two nodes. The limits of the last rows are built on it.
    double size = 0;
    for (const auto &a : start.truss.nodes) {
        for (const auto &b : start.truss.nodes) {
            size = std::max({size, std::abs(a.at.x - b.at.x), std::abs(a.at.y - b.at.y)});
        }
    }
    // A load, a safety factor and a move limit, with the opening words of the refusal they should
    // meet.
    struct Case
    {
        const char *name;
        double load;
        double safety;
        std::optional<double> moveLimit;
        const char *refusal; // nothing where the search runs
    };
    // The size of the load counts, not its direction, so an upward load is negative here and
    // quoted as positive. The edge is met exactly by -0.005 times 2, since doubling a double is
    // exact and gives the very double written 0.01.
    const Case cases[] = {
        {"no load", 0, 1, std::nullopt, "the load times the safety factor is 0 kg; the search needs at least 0.01 kg"},
        {"the smallest double", 5e-324, 1, std::nullopt, "the load times the safety factor is "},
        {"a tiny safety factor", 10, 1e-300, std::nullopt, "the load times the safety factor is "},
        {"just under the edge upwards", -0.0099, 1, std::nullopt,
         "the load times the safety factor is 0.0099 kg; the search needs at least 0.01 kg"},
        {"the edge", 0.01, 1, std::nullopt, nullptr},
        {"the edge upwards", -0.005, 2, std::nullopt, nullptr},
        {"a move limit of 1e308", 10, 1, 1e308, "the move limit of 1E308 cm is over ten times the truss's size"},
        {"just over ten sizes", 10, 1, 10 * size * (1 + 1e-12), "the move limit of "},
        {"ten sizes", 10, 1, 10 * size, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShapeOptions options;
        options.load = c.load;
        options.safety = c.safety;
        options.moveLimit = c.moveLimit;
        // Declared inside the loop, so each case has its own twenty polls before it is told to
        // stop.
        long polls = 0;
        options.stopRequested = [&] {
            return ++polls > 20; // the edges need only start
        };
        const Checked<ShapeResult> result = optimizeShape(start, options);
        // An accepted case has no message to compare, so it ends here.
        if (c.refusal == nullptr) {
            EXPECT_TRUE(result.accepted()) << result.message();
            continue;
        }
        ASSERT_FALSE(result.accepted());
        // Searching backwards from position 0 finds the text only at the very start, which makes
        // this a test of the opening words. Rows whose figures are awkward to write out can stop
        // before them.
        EXPECT_EQ(result.message().rfind(c.refusal, 0), 0U) << result.message();
    }
}

} // namespace
} // namespace trelicas
