/*
 * Exercises the truss solver on small trusses worked out by hand, on trusses it must refuse, and
 * on the three numbered models. The hand cases compare member forces and reactions with closed
 * formulas, while the models are checked by adding up the forces at their joints. The later tests
 * compare the table's forces and strand counts with those the check computes from statics. A
 * positive member force is tension throughout, and downward loads are negative.
 */
#include "truss/designcheck.h"
#include "truss/statics.h"
#include "truss/trussmodels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace trelicas {
namespace {

// Σ forces at every joint: members pulling along their axes, reactions, loads.
double largestJointResidual(const LoadedTruss &truss, const StaticsSolution &solution)
{
    // Both vectors start at zero with one slot per joint, so a joint that nothing touches adds no
    // residual. The indices in members, supports and loads are used unchecked and must lie within
    // the node list.
    std::vector<double> fx(truss.nodes.size()), fy(truss.nodes.size());
    for (std::size_t k = 0; k < truss.members.size(); ++k) {
        const auto &m = truss.members[k];
        const auto &a = truss.nodes[static_cast<std::size_t>(m.from)];
        const auto &b = truss.nodes[static_cast<std::size_t>(m.to)];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double n = solution.memberForces[k];
        // Tension pulls the two ends towards each other, hence plus at the from end and minus at
        // the to end. A force of 5 in a member from (0, 0) to (2, 0) adds +5 to the x sum of the
        // first joint and −5 to that of the second.
        fx[static_cast<std::size_t>(m.from)] += n * (b.x - a.x) / length;
        fy[static_cast<std::size_t>(m.from)] += n * (b.y - a.y) / length;
        fx[static_cast<std::size_t>(m.to)] -= n * (b.x - a.x) / length;
        fy[static_cast<std::size_t>(m.to)] -= n * (b.y - a.y) / length;
    }
    fx[static_cast<std::size_t>(truss.pinned)] += solution.pinnedX;
    fy[static_cast<std::size_t>(truss.pinned)] += solution.pinnedY;
    // The roller has no horizontal term because it reacts only vertically; any sideways load must
    // be balanced by the pin.
    fy[static_cast<std::size_t>(truss.roller)] += solution.rollerY;
    for (const auto &load : truss.loads) {
        fx[static_cast<std::size_t>(load.node)] += load.fx;
        fy[static_cast<std::size_t>(load.node)] += load.fy;
    }
    double largest = 0;
    for (std::size_t j = 0; j < fx.size(); ++j) {
        // This is the largest single x or y component in absolute value, not the length of a
        // joint's resultant, so one unbalanced direction at one joint is enough to raise it.
        largest = std::max({largest, std::fabs(fx[j]), std::fabs(fy[j])});
    }
    return largest;
}

TEST(Statics, singleTriangleUnderAnApexLoad)
{
    // Base 2, height 1, load P at the apex: rafters −P ÷ (2 sin θ), base P ÷ (2 tan θ).
    const LoadedTruss truss{{{0, 0}, {2, 0}, {1, 1}}, {{0, 1}, {0, 2}, {1, 2}}, 0, 1, {{2, 0, -10}}};
    const Checked<StaticsSolution, StaticsRefusal> solved = solveStatics(truss);
    // The assertion leaves the test on a refusal, so value() below is read only from an accepted
    // solution.
    ASSERT_TRUE(solved.accepted()) << solved.message();
    // Half the base and the height are both 1, so the angle is 45°: the base member carries 10 ÷ 2
    // = 5 and the rafters −10 ÷ 1.4142 = −7.071.
    const double theta = std::atan2(1, 1);
    EXPECT_NEAR(solved.value().memberForces[0], 10 / (2 * std::tan(theta)), 1e-12);
    EXPECT_NEAR(solved.value().memberForces[1], -10 / (2 * std::sin(theta)), 1e-12);
    EXPECT_NEAR(solved.value().memberForces[2], -10 / (2 * std::sin(theta)), 1e-12);
    EXPECT_NEAR(solved.value().pinnedY, 5, 1e-12);
    EXPECT_NEAR(solved.value().rollerY, 5, 1e-12);
    EXPECT_NEAR(solved.value().pinnedX, 0, 1e-12);
}

TEST(Statics, threePanelTrussByTheMethodOfSections)
{
    // Bottom L0..L3 at panel a, top U1, U2 at height h, a load P at L1 and at L2.
    const double a = 3;
    // The height differs from the panel length, so a formula with a and h swapped would not pass.
    const double h = 2;
    const double p = 7;
    const LoadedTruss truss{{{0, 0}, {a, 0}, {2 * a, 0}, {3 * a, 0}, {a, h}, {2 * a, h}},
                            {{0, 1}, {1, 2}, {2, 3}, {4, 5}, {0, 4}, {4, 1}, {4, 2}, {5, 2}, {5, 3}},
                            0,
                            3,
                            {{1, 0, -p}, {2, 0, -p}}};
    const Checked<StaticsSolution, StaticsRefusal> solved = solveStatics(truss);
    ASSERT_TRUE(solved.accepted()) << solved.message();
    const std::vector<double> &n = solved.value().memberForces;
    const double sinTheta = h / std::hypot(a, h);
    // The values follow the order of the member list above. With a = 3, h = 2 and P = 7 the chords
    // carry ±10.5, the end diagonals −12.62 and the verticals 7. The reactions are P each, so no
    // shear is left in the middle panel and its diagonal carries 0.
    const double expected[] = {p * a / h, p * a / h, p * a / h, -p * a / h, -p / sinTheta, p, 0, p, -p / sinTheta};
    for (std::size_t k = 0; k < n.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(n[k], expected[k], 1e-12);
    }
}

TEST(Statics, refusesTrussesThatAreNotStableAndDeterminate)
{
    // A square without a diagonal: too few members.
    const LoadedTruss square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, 0, 1, {}};
    // Four members and three reactions are 7 unknowns, against 8 joint equations for four nodes.
    ASSERT_FALSE(solveStatics(square).accepted());
    EXPECT_EQ(solveStatics(square).rejection().kind, StaticsFailure::notDeterminate);
    // The right count, but the roller stands above the pin: it cannot stop the rotation.
    const LoadedTruss mechanism{{{0, 0}, {0, 1}, {1, 0.5}}, {{0, 1}, {0, 2}, {1, 2}}, 0, 1, {{2, 0, -1}}};
    // Three members and three reactions match the 6 equations, so counting alone lets this one
    // through. The vertical roller reaction passes through the pin and has no lever arm against
    // the load at x = 1.
    const Checked<StaticsSolution, StaticsRefusal> solved = solveStatics(mechanism);
    ASSERT_FALSE(solved.accepted());
    EXPECT_EQ(solved.message(), "the truss is not stable: its joint equations are singular");
    EXPECT_EQ(solved.rejection().kind, StaticsFailure::mechanism);
}

