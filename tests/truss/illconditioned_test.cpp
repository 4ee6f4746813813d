// A truss whose forces no double-precision answer can give is refused however it is
// drawn: scaled, mirrored, turned, its nodes and members listed in another order; a sound
// truss drawn the same ways is accepted with the same forces.
#include "truss/shapeevaluation.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace trelicas {
namespace {

TeamTruss fileTruss(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const Checked<TeamTruss> truss = readTrussFile(text.str(), path);
    EXPECT_TRUE(truss.accepted()) << truss.message();
    return truss.accepted() ? truss.value() : TeamTruss{};
}

TeamTruss kTeamTruss()
{
    return fileTruss(TRELICAS_FIXTURES "/kmiss.trelica.json");
}

// A 34-panel K-truss: exactly nonsingular, but its joint equations' 1-norm condition
// number is 1.24 × 10³⁰ (an inverse in 60-digit arithmetic): forces of 4 × 10¹⁰ kg per kg
// that double precision puts out by orders of magnitude and sign.
PlaneTruss kTruss()
{
    return kTeamTruss().truss;
}

// The README's truss.
PlaneTruss pratt()
{
    return fileTruss(TRELICAS_SOURCE "/docs/pratt6.trelica.json").truss;
}

using Transform = std::function<PlaneTruss(PlaneTruss)>;

Transform moved(std::function<void(PlaneTruss::Node &)> move)
{
    return [move](PlaneTruss t) {
        std::for_each(t.nodes.begin(), t.nodes.end(), move);
        return t;
    };
}

Transform scaled(double factor)
{
    return moved([factor](PlaneTruss::Node &n) {
        n.at.x *= factor;
        n.at.y *= factor;
    });
}

Transform turned(double degrees)
{
    const double c = std::cos(degrees * std::acos(-1.0) / 180);
    const double s = std::sin(degrees * std::acos(-1.0) / 180);
    return moved([c, s](PlaneTruss::Node &n) {
        const double x = n.at.x;
        n.at.x = c * x - s * n.at.y;
        n.at.y = s * x + c * n.at.y;
    });
}

// Node i listed at place place(i); the members, supports and load follow it.
Transform renumbered(std::function<std::size_t(std::size_t, std::size_t)> place)
{
    return [place](PlaneTruss t) {
        const std::size_t count = t.nodes.size();
        std::vector<PlaneTruss::Node> nodes(count);
        for (std::size_t i = 0; i < count; ++i) {
            nodes[place(i, count)] = t.nodes[i];
        }
        const auto to = [&](int i) {
            return static_cast<int>(place(static_cast<std::size_t>(i), count));
        };
        for (PlaneTruss::Member &m : t.members) {
            m = {to(m.from), to(m.to)};
        }
        t.pin = to(t.pin);
        t.roller = to(t.roller);
        t.load = to(t.load);
        t.nodes = std::move(nodes);
        return t;
    };
}

// Member i listed at place place(i).
Transform reordered(std::function<std::size_t(std::size_t, std::size_t)> place)
{
    return [place](PlaneTruss t) {
        std::vector<PlaneTruss::Member> members(t.members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[place(i, members.size())] = t.members[i];
        }
        t.members = std::move(members);
        return t;
    };
}

std::size_t reversedPlace(std::size_t i, std::size_t count)
{
    return count - 1 - i;
}

// A fixed shuffle: i × k mod count for a k that shares no factor with count.
std::size_t shuffledPlace(std::size_t i, std::size_t count)
{
    std::size_t k = 37;
    while (std::gcd(k, count) != 1) {
        ++k;
    }
    return i * k % count;
}

enum class Drawn {
    alike,       // the same forces, up to their signs
    turned,      // the load falls another way across the truss
    quarterTurn, // also puts a pin and a roller on one level above each other
};

struct Variant
{
    std::string name;
    Transform transform;
    Drawn drawn = Drawn::alike;
};

std::vector<Variant> variants()
{
    std::vector<Variant> table{
        {"as drawn",
         [](PlaneTruss t) {
             return t;
         }},
        {"mirrored left to right", moved([](PlaneTruss::Node &n) { n.at.x = -n.at.x; })},
        {"upside down", moved([](PlaneTruss::Node &n) { n.at.y = -n.at.y; })},
        {"turned 90°", turned(90), Drawn::quarterTurn},
        {"turned 180°", turned(180)},
        {"turned 30°", turned(30), Drawn::turned},
        {"turned 7°", turned(7), Drawn::turned},
        {"nodes listed backwards", renumbered(reversedPlace)},
        {"nodes shuffled", renumbered(shuffledPlace)},
        {"members listed backwards", reordered(reversedPlace)},
        {"members shuffled", reordered(shuffledPlace)},
        {"every member's ends swapped",
         [](PlaneTruss t) {
             for (PlaneTruss::Member &m : t.members) {
                 std::swap(m.from, m.to);
             }
             return t;
         }},
        {"nodes and members shuffled, mirrored, in millimetres",
         [](PlaneTruss t) {
             return scaled(10)(reordered(shuffledPlace)(
                 renumbered(shuffledPlace)(moved([](PlaneTruss::Node &n) { n.at.x = -n.at.x; })(std::move(t)))));
         }},
    };
    for (const char *power : {"1e-6", "1e-3", "1e-2", "1e-1", "10", "100", "1e3", "1e4", "1e6"}) {
        table.push_back({std::string("scaled by ") + power, scaled(std::stod(power))});
    }
    return table;
}

TEST(IllConditionedTruss, isRefusedHoweverItIsDrawn)
{
    const PlaneTruss k = kTruss();
    ASSERT_EQ(k.nodes.size(), 103U);
    for (const Variant &variant : variants()) {
        SCOPED_TRACE(variant.name);
        const Checked<UnitStatics> solved = solveUnitStatics(variant.transform(k));
        ASSERT_FALSE(solved.accepted()) << "largest force per kg " << solved.value().largestUnitForce;
        EXPECT_EQ(solved.message(),
                  "the truss is too ill-conditioned to trust: its joint equations are nearly singular");
        // The same through the solver the shape search keeps between trials.
        StaticsSolver kept;
        EXPECT_FALSE(kept.solve(variant.transform(k)).accepted());
        EXPECT_FALSE(kept.solve(variant.transform(k)).accepted());
    }
}

TEST(IllConditionedTruss, aSoundTrussDrawnTheSameWaysKeepsItsForces)
{
    const PlaneTruss p = pratt();
    const UnitStatics original = solveUnitStatics(p).value();
    for (const Variant &variant : variants()) {
        if (variant.drawn == Drawn::quarterTurn) {
            continue;
        }
        SCOPED_TRACE(variant.name);
        const Checked<UnitStatics> solved = solveUnitStatics(variant.transform(p));
        ASSERT_TRUE(solved.accepted()) << solved.message();
        if (variant.drawn == Drawn::alike) {
            EXPECT_NEAR(solved.value().largestUnitForce, original.largestUnitForce, 1e-12 * original.largestUnitForce);
        }
    }
}

TEST(IllConditionedTruss, isNoShapeTheShapeSearchCanMoveInto)
{
    const TeamTruss k = kTeamTruss();
    ShapeEvaluator evaluator(k, 10);
    for (const Variant &variant : variants()) {
        const PlaneTruss drawn = variant.transform(k.truss);
        if (drawn.members.size() != k.truss.members.size() ||
            !std::equal(drawn.members.begin(), drawn.members.end(), k.truss.members.begin(),
                        [](const auto &a, const auto &b) { return a.from == b.from && a.to == b.to; })) {
            continue; // the search moves nodes, never renumbers them
        }
        SCOPED_TRACE(variant.name);
        std::vector<TrussPoint> nodes;
        for (const PlaneTruss::Node &n : drawn.nodes) {
            nodes.push_back(n.at);
        }
        EXPECT_FALSE(evaluator.evaluate(nodes).solvable);
        EXPECT_FALSE(movedTruss(k, nodes).accepted());
    }
}

} // namespace
} // namespace trelicas
