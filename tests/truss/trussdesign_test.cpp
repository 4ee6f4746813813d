/*
 * Checks how the optional design values of a truss file are read, written back and refused. Each
 * test builds its text with readmeFile, reads it with readTrussFile, then compares the design
 * field or the refusal's message. The round trip goes through trussFileOf, so reader and writer
 * have to agree on the key names and on leaving out what was not given.
 */
#include "truss/trussfile.h"

#include <gtest/gtest.h>

#include <string>

namespace trelicas {
namespace {

// The README's truss with `extra` keys added before its closing brace.
std::string readmeFile(const std::string &extra = {})
{
    // The extra text has to start with its own comma, since the object is left open right after
    // the load node.
    return R"({"name": "Ponte", "nodes": {"A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20]},
              "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
              "pin": "A", "roller": "C", "load": "B")" +
           extra + "}";
}

TEST(TrussDesign, anOlderFileKeepsNoDesign)
{
    const TeamTruss truss = readTrussFile(readmeFile(), "ponte.json").value();
    EXPECT_EQ(truss.design, TrussDesign{});
}

TEST(TrussDesign, everyDesignKeyIsReadAndWrittenBack)
{
    const std::string file = readmeFile(R"(, "force": -12.5, "safety": 1.5, "bar": 80, "pvc": 0,
        "strandLength": 20, "strandMass": 1.2, "gluePerJoint": 0.5)");
    const TeamTruss truss = readTrussFile(file, "ponte.json").value();
    // Filled by position, so these seven values follow the order of the fields in TrussDesign. A
    // negative force and a pvc of 0 are read as given.
    const TrussDesign expected{-12.5, 1.5, 80, 0, 20.0, 1.2, 0.5};
    EXPECT_EQ(truss.design, expected);
    const TeamTruss again = readTrussFile(trussFileOf(truss), "again.json").value();
    EXPECT_EQ(again.design, expected);
    // A design given in part is written in part.
    TeamTruss part = truss;
    part.design = {};
    // The design's load is written under the key force, because load already names the loaded node
    // in the file.
    part.design.load = 10;
    const std::string written = trussFileOf(part);
    EXPECT_NE(written.find("\"force\""), std::string::npos);
    EXPECT_EQ(written.find("\"safety\""), std::string::npos);
    EXPECT_EQ(readTrussFile(written, "part.json").value().design, part.design);
}

TEST(TrussDesign, aValueNoDesignHasIsRefusedNamingItsKey)
{
    // The messages show the order of the checks: 0 and -1 fail as not above zero, while 1e-300
    // passes that and fails on the range. Of the whole numbers, 2147483648 is one past the largest
    // 32-bit int, and 18446744073709551615 would turn into -1 if it were cut to 32 bits.
    const struct
    {
        const char *extra;
        const char *message;
    } cases[] = {
        {R"(, "force": "10")", "ponte.json: force must be a number"},
        {R"(, "safety": 0)", "ponte.json: safety must be above zero"},
        {R"(, "safety": -1)", "ponte.json: safety must be above zero"},
        // As --safety takes it.
        {R"(, "safety": 1e-300)", "ponte.json: safety must be from 0.1 to 100"},
        {R"(, "safety": 0.099)", "ponte.json: safety must be from 0.1 to 100"},
        {R"(, "safety": 100.01)", "ponte.json: safety must be from 0.1 to 100"},
        {R"(, "bar": 1.5)", "ponte.json: bar must be a whole number of g"},
        {R"(, "pvc": 2147483648)", "ponte.json: pvc must be a whole number of g"},
        {R"(, "pvc": 18446744073709551615)", "ponte.json: pvc must be a whole number of g"},
        {R"(, "strandLength": 0)", "ponte.json: strandLength must be above zero"},
        {R"(, "strandMass": -1)", "ponte.json: strandMass must be above zero"},
        {R"(, "gluePerJoint": -0.5)", "ponte.json: gluePerJoint must be zero or more"},
        {R"(, "strandLength": 5e-324)", "ponte.json: strandLength must be from 0.1 to 1000"},
        {R"(, "strandLength": 1000.5)", "ponte.json: strandLength must be from 0.1 to 1000"},
        {R"(, "strandMass": 1e308)", "ponte.json: strandMass must be from 0.01 to 1000"},
        {R"(, "gluePerJoint": 1e308)", "ponte.json: gluePerJoint must be at most 1000"},
        {R"(, "glue": 0.5)", "ponte.json: unknown key 'glue'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.extra);
        const Checked<TeamTruss> read = readTrussFile(readmeFile(c.extra), "ponte.json");
        ASSERT_FALSE(read.accepted());
        EXPECT_EQ(read.rejection().message, c.message);
    }
    // The lowest int is still accepted, and so is zero glue. It is spelt as a subtraction because
    // 2147483648 alone does not fit an int.
    EXPECT_EQ(readTrussFile(readmeFile(R"(, "bar": -2147483648, "gluePerJoint": 0)"), "ponte.json").value().design.bar,
              -2147483647 - 1);
    for (const double edge : {0.1, 100.0}) {
        // Both ends of the range belong to it. to_string gives 0.100000 and 100.000000, which read
        // back as exactly the same doubles.
        const std::string safety = R"(, "safety": )" + std::to_string(edge);
        EXPECT_EQ(readTrussFile(readmeFile(safety), "ponte.json").value().design.safety, edge);
    }
}

} // namespace
} // namespace trelicas
