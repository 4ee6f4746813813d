// The truss file's limits at their edges: the largest file, node count and member count
// that are read, and the smallest that are not, each made here once.
#include "tests/support/generatedtruss.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"

#include <gtest/gtest.h>

#include <string>

namespace trelicas {
namespace {

using testing::stripTrussFile;

constexpr std::size_t mebibyte = 1024 * 1024;

TEST(TrussFileLimits, theLargestOfEachIsRead)
{
    // 500 nodes, 997 members (more than 500, fewer than 2,000), in exactly 1 MiB.
    const std::string text = stripTrussFile(500, 0, mebibyte);
    ASSERT_EQ(text.size(), mebibyte);
    const Checked<TeamTruss> read = readTrussFile(text, "faixa.json");
    ASSERT_TRUE(read.accepted()) << read.message();
    EXPECT_EQ(read.value().truss.nodes.size(), 500U);
    EXPECT_EQ(read.value().truss.members.size(), 997U);
    // And it stands.
    const Checked<UnitStatics> unit = solveUnitStatics(read.value().truss);
    ASSERT_TRUE(unit.accepted()) << unit.message();
    EXPECT_EQ(unit.value().unitForces.size(), 997U);
}

TEST(TrussFileLimits, oneMoreOfEachIsRefusedAndSaid)
{
    struct LimitCase
    {
        const char *name;
        std::string text;
        const char *said;
    };
    const LimitCase cases[] = {
        {"a byte over 1 MiB", stripTrussFile(5, 0, mebibyte + 1), "faixa.json: the file is over 1 MiB"},
        {"501 nodes", stripTrussFile(501), "501 nodes; at most 500"},
        {"2,001 members", stripTrussFile(400, 2001 - 797), "2001 members; at most 2000"},
    };
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<TeamTruss> read = readTrussFile(c.text, "faixa.json");
        ASSERT_FALSE(read.accepted());
        EXPECT_NE(read.message().find(c.said), std::string::npos) << read.message();
        EXPECT_EQ(read.message().find("at most 2000") != std::string::npos, std::string(c.name) == "2,001 members")
            << read.message();
    }
    // Within the member limit, but more than a determinate truss has: read, then refused
    // by statics, never for the limit.
    const Checked<TeamTruss> most = readTrussFile(stripTrussFile(400, 2000 - 797), "faixa.json");
    ASSERT_TRUE(most.accepted()) << most.message();
    const Checked<UnitStatics> indeterminate = solveUnitStatics(most.value().truss);
    ASSERT_FALSE(indeterminate.accepted());
    EXPECT_NE(indeterminate.message().find("needs 797 members"), std::string::npos) << indeterminate.message();
    // Just within the size limit, a small truss is read.
    EXPECT_TRUE(readTrussFile(stripTrussFile(5, 0, mebibyte), "faixa.json").accepted());
}

} // namespace
} // namespace trelicas