TEST(Statics, everyRefusalSaysItsKind)
{
    struct Case
    {
        const char *name;
        LoadedTruss truss;
        StaticsFailure kind;
    };
    // In the first case a member joins two nodes at the same point and has no direction. In the
    // second the rafters would need about 10¹⁰ times the load. In the third they are level, so
    // nothing can take the vertical load at the apex.
    const Case cases[] = {
        {"two nodes at one place",
         {{{0, 0}, {0, 0}, {1, 1}}, {{0, 1}, {0, 2}, {1, 2}}, 0, 1, {}},
         StaticsFailure::zeroLength},
        // The apex a nanometre above the chord: the triangle nearly folds flat.
        {"apex 1e-9 above the chord",
         {{{0, 0}, {40, 0}, {20, 1e-9}}, {{0, 1}, {1, 2}, {0, 2}}, 0, 1, {{2, 0, -1}}},
         StaticsFailure::illConditioned},
        {"apex on the chord",
         {{{0, 0}, {40, 0}, {20, 0}}, {{0, 1}, {1, 2}, {0, 2}}, 0, 1, {{2, 0, -1}}},
         StaticsFailure::mechanism},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<StaticsSolution, StaticsRefusal> solved = solveStatics(c.truss);
        // A wrongly accepted case ends the whole test here, since rejection() has no refusal to
        // read; the cases after it are then not run.
        ASSERT_FALSE(solved.accepted());
        EXPECT_EQ(solved.rejection().kind, c.kind) << solved.message();
    }
}

TEST(DesignCheck, everyJointOfEveryModelIsInEquilibrium)
{
    for (int model : {1, 2, 3}) {
        SCOPED_TRACE(model);
        // The result is dereferenced without a check, so the numbers in the loop must be those of
        // existing models.
        const ModelEntry &entry = *modelNumbered(model);
        const PlaneTruss &description = modelTruss(entry);
        LoadedTruss truss;
        // Nodes are copied in their own order because members, supports and the load refer to them
        // by index.
        for (const PlaneTruss::Node &node : description.nodes) {
            truss.nodes.push_back(node.at);
        }
        for (const PlaneTruss::Member &member : description.members) {
            truss.members.push_back({member.from, member.to});
        }
        truss.pinned = description.pin;
        truss.roller = description.roller;
        truss.loads.push_back({description.load, 0.0, -10.0});
        const Checked<StaticsSolution, StaticsRefusal> solved = solveStatics(truss);
        ASSERT_TRUE(solved.accepted()) << solved.message();
        // This bound needs no known answer: whatever forces the solver returns, they must balance
        // the load and reactions at the joints.
        EXPECT_LT(largestJointResidual(truss, solved.value()), 1e-9);
        EXPECT_NEAR(solved.value().pinnedY + solved.value().rollerY, 10, 1e-9);
        // The check's statics, solved once under 1 kg, are these forces scaled.
        const UnitStatics &unit = modelUnitStatics(entry);
        // Equal sizes are asserted first because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(unit.unitForces.size(), solved.value().memberForces.size());
        for (std::size_t k = 0; k < unit.unitForces.size(); ++k) {
            // Member forces are linear in the load, so the result for 1 kg times 10 must match the
            // solution for 10 kg.
            EXPECT_NEAR(10 * unit.unitForces[k], solved.value().memberForces[k], 1e-9);
        }
    }
}

