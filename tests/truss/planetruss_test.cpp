#include "truss/modelcatalogue.h"
#include "truss/planetruss.h"

#include <gtest/gtest.h>

#include <string>

namespace trelicas {
namespace {

// A member is named from its own end to its other end, whatever the nodes' names hold.
TEST(MemberName, joinsItsNodesNamesFromFirstToSecond)
{
    PlaneTruss truss;
    truss.nodes = {{"A", {0, 0}}, {"AB", {10, 0}}, {"n\u00f3 3", {5, 5}}};
    truss.members = {{0, 1}, {2, 0}, {1, 2}};
    EXPECT_EQ(memberNameOf(truss, 0), "A\u2013AB");
    EXPECT_EQ(memberNameOf(truss, 1), "n\u00f3 3\u2013A");
    EXPECT_EQ(memberNameOf(truss, 2, "-"), "AB-n\u00f3 3");
}

// The models' table rows and the models as plane trusses name every member alike.
TEST(MemberName, aModelsRowAndItsTrussMemberAgree)
{
    for (const ModelEntry &model : modelCatalogue) {
        const PlaneTruss &truss = modelTruss(model);
        ASSERT_EQ(truss.members.size(), model.table.members.size());
        for (std::size_t i = 0; i < truss.members.size(); ++i) {
            EXPECT_EQ(memberNameOf(truss, i), memberName(model.table.members[i]));
            EXPECT_EQ(memberNameOf(truss, i, "-"), memberName(model.table.members[i], "-"));
        }
    }
}

TEST(PlaneTruss, positionsAreTheNodesPlacesInTheirOrder)
{
    PlaneTruss truss;
    truss.nodes = {{"B", {27.5, 0}}, {"A", {0, -3}}};
    const std::vector<TrussPoint> positions = positionsOf(truss);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0], (TrussPoint{27.5, 0}));
    EXPECT_EQ(positions[1], (TrussPoint{0, -3}));
}

} // namespace
} // namespace trelicas
