// A search that keeps a truss's symmetry gives a shape that is its own mirror image to the
// last bit, even where the shift it finds lies half-way between two 0.01 cm steps (30.625
// and 79.375 cm round away from each other on their own).
#include "truss/shapeoptimizer.h"

#include <gtest/gtest.h>

#include <string>

namespace trelicas {
namespace {

// A Pratt truss of four panels over 110 cm, 25 cm high, loaded at mid-span.
TeamTruss pratt()
{
    TeamTruss team;
    PlaneTruss &t = team.truss;
    for (int i = 0; i <= 4; ++i) {
        t.nodes.push_back({"B" + std::to_string(i), {27.5 * i, 0}});
    }
    for (int i = 1; i <= 3; ++i) {
        t.nodes.push_back({"T" + std::to_string(i), {27.5 * i, 25}});
    }
    t.members = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {0, 5},
                 {7, 4}, {1, 5}, {2, 6}, {3, 7}, {5, 2}, {2, 7}};
    t.pin = 0;
    t.roller = 4;
    t.load = 2;
    return team;
}

TEST(ShapeSymmetry, aSymmetricSearchGivesItsOwnMirrorImageToTheBit)
{
    const struct
    {
        const char *name;
        double load;
        double safety;
        long trials;
    } cases[] = {{"10 kg up, safety 1.5, 10 shapes", -10, 1.5, 10},
                 {"10 kg down", 10, 1, 100000},
                 {"25 kg down, safety 2, 60 shapes", 25, 2, 60}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        ShapeOptions options;
        options.load = row.load;
        options.safety = row.safety;
        // Stopped where the fuzzing found the half-way shift, or at the end.
        long trials = 0;
        options.stopRequested = [&] {
            return ++trials > row.trials;
        };
        const Checked<ShapeResult> found = optimizeShape(pratt(), options);
        ASSERT_TRUE(found.accepted()) << found.message();
        ASSERT_TRUE(found.value().symmetric);
        const auto &nodes = found.value().truss.truss.nodes;
        const auto mirror = mirrorNodes(found.value().truss);
        ASSERT_TRUE(mirror.has_value());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            SCOPED_TRACE(nodes[i].name);
            EXPECT_EQ(nodes[(*mirror)[i]].at.x + nodes[i].at.x, 110);
            EXPECT_EQ(nodes[(*mirror)[i]].at.y, nodes[i].at.y);
        }
    }
}

} // namespace
} // namespace trelicas