TEST(DesignCheck, tableAndStaticsAgreeWithinTheTablesRoundedCoefficients)
{
    // √2 written 1.41, 55 ÷ 80 written 0.688, 2 × sin 36° written 1.176: within 0.3 %.
    struct Disagreement
    {
        int model;
        const char *member;
    };
    // In these two members of model 3 the table and the statics disagree on tension or
    // compression. The list is exact: a sign difference elsewhere fails the test, and so does one
    // that disappears from here.
    const Disagreement signs[] = {{3, "C-D"}, {3, "D-G"}};
    for (int model : {1, 2, 3}) {
        const Checked<DesignCheck> check = checkDesign(*modelNumbered(model), 10);
        ASSERT_TRUE(check.accepted());
        for (const MemberCheck &m : check.value().members) {
            const std::string name = memberName(*m.row, "-");
            SCOPED_TRACE(std::to_string(model) + " " + name);
            const bool signDisagrees = std::any_of(std::begin(signs), std::end(signs), [&](const Disagreement &d) {
                return d.model == model && name == d.member;
            });
            EXPECT_EQ(m.signDiffers(), signDisagrees);
            // Where the signs disagree the magnitudes must still match, so the table's force is
            // flipped before comparing.
            const double expected = signDisagrees ? -m.tableForce : m.tableForce;
            // The relative part barely covers 1.41 for √2: 7.05 against 7.0711 differs by 0.0211,
            // and 0.0212 is allowed. The 1e-12 keeps a usable tolerance where the expected force
            // is 0.
            EXPECT_NEAR(m.staticsForce, expected, 0.003 * std::fabs(expected) + 1e-12);
        }
    }
}

TEST(DesignCheck, diagonalOfModel1NeedsMoreStrandsWithItsOwnLength)
{
    const Checked<DesignCheck> check = checkDesign(*modelNumbered(1), 10);
    ASSERT_TRUE(check.accepted());
    const MemberCheck &ad = check.value().members[7];
    // The member is picked by position, so its end letters are confirmed before its numbers are
    // judged.
    EXPECT_EQ(ad.row->from, 'A');
    EXPECT_EQ(ad.row->to, 'D');
    EXPECT_NEAR(ad.length, 27.5 * std::sqrt(2.0), 1e-12);
    // With 27.5 cm in place of the true 38.891 cm, the formula below gives 17.09, which rounds up
    // to the table's 18.
    EXPECT_EQ(ad.tableStrands, 18);
    // √(7.0711 × 38.891² ÷ (279056 × 0.09⁴)) = 24.17.
    EXPECT_EQ(ad.checkStrands, 25);
    EXPECT_TRUE(ad.differs());
    EXPECT_EQ(check.value().tableStrandTotal, 97);
}

TEST(DesignCheck, publishedRuleAtItsEdges)
{
    // A member without force still gets one strand.
    EXPECT_EQ(strandsByRule(0, 27.5, publishedStrand), 1);
    // Exactly three strands' capacity, 12.801, must not round up to a fourth; 12.804 on the next
    // line is 3.0007 capacities and must.
    EXPECT_EQ(strandsByRule(4.267 * 3, 10, publishedStrand), 3);
    EXPECT_EQ(strandsByRule(4.268 * 3, 10, publishedStrand), 4);
    EXPECT_EQ(strandsByRule(-10, 27.5, publishedStrand), 21); // the table's rule at 27.5 cm
    EXPECT_EQ(strandsByRule(-1e-9, 27.5, publishedStrand), 1);
}

TEST(DesignCheck, totalsSayWhichCountRefused)
{
    const ModelEntry &model = *modelNumbered(1);
    // The table's coefficients alone pass 2147483647 strands at 10¹² kg.
    const auto byTheTable = designTotals(model, 1e12);
    // The table is judged before the check's own rule, and the kind of refusal tells which of them
    // failed.
    ASSERT_FALSE(byTheTable.accepted());
    EXPECT_EQ(byTheTable.rejection().kind, DesignTotalsFailure::tableOutOfRange);
    EXPECT_EQ(byTheTable.message(), "a member would need more than 2147483647 strands");
    // At 10 kg the table holds, but sized for 10¹³ kg the check's rule does not.
    const auto byTheCheck = designTotals(model, 10, 1e12);
    ASSERT_FALSE(byTheCheck.accepted());
    EXPECT_EQ(byTheCheck.rejection().kind, DesignTotalsFailure::analysis);
    // Comparing with a std::string compares the text, not the address of a literal.
    EXPECT_EQ(byTheCheck.rejection().context, std::string("TrussAnalysis"));
}

} // namespace
} // namespace trelicas
