#include "tests/support/modelcalculation.h"
#include "truss/calculation.h"
#include "truss/failureload.h"
#include "truss/modelcatalogue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trelicas {
namespace {

using testing::calculateModel;

// The failure loads the window and trelicas-calc show: of the model's check at its load.
FailureLoads failureLoadsOf(const Calculation &calculation)
{
    const ModelRun &run = calculation.models.at(0);
    return failureLoads(run, calculation.load, checkDesign(*run.model, calculation.load).value());
}

// E' · r⁴ = 279056 × 0.09⁴ = 18.30886416 kg·cm².
TEST(FailureLoad, ofOneMemberByHand)
{
    // 2 strands in tension carry 8.534 kg; at half a kg per kg of load that is 17.068 kg.
    EXPECT_NEAR(*memberFailureLoad(0.5, 2, 27.5), 17.068, 1e-9);
    // 21 strands, 27.5 cm: 441 × 18.30886416 / 756.25 = 10.6766 kg of compression.
    EXPECT_NEAR(*memberFailureLoad(-1.0, 21, 27.5), 10.6766, 1e-4);
    EXPECT_FALSE(memberFailureLoad(0.0, 1, 27.5).has_value());
}

TEST(FailureLoad, eachModelAtTenKilogramsByHand)
{
    struct FailureCase
    {
        int model;
        double table;
        const char *tableMember;
        double check;
        const char *checkMember;
    };
    const FailureCase cases[] = {
        // D–F: 21 strands over 27.5 cm carry 10.68 kg at 1 kg per kg. By statics A–D, 18
        // strands over 38.89 cm (3.922 kg) at 0.7071 kg per kg: 5.55 kg.
        {1, 10.677, "D–F", 5.546, "A–D"},
        // H–G: 19 strands, 27.5 cm (8.740 kg) at 1/1.176 per kg: 10.28 kg. By statics the
        // rafter is 34.00 cm (5.716 kg) at 0.850 per kg: 6.72 kg.
        {2, 10.278, "H–G", 6.723, "H–G"},
        // C–E: 24 strands, 27.5 cm (13.945 kg) at 1.376 per kg: 10.13 kg. By statics A–C, as
        // the rafter of model 2.
        {3, 10.134, "C–E", 6.723, "A–C"},
    };
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.model);
        const Calculation calculation = calculateModel(c.model, "10");
        const FailureLoads loads = failureLoadsOf(calculation);
        ASSERT_TRUE(loads.table && loads.check);
        EXPECT_NEAR(loads.table->load, c.table, 0.005);
        EXPECT_EQ(memberName(*loads.table->member), c.tableMember);
        EXPECT_NEAR(loads.check->load, c.check, 0.01);
        EXPECT_EQ(memberName(*loads.check->member), c.checkMember);
    }
}

TEST(FailureLoad, anUpwardLoadTurnsTensionIntoCompression)
{
    // Under −10 kg the bottom chord of model 1 is compressed: 15 strands over 27.5 cm
    // carry 5.447 kg at half a kg per kg of load, 10.89 kg.
    const Calculation calculation = calculateModel(1, "-10");
    const FailureLoads loads = failureLoadsOf(calculation);
    ASSERT_TRUE(loads.table);
    EXPECT_NEAR(loads.table->load, 225 * 18.30886416 / 756.25 / 0.5, 1e-6);
    EXPECT_EQ(loads.table->member->rule, ForceRule::halfF);
}

TEST(FailureLoad, zeroForceMembersNeverGovern)
{
    for (const ModelEntry &model : modelCatalogue) {
        const Calculation calculation = calculateModel(model.number, "10");
        const FailureLoads loads = failureLoadsOf(calculation);
        ASSERT_TRUE(loads.table && loads.check);
        EXPECT_NE(loads.table->member->rule, ForceRule::zero);
        EXPECT_NE(loads.check->member->rule, ForceRule::zero);
    }
}

} // namespace
} // namespace trelicas
