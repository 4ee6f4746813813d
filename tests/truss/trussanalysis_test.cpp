/*
 * Checks the analysis that turns a truss, a load and strand properties into member forces, strand
 * counts and a failure load, along with the load ranges used by sweeps. Statics are solved once
 * for a unit load and can then be reused for many loads, so several tests hold the reusing
 * functions to the full analysis. Others fix the refusals and their wording, the plausibility
 * notes, and the limits of floating point. Most build on one small triangle, extended or distorted
 * as the case needs.
 */
#include "truss/designcheck.h"
#include "truss/modelcatalogue.h"
#include "truss/sweep.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace trelicas {
namespace {

// A triangle of span 40 cm and height `height`, loaded at its apex C.
PlaneTruss triangle(double height, double span = 40)
{
    PlaneTruss truss;
    truss.nodes = {{"A", {0, 0}}, {"B", {span, 0}}, {"C", {span / 2, height}}};
    // The order matters to the tests: A–B is the base and comes first, followed by the rafters B–C
    // and C–A. Refusals name the first member that fails, and added members start at index 3.
    truss.members = {{0, 1}, {1, 2}, {2, 0}};
    truss.pin = 0;
    truss.roller = 1;
    truss.load = 2;
    return truss;
}

TEST(TrussAnalysis, theExportedModelsGiveTheModelsCheckFromTheSameAnalysis)
{
    for (const ModelEntry &model : modelCatalogue) {
        // The loads cover downward, upward, none, and one large enough to need large strand
        // counts.
        for (double load : {10.0, -7.5, 0.0, 1e6}) {
            SCOPED_TRACE(std::to_string(model.number) + " at " + std::to_string(load));
            // The model goes out through the file format and back in, so anything the format lost
            // or rounded would show up in the comparisons below.
            const TeamTruss team = readTrussFile(trussFileOf(model), "m.json").value();
            const TrussAnalysis analysis = analyseTruss(team.truss, load, team.truss.strand).value();
            const DesignCheck check = checkDesign(model, load).value();
            ASSERT_EQ(analysis.members.size(), check.members.size());
            for (std::size_t i = 0; i < check.members.size(); ++i) {
                // Lengths and strand counts must match exactly, while forces get a tolerance that
                // grows with the load: 1.1e-11 at 10 kg and about 1e-6 at 1e6 kg.
                EXPECT_EQ(analysis.members[i].length, check.members[i].length);
                EXPECT_NEAR(analysis.members[i].force, check.members[i].staticsForce, 1e-12 * (1 + std::fabs(load)));
                EXPECT_EQ(analysis.members[i].strands, check.members[i].checkStrands);
            }
            EXPECT_EQ(analysis.strandTotal, check.checkStrandTotal);
            // Both sides must agree on whether there is a failure at all before either is
            // dereferenced.
            ASSERT_EQ(analysis.failure.has_value(), check.analysis.failure.has_value());
            if (analysis.failure) {
                EXPECT_EQ(analysis.failure->member, check.analysis.failure->member);
                EXPECT_EQ(analysis.failure->upward, load < 0);
            }
        }
    }
}

TEST(TrussAnalysis, refusesWhatCannotBeCountedNamingTheMember)
{
    struct Refused
    {
        const char *name;
        PlaneTruss truss;
        StrandProperties strand;
        double load;
        const char *message;
    };
    // Both coordinates are finite, but their difference of 3.4e308 is past the largest double,
    // about 1.8e308, so the length becomes infinite.
    PlaneTruss far = triangle(20);
    far.nodes[1].at.x = 1.7e308;
    far.nodes[0].at.x = -1.7e308;
    StrandProperties thin;
    // The fourth power, 1e-400, is below the smallest double and becomes 0. The radius counts only
    // in compression, so the refusal names rafter B–C and not the base A–B, which is in tension.
    thin.radius = 1e-100;
    StrandProperties weak;
    // This is the smallest positive double. The base pulls with 5 kg at a load of 10, and 5
    // divided by it overflows to infinity.
    weak.capacity = 5e-324;
    const Refused cases[] = {
        {"a load of 1e20 kg", triangle(20), {}, 1e20, "member A–B would need more than 2147483647 strands"},
        {"a load of 1e300 kg", triangle(20), {}, 1e300, "member A–B would need more than 2147483647 strands"},
        {"an upward 1e300 kg", triangle(20), {}, -1e300, "member A–B would need more than 2147483647 strands"},
        {"a strand of radius 1e-100", triangle(20), thin, 10, "member B–C would need more than 2147483647 strands"},
        {"a capacity of 5e-324", triangle(20), weak, 10, "member A–B would need more than 2147483647 strands"},
        {"nodes at ±1.7e308", far, {}, 10, "member A–B is too long to measure: its length is not a finite number"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<TrussAnalysis> analysis = analyseTruss(c.truss, c.load, c.strand);
        ASSERT_FALSE(analysis.accepted());
        // The whole message is compared, so the member named is part of what is tested.
        EXPECT_EQ(analysis.message(), c.message);
    }
}

TEST(TrussAnalysis, refusesStaticsOfAnotherTruss)
{
    PlaneTruss larger = triangle(20);
    // With D and its two members the truss has 5 members and 4 nodes, 5 + 3 = 2 × 4, so it is
    // determinate in itself. Only the mismatch with the three-member statics can cause the
    // refusal.
    larger.nodes.push_back({"D", {20, -10}});
    larger.members.push_back({0, 3});
    larger.members.push_back({3, 1});
    const UnitStatics unit = solveUnitStatics(triangle(20)).value();
    // The three functions that accept ready-made statics must refuse with the same words.
    EXPECT_EQ(analyseTruss(larger, unit, 10).message(), "the statics given are of another truss");
    EXPECT_EQ(strandTotalAt(larger, unit, 10).message(), "the statics given are of another truss");
    EXPECT_EQ(strandTotalsAt(larger, unit, 10).message(), "the statics given are of another truss");
}

// The sweeps' totals are the analysis's: its strand total and Σ strands × length to the
// last bit, and its refusal of a load past what a member takes.
TEST(TrussAnalysis, theSweepsTotalsAreTheAnalysisOwn)
{
    for (const ModelEntry &model : modelCatalogue) {
        const TeamTruss team = readTrussFile(trussFileOf(model), "m.json").value();
        // Solved once per model and reused for the loads below, as a sweep would do.
        const UnitStatics unit = solveUnitStatics(team.truss).value();
        for (const auto &[load, safety] : {std::pair{10.0, 1.0}, {-7.5, 2.0}, {0.0, 1.0}, {123.45, 0.5}}) {
            SCOPED_TRACE(std::to_string(model.number) + " at " + std::to_string(load));
            const TrussAnalysis analysis = analyseTruss(team.truss, load, team.truss.strand, {safety, {}}).value();
            double spaghetti = 0;
            // Floating-point sums depend on the order of adding. Going through the members in list
            // order is what lets the total be compared bit for bit below.
            for (const MemberAnalysis &member : analysis.members) {
                spaghetti += static_cast<double>(member.strands) * member.length;
            }
            const StrandTotals totals = strandTotalsAt(team.truss, unit, load, team.truss.strand, safety).value();
            EXPECT_EQ(totals.strands, analysis.strandTotal);
            EXPECT_EQ(totals.spaghetti, spaghetti);
            EXPECT_EQ(totals.strands, strandTotalAt(team.truss, unit, load, team.truss.strand, safety).value());
        }
        // At this load a member passes the strand limit, and both functions must refuse it with
        // the same message.
        const Checked<long long> tooMany = strandTotalAt(team.truss, unit, 1e12, team.truss.strand);
        ASSERT_FALSE(tooMany.accepted());
        EXPECT_EQ(strandTotalsAt(team.truss, unit, 1e12, team.truss.strand).message(), tooMany.message());
    }
}

TEST(TrussAnalysis, tellsAMechanismFromAnIllConditionedTruss)
{
    // With height 0 the three nodes lie on one line, so no member can resist a vertical movement
    // of C.
    PlaneTruss flat = triangle(0);
    const Checked<UnitStatics> mechanism = solveUnitStatics(flat);
    ASSERT_FALSE(mechanism.accepted());
    EXPECT_EQ(mechanism.message(), "the truss is unstable: some part of it can move without stretching a member");
    // 1e-11 cm off the chord: full rank, but the forces would be mostly rounding.
    const Checked<UnitStatics> nearly = solveUnitStatics(triangle(1e-11));
    ASSERT_FALSE(nearly.accepted());
    // rfind with position 0 tests only whether the message starts with this text; what follows it
    // is left open.
    EXPECT_EQ(nearly.message().rfind("the truss is too ill-conditioned to trust", 0), 0U) << nearly.message();
}

TEST(TrussAnalysis, refusesAJointOnTheLineOfItsMembersInsideALargerTruss)
{
    // A strip of seven triangles' joints, 10 cm apart, up and down in turn; the last joint
    // is moved onto the line of its two members, give or take `off` cm. A nanometre off,
    // the condition number of its joint equations is 4 × 10¹⁰, yet sparse QR's pivots
    // spread only 1 : 1.2 × 10⁻¹⁰, inside the refusal's limit.
    const auto strip = [](double off) {
        // Seven joints with 6 members to the next joint and 5 to the next but one give 11 members,
        // and 11 + 3 = 2 × 7, so the strip is determinate and only its shape can make it fail.
        PlaneTruss truss;
        for (int k = 0; k < 7; ++k) {
            // Appended rather than "N" + ..., whose inlined copy mingw's GCC 12 flags with -Wrestrict.
            std::string name = "N";
            name += std::to_string(k);
            // Even joints lie at height 0 and odd ones at 15, so N3 is at (30, 15).
            truss.nodes.push_back({name, {10.0 * k, k % 2 ? 15.0 : 0.0}});
        }
        // Joint 6 is tied to joint 4 at (40, 0) and joint 5 at (50, 15). Three quarters of the way
        // between them is (47.5, 11.25), so with `off` at 0 its two members would lie on one line.
        truss.nodes[6].at.x = 47.5;
        truss.nodes[6].at.y = 11.25 + off;
        for (int k = 1; k < 7; ++k) {
            truss.members.push_back({k - 1, k});
            if (k >= 2) {
                truss.members.push_back({k - 2, k});
            }
        }
        truss.pin = 0;
        truss.roller = 3;
        // The load hangs on the moved joint, whose two members have almost no stiffness across
        // their common line.
        truss.load = 6;
        return truss;
    };
    const Checked<UnitStatics> nanometre = solveUnitStatics(strip(1e-9));
    ASSERT_FALSE(nanometre.accepted());
    EXPECT_EQ(nanometre.message().rfind("the truss is too ill-conditioned to trust", 0), 0U) << nanometre.message();
    // A micrometre off, the condition number is 4 × 10⁵: nearly a mechanism, but trusted.
    EXPECT_TRUE(solveUnitStatics(strip(1e-4)).accepted());
}

TEST(TrussAnalysis, zeroForceMembersAreZeroRelativeToTheLargestForce)
{
    // The same truss at any size: its hanger members carry nothing, exactly +0.
    for (double scale : {1e-3, 1.0, 1e3}) {
        SCOPED_TRACE(scale);
        PlaneTruss truss = triangle(20 * scale, 40 * scale);
        // D carries no load and its two members point in different directions, so equilibrium at D
        // leaves both without force.
        truss.nodes.push_back({"D", {20 * scale, -10 * scale}});
        truss.members.push_back({0, 3});
        truss.members.push_back({3, 1});
        const TrussAnalysis analysis = analyseTruss(truss, 10).value();
        for (std::size_t i : {3U, 4U}) {
            EXPECT_EQ(analysis.members[i].force, 0.0);
            // −0.0 compares equal to 0.0, so the sign needs its own check.
            EXPECT_FALSE(std::signbit(analysis.members[i].force));
        }
    }
}

TEST(TrussAnalysis, safetyFactorSizesThePublishedStrandsAndTheFailureLoadFollows)
{
    const TrussAnalysis plain = analyseTruss(triangle(20), 10).value();
    const TrussAnalysis safe = analyseTruss(triangle(20), 10, publishedStrand, {2.0, {}}).value();
    const TrussAnalysis doubled = analyseTruss(triangle(20), 20).value();
    for (std::size_t i = 0; i < plain.members.size(); ++i) {
        // A safety factor of 2 at 10 kg must size like a load of 20 kg, while the reported forces
        // stay those of the real 10 kg. The base pulls with 5 kg but is sized for 10: 10 ÷ 4.267 =
        // 2.34, so 3 strands instead of 2.
        EXPECT_EQ(safe.members[i].strands, doubled.members[i].strands);
        EXPECT_EQ(safe.members[i].force, plain.members[i].force);
    }
    ASSERT_TRUE(safe.failure && doubled.failure);
    EXPECT_EQ(safe.failure->load, doubled.failure->load);
    // Strands sized for twice the load must hold at least 10 × 2 = 20 kg.
    EXPECT_GE(safe.failure->load, 20.0);
}

TEST(TrussAnalysis, plausibilityNotes)
{
    struct NoteCase
    {
        const char *name;
        PlaneTruss truss;
        double load;
        PlausibilityNote::Kind kind;
    };
    // The first two cases differ from a normal triangle in size, the third in load, and the last
    // in shape: at height 0.01 its rafters carry about 10000 kg under a load of 10.
    const NoteCase cases[] = {
        {"metres typed for centimetres", triangle(0.2, 0.4), 10, PlausibilityNote::Kind::shortSpan},
        {"millimetres typed for centimetres", triangle(200, 4000), 10, PlausibilityNote::Kind::longSpan},
        {"grams typed for kilograms", triangle(20), 10000, PlausibilityNote::Kind::manyStrands},
        {"0.01 cm off the chord", triangle(0.01), 10, PlausibilityNote::Kind::nearMechanism},
    };
    for (const NoteCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TrussAnalysis analysis = analyseTruss(c.truss, c.load).value();
        ASSERT_FALSE(analysis.notes.empty());
        // Only the expected kind has to be present, since one odd input may raise several notes.
        EXPECT_TRUE(std::any_of(analysis.notes.begin(), analysis.notes.end(),
                                [&](const PlausibilityNote &n) { return n.kind == c.kind; }));
    }
    // The counterpart: an ordinary triangle and load must raise no note, so notes given without
    // cause fail here.
    EXPECT_TRUE(analyseTruss(triangle(20), 10).value().notes.empty());
}

TEST(SweepRange, countsArithmeticallyAndRefusesWhatWouldNotEnd)
{
    struct RangeCase
    {
        const char *typed;
        double from, to, step;
        long count; // 0: refused
        const char *refusal;
    };
    const double big = std::numeric_limits<double>::max();
    // Both ends count, so 0:100000:1 is 100001 loads, one past the limit. In doubles 0.3 ÷ 0.1 is
    // just under 3, yet four loads are expected. A step that vanishes when added to FROM, as 1
    // does at 1e25, is refused even when FROM equals TO. The span of -big:big overflows to
    // infinity and must still be refused as too many.
    const RangeCase cases[] = {
        {"1:10:1", 1, 10, 1, 10, ""},
        {"0:0.3:0.1", 0, 0.3, 0.1, 4, ""},
        {"1e9:1e9:1", 1e9, 1e9, 1, 1, ""},
        {"1e300:1e300:1", 1e300, 1e300, 1, 0, "too small to move FROM"},
        {"1:1:1e-300", 1, 1, 1e-300, 0, "too small to move FROM"},
        {"1e25:1e25:1", 1e25, 1e25, 1, 0, "too small to move FROM"},
        {"1:1:1e-17", 1, 1, 1e-17, 0, "too small to move FROM"},
        {"near the largest double", 1.7976931348623141e308, big, 7.98336123813888e292, 3, ""},
        {"0:100000:1", 0, 100000, 1, 0, "more than 100000 loads"},
        {"-big:big:1", -big, big, 1, 0, "more than 100000 loads"},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.typed);
        const Checked<SweepRange> range = sweepRangeOf(c.from, c.to, c.step, c.typed);
        if (c.count == 0) {
            ASSERT_FALSE(range.accepted());
            EXPECT_NE(range.message().find(c.refusal), std::string::npos) << range.message();
            // A refused range has no value, so the count below must not be reached.
            continue;
        }
        ASSERT_TRUE(range.accepted()) << range.message();
        EXPECT_EQ(range.value().count, c.count);
    }
}

} // namespace
} // namespace trelicas
