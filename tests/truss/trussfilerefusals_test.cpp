// Refusals of the truss file that hold for every key, not only the one a first test
// happened to use: any key given twice, at the top, among the nodes or in the strand; and
// every strand property that is not above zero, zero in any spelling included.
#include "truss/trussfile.h"

#include <gtest/gtest.h>

#include <string>

namespace trelicas {
namespace {

// The README's truss, with `extra` spliced in before the closing brace of the object
// that `before` closes (the first occurrence).
const std::string readmeTruss = R"({
  "name": "Ponte da equipe",
  "nodes": { "A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20] },
  "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
  "pin": "A",
  "roller": "C",
  "load": "B",
  "strand": { "capacity": 4.267, "modulus": 279056, "radius": 0.09 }
})";

std::string spliced(const std::string &before, const std::string &extra)
{
    std::string text = readmeTruss;
    const std::size_t at = text.find(before);
    EXPECT_NE(at, std::string::npos) << before;
    return text.insert(at + before.size(), extra);
}

TEST(TrussFileRefusals, theReadmesTrussIsRead)
{
    EXPECT_TRUE(readTrussFile(readmeTruss, "ponte.json").accepted());
}

TEST(TrussFileRefusals, anyKeyGivenTwiceIsRefusedAndNamed)
{
    struct RepeatCase
    {
        const char *key;
        std::string text;
        const char *said;
    };
    const std::string strandEnd = "\"radius\": 0.09";
    const std::string nodesEnd = "\"D\": [27.5, 20]";
    const std::string lastKey = strandEnd + " }";
    const RepeatCase cases[] = {
        {"name", spliced(lastKey, ", \"name\": \"Outra\""), "the key 'name' is given twice"},
        {"nodes", spliced(lastKey, ", \"nodes\": {}"), "the key 'nodes' is given twice"},
        {"members", spliced(lastKey, ", \"members\": []"), "the key 'members' is given twice"},
        {"pin", spliced(lastKey, ", \"pin\": \"A\""), "the key 'pin' is given twice"},
        {"roller", spliced(lastKey, ", \"roller\": \"C\""), "the key 'roller' is given twice"},
        {"load", spliced(lastKey, ", \"load\": \"D\""), "the key 'load' is given twice"},
        {"strand", spliced(lastKey, ", \"strand\": {}"), "the key 'strand' is given twice"},
        {"capacity", spliced(strandEnd, ", \"capacity\": 5"), "the key 'capacity' is given twice"},
        {"modulus", spliced(strandEnd, ", \"modulus\": 279056"), "the key 'modulus' is given twice"},
        {"radius", spliced(strandEnd, ", \"radius\": 0.09"), "the key 'radius' is given twice"},
        {"a node", spliced(nodesEnd, ", \"B\": [27.5, 0]"), "node 'B' is defined twice"},
    };
    for (const RepeatCase &c : cases) {
        SCOPED_TRACE(c.key);
        const Checked<TeamTruss> read = readTrussFile(c.text, "ponte.json");
        ASSERT_FALSE(read.accepted());
        EXPECT_EQ(read.message(), std::string("ponte.json: ") + c.said);
    }
}

TEST(TrussFileRefusals, everyStrandPropertyMustBeAboveZero)
{
    const char *values[] = {"0", "0.0", "-0", "-0.0", "0e5", "1e-400", "-1", "-4.267", "\"1\"", "null", "true"};
    for (const char *property : {"capacity", "modulus", "radius"}) {
        for (const char *value : values) {
            SCOPED_TRACE(std::string(property) + " " + value);
            std::string text = readmeTruss;
            const std::size_t key = text.find(std::string("\"") + property + "\": ");
            ASSERT_NE(key, std::string::npos);
            const std::size_t start = text.find(": ", key) + 2;
            const std::size_t end = text.find_first_of(",}", start);
            text.replace(start, end - start, value);
            const Checked<TeamTruss> read = readTrussFile(text, "ponte.json");
            ASSERT_FALSE(read.accepted());
            EXPECT_EQ(read.message(), std::string("ponte.json: strand ") + property + " must be a positive number");
        }
    }
}

} // namespace
} // namespace trelicas
