/*
 * Checks the rules a PlaneTruss must meet before statics: the limits on its size, the member count
 * its nodes call for, and usable member lengths. Each case spoils a fresh copy of one sound truss,
 * and trussFault must return the first fault with its figures.
 */
#include "truss/trussvalidity.h"

#include <gtest/gtest.h>

#include <limits>

namespace trelicas {
namespace {

// The README's truss: four nodes, five members.
PlaneTruss readme()
{
    PlaneTruss truss;
    truss.nodes = {{"A", {0, 0}}, {"B", {27.5, 0}}, {"C", {55, 0}}, {"D", {27.5, 20}}};
    // Members name their nodes by index into the list above, so {1, 3} is B–D and has member index
    // 4.
    truss.members = {{0, 1}, {1, 2}, {0, 3}, {3, 2}, {1, 3}};
    truss.pin = 0;
    truss.roller = 2;
    truss.load = 1;
    return truss;
}

TEST(TrussValidity, membersNeededAreTwiceTheNodesLessTheThreeReactions)
{
    // Twice 0 or 1 less 3 would wrap around in an unsigned type, so the result stops at 0. For 4
    // nodes it is 8 - 3 = 5.
    EXPECT_EQ(membersNeeded(0), 0U);
    EXPECT_EQ(membersNeeded(1), 0U);
    EXPECT_EQ(membersNeeded(2), 1U);
    EXPECT_EQ(membersNeeded(4), 5U);
    EXPECT_EQ(membersNeeded(500), 997U);
}

TEST(TrussValidity, theFirstFaultWithItsKindAndValues)
{
    struct Case
    {
        const char *name;
        void (*change)(PlaneTruss &);
        TrussFault::Kind kind;
        // Fields that a kind of fault does not use are expected to be 0.
        std::size_t count, limit, member;
    };
    // A size limit comes before the member count: 501 nodes with 5 members break both rules, and
    // the limit is reported. Moving D onto B leaves A–D 27.5 long, so B–D, index 4, is the first
    // of zero length. With D at the largest double the length of A–D overflows to infinity, and
    // index 2 comes before D's other members.
    const Case cases[] = {
        {"501 nodes", [](PlaneTruss &t) { t.nodes.resize(501); }, TrussFault::Kind::tooManyNodes, 501, 500, 0},
        {"2001 members", [](PlaneTruss &t) { t.members.resize(2001); }, TrussFault::Kind::tooManyMembers, 2001, 2000,
         0},
        {"a member short", [](PlaneTruss &t) { t.members.pop_back(); }, TrussFault::Kind::membersMissing, 4, 5, 0},
        {"a member over",
         [](PlaneTruss &t) {
             t.members.push_back({0, 2});
         },
         TrussFault::Kind::membersTooMany, 6, 5, 0},
        {"D on B", [](PlaneTruss &t) { t.nodes[3].at.y = 0; }, TrussFault::Kind::zeroLength, 0, 0, 4},
        {"D past any length",
         [](PlaneTruss &t) {
             t.nodes[3] = {"D", {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()}};
         },
         TrussFault::Kind::lengthNotFinite, 0, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PlaneTruss truss = readme();
        c.change(truss);
        const std::optional<TrussFault> fault = trussFault(truss);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind, c.kind);
        EXPECT_EQ(fault->count, c.count);
        EXPECT_EQ(fault->limit, c.limit);
        EXPECT_EQ(fault->member, c.member);
    }
    EXPECT_FALSE(trussFault(readme()));
}

} // namespace
} // namespace trelicas
