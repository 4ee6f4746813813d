/*
 * Follows truss files from text to result: readTrussFile turns the text into a TeamTruss or a
 * refusal, and the analysis then gives forces, strands and a failure load. The results are held
 * against a truss worked by hand and against the catalogue's own design check. Bad files are held
 * against their exact place and message. Catalogue models also go out through trussFileOf and
 * back, so a change to the format has to be made in both the reader and the writer.
 */
#include "truss/designcheck.h"
#include "truss/failureload.h"
#include "truss/modelcatalogue.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace trelicas {
namespace {

// A Warren truss of four 27.5 cm panels, 20 cm high, loaded at the middle of its bottom
// chord C. By sections, with R = P/2 at each support and h = 20:
//   bottom chord A–B: R × 13.75 / h; B–C: R × 41.25 / h (tension);
//   top chord F–G: −R × 27.5 / h; G–H: −R × 55 / h;
//   every diagonal: ±R / sin θ, sin θ = 20 / √(13.75² + 20²).
const char *const warren = R"({
  "name": "Warren",
  "nodes": { "A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [82.5, 0], "E": [110, 0],
             "F": [13.75, 20], "G": [41.25, 20], "H": [68.75, 20], "I": [96.25, 20] },
  "members": [["A", "B"], ["B", "C"], ["C", "D"], ["D", "E"], ["F", "G"], ["G", "H"], ["H", "I"],
              ["A", "F"], ["F", "B"], ["B", "G"], ["G", "C"], ["C", "H"], ["H", "D"], ["D", "I"], ["I", "E"]],
  "pin": "A", "roller": "E", "load": "C"
})";

// The truss file's truss under `load`, analysed as the command line analyses it.
Checked<TrussAnalysis> analyse(const TeamTruss &truss, double load)
{
    // The strand comes from the truss itself, so properties given in the file change the strand
    // counts and the failure load.
    return analyseTruss(truss.truss, load, truss.truss.strand);
}

// What the command line says of a file: the reader's refusal, or the analysis's of the
// truss it holds, each after the file's name; empty when both accept it.
std::string refusalOf(const std::string &text, const std::string &file)
{
    const Checked<TeamTruss> read = readTrussFile(text, file);
    if (!read.accepted()) {
        return read.message();
    }
    // Reached only by a file the reader accepts, so it adds the faults that need statics, such as
    // a mechanism. This message does not carry the file's name, so the name is put in front here;
    // the reader's message already has it.
    const Checked<UnitStatics> unit = solveUnitStatics(read.value().truss);
    return unit.accepted() ? std::string() : file + ": " + unit.message();
}

TEST(TrussFile, aWarrenTrussMatchesItsClosedForm)
{
    const Checked<TeamTruss> truss = readTrussFile(warren, "warren.json");
    ASSERT_TRUE(truss.accepted()) << truss.message();
    const Checked<TrussAnalysis> analysis = analyse(truss.value(), 10);
    ASSERT_TRUE(analysis.accepted()) << analysis.message();
    const double r = 5;
    const double diagonal = std::hypot(13.75, 20.0);
    // With r = 5 and a diagonal of 24.27 cm, sin θ is 0.824 and d comes to 6.067 kg.
    const double d = r / (20 / diagonal);
    // In the order of the file's members, as the loop compares by index: four bottom chords, three
    // top chords, then the eight diagonals from left to right. Tension is positive. The middle top
    // chord G–H, for example, is -5 × 55 / 20 = -13.75 kg.
    const double expected[] = {r * 13.75 / 20,
                               r * 41.25 / 20,
                               r * 41.25 / 20,
                               r * 13.75 / 20,
                               -r * 27.5 / 20,
                               -r * 55 / 20,
                               -r * 27.5 / 20,
                               -d,
                               d,
                               -d,
                               d,
                               d,
                               -d,
                               d,
                               -d};
    const auto &members = analysis.value().members;
    // Fatal, because the loop below indexes expected by the analysis's member count.
    ASSERT_EQ(members.size(), std::size(expected));
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(memberNameOf(truss.value().truss, i));
        EXPECT_NEAR(members[i].force, expected[i], 1e-9);
    }
    EXPECT_NEAR(members[7].length, diagonal, 1e-12);
    // A–F, the first compressed diagonal: ceil(√(6.067 × 24.27² / 18.309)) = 14 strands,
    // which buckle under 14² × 18.309 / 24.27² = 6.092 kg, at 0.6067 kg per kg of load.
    EXPECT_EQ(members[7].strands, 14);
    ASSERT_TRUE(analysis.value().failure.has_value());
    // The four compressed diagonals have the same length and force by symmetry, so on paper they
    // fail together; the first of them in file order is the one expected. The top chords are close
    // behind: G–H gets 24 strands and would hold to about 10.14 kg.
    EXPECT_EQ(memberNameOf(truss.value().truss, analysis.value().failure->member), "A–F");
    EXPECT_FALSE(analysis.value().failure->upward);
    // d / 10 is the member's force per kg of load, so 6.092 / 0.6067 gives about 10.04 kg, just
    // above the 10 kg the strands were chosen for.
    EXPECT_NEAR(analysis.value().failure->load, 196 * 18.30886416 / (diagonal * diagonal) / (d / 10), 1e-6);
}

TEST(TrussFile, eachBadFileHasItsOwnMessage)
{
    struct BadFile
    {
        const char *name;
        std::string text;
        const char *message; // the part after "bad.json"
    };
    // Holds the keys without the outer braces, so that a case can add its own members or an extra
    // key and close the object itself.
    const std::string triangle =
        R"("nodes": {"A": [0, 0], "B": [10, 0], "C": [5, 5]}, "pin": "A", "roller": "B", "load": "C")";
    // Several cases also fix which fault is named first. A node defined twice or a coordinate that
    // overflows is reported although members and supports are absent too, and a file that is too
    // long is refused for its size although its spaces are no JSON either. The small 1e-999 is
    // passed over, so the message names -2e999. The mechanism has the right counts, 3 nodes and 3
    // members, but all lie on one line, so nothing holds B vertically and only solving finds it.
    const BadFile cases[] = {
        {"bad JSON", "{\n  \"nodes\": {,\n}", ":2:13: not valid JSON"},
        {"unknown key", "{" + triangle + R"(, "members": [["A","B"],["B","C"],["C","A"]], "colour": 1})",
         ": unknown key 'colour'"},
        {"unknown node", "{" + triangle + R"(, "members": [["A","B"],["B","C"],["C","X"]]})",
         ": a member names the unknown node 'X'"},
        {"duplicate node", R"({"nodes": {"A": [0, 0], "A": [1, 1]}})", ": node 'A' is defined twice"},
        {"duplicate member", "{" + triangle + R"(, "members": [["A","B"],["B","A"],["C","A"]]})",
         ": member B–A is given twice"},
        {"member to itself", "{" + triangle + R"(, "members": [["A","B"],["B","B"],["C","A"]]})",
         ": member B–B joins a node to itself"},
        {"zero length",
         R"({"nodes": {"A": [0, 0], "B": [10, 0], "C": [10, 0]}, "members": [["A","B"],["B","C"],["C","A"]], "pin": "A", "roller": "B", "load": "C"})",
         ": member B–C has zero length"},
        {"coordinate not finite", R"({"nodes": {"A": [0, 1e999]}})", ": a number that is not finite ('1e999')"},
        {"a coordinate too small, then one not finite", R"({"nodes": {"A": [1e-999, -2e999]}})",
         ": a number that is not finite ('-2e999')"},
        {"no roller",
         R"({"nodes": {"A": [0, 0], "B": [10, 0], "C": [5, 5]}, "pin": "A", "load": "C", "members": [["A","B"],["B","C"],["C","A"]]})",
         ": the roller support is missing"},
        {"no load",
         R"({"nodes": {"A": [0, 0], "B": [10, 0], "C": [5, 5]}, "pin": "A", "roller": "B", "members": [["A","B"],["B","C"],["C","A"]]})",
         ": the load node is missing"},
        {"too few members", "{" + triangle + R"(, "members": [["A","B"],["B","C"]]})",
         ": a truss with 3 nodes needs 3 members and 3 support reactions; this one has 2, so it is unstable"},
        {"too many members",
         R"({"nodes": {"A": [0, 0], "B": [10, 0], "C": [10, 10], "D": [0, 10]}, "pin": "A", "roller": "B", "load": "C", "members": [["A","B"],["B","C"],["C","D"],["D","A"],["A","C"],["B","D"]]})",
         ": a truss with 4 nodes needs 5 members and 3 support reactions; this one has 6, so it is statically "
         "indeterminate"},
        {"a mechanism",
         R"({"nodes": {"A": [0, 0], "B": [10, 0], "C": [20, 0]}, "pin": "A", "roller": "C", "load": "B", "members": [["A","B"],["B","C"],["A","C"]]})",
         ": the truss is unstable"},
        {"too large", std::string(maximumTrussFileBytes + 1, ' '), ": the file is over 1 MiB"},
    };
    for (const BadFile &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string refusal = refusalOf(c.text, "bad.json");
        // rfind from position 0 tests for a prefix, so a message may go on after the expected
        // words.
        EXPECT_EQ(refusal.rfind(std::string("bad.json") + c.message, 0), 0U) << refusal;
    }
}

TEST(TrussFile, anythingAfterTheValueButWhiteSpaceIsRefusedWithItsPlace)
{
    const std::string valid =
        R"({"nodes": {"A": [0, 0], "B": [10, 0], "C": [5, 5]}, "members": [["A","B"],["B","C"],["C","A"]], )"
        R"("pin": "A", "roller": "B", "load": "C"})";
    struct Ending
    {
        const char *name;
        std::string after;
        const char *message; // the part after "t.json", or nothing where the file is accepted
    };
    const Ending cases[] = {
        {"white space", " \n\t\r\n", nullptr},
        {"a NUL byte and garbage", std::string("\n\0garbage{{{", 12), ":2:1: not valid JSON"},
        {"a NUL byte alone", std::string("  \0", 3), ":1:"},
        {"garbage", "\n  garbage{{{", ":2:3: not valid JSON"},
        {"a second value", "\n{}", ":2:1: not valid JSON"},
    };
    for (const Ending &c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<TeamTruss> read = readTrussFile(valid + c.after, "t.json");
        if (c.message == nullptr) {
            EXPECT_TRUE(read.accepted()) << read.message();
            continue;
        }
        ASSERT_FALSE(read.accepted());
        EXPECT_EQ(read.message().rfind(std::string("t.json") + c.message, 0), 0U) << read.message();
    }
    // The place of a NUL byte in the middle of the value, too.
    const Checked<TeamTruss> cut = readTrussFile(std::string("{\n  \"nodes\"\0: {}}", 17), "t.json");
    ASSERT_FALSE(cut.accepted());
    EXPECT_EQ(cut.message().rfind("t.json:2:10: not valid JSON", 0), 0U) << cut.message();
}

TEST(TrussFile, tooManyNodesOrMembers)
{
    std::string nodes;
    // The bound is inclusive, so this makes one node more than the limit, N0 to N500.
    for (std::size_t i = 0; i <= maximumTrussNodes; ++i) {
        // Appended: GCC 12 at -O3 reports a false -Wrestrict inside operator+ chains.
        nodes.append(i ? "," : "")
            .append("\"N")
            .append(std::to_string(i))
            .append("\": [")
            .append(std::to_string(i))
            .append(", 0]");
    }
    // There are no members or supports either, so the node count has to be checked before the
    // missing keys.
    const Checked<TeamTruss> read = readTrussFile("{\"nodes\": {" + nodes + "}}", "big.json");
    ASSERT_FALSE(read.accepted());
    EXPECT_EQ(read.message(), "big.json: the truss has 501 nodes; at most 500 are read");
}

TEST(TrussFile, everyModelWritesAsTheTeamTrussItReadsBackAs)
{
    for (const ModelEntry &model : modelCatalogue) {
        SCOPED_TRACE(model.number);
        const std::string text = trussFileOf(model);
        EXPECT_EQ(text.rfind("{\n  \"name\": \"Modelo " + std::to_string(model.number) + "\",\n  \"nodes\": {\n", 0),
                  0U)
            << text;
        const Checked<TeamTruss> read = readTrussFile(text, "model.json");
        ASSERT_TRUE(read.accepted()) << read.message();
        // Writing the read truss again must give the same bytes. This catches a value the reader
        // drops or rounds, and any difference between writing a catalogue model and writing a
        // TeamTruss.
        EXPECT_EQ(trussFileOf(read.value()), text);
    }
}

TEST(TrussFile, everyModelExportedAndReadBackGivesTheCheck)
{
    for (const ModelEntry &model : modelCatalogue) {
        SCOPED_TRACE(model.number);
        const Checked<TeamTruss> truss = readTrussFile(trussFileOf(model), "model.json");
        ASSERT_TRUE(truss.accepted()) << truss.message();
        const TrussAnalysis analysis = analyse(truss.value(), 10).value();
        const DesignCheck check = checkDesign(model, 10).value();
        ASSERT_EQ(analysis.members.size(), check.members.size());
        // The lowest failure load among the members, built up here from the design check to
        // compare with the one the analysis reports.
        std::optional<double> failure;
        for (std::size_t i = 0; i < check.members.size(); ++i) {
            const MemberCheck &m = check.members[i];
            SCOPED_TRACE(memberName(*m.row));
            EXPECT_EQ(memberNameOf(truss.value().truss, i), memberName(*m.row));
            EXPECT_NEAR(analysis.members[i].length, m.length, 1e-12);
            EXPECT_NEAR(analysis.members[i].force, m.staticsForce, 1e-9);
            // The failure load scales with the force per kg of load, hence the statics force at 10
            // kg divided by 10.
            EXPECT_EQ(analysis.members[i].strands, m.checkStrands);
            // Built with the check's strands, the model fails where the file says.
            const std::optional<double> fails = memberFailureLoad(m.staticsForce / 10, m.checkStrands, m.length);
            // A member that yields no failure load is left out, and the first value found starts
            // the minimum.
            if (fails && (!failure || *fails < *failure)) {
                failure = fails;
            }
        }
        EXPECT_EQ(analysis.strandTotal, check.checkStrandTotal);
        ASSERT_TRUE(analysis.failure && failure);
        // The tolerance is relative, so it suits weak and strong models alike.
        EXPECT_NEAR(analysis.failure->load, *failure, 1e-9 * *failure);
    }
}

TEST(TrussFile, strandPropertiesAreOptionalAndChecked)
{
    std::string text = warren;
    // The last closing brace is the outer object's, so the strand lands at the top level after a
    // leading comma.
    text.insert(text.rfind('}'), R"(, "strand": {"capacity": 8.534})");
    const Checked<TeamTruss> stronger = readTrussFile(text, "w.json");
    ASSERT_TRUE(stronger.accepted()) << stronger.message();
    EXPECT_EQ(stronger.value().truss.strand.capacity, 8.534);
    // A property that is not given keeps its default even when another one in the same object is
    // set.
    EXPECT_EQ(stronger.value().truss.strand.modulus, 279056);
    // Twice the capacity: B–C's 10.31 kg of tension takes 2 strands, not 3.
    EXPECT_EQ(analyse(stronger.value(), 10).value().members[1].strands, 2);
    std::string wrong = warren;
    wrong.insert(wrong.rfind('}'), R"(, "strand": {"radius": -1})");
    EXPECT_EQ(readTrussFile(wrong, "w.json").message(), "w.json: strand radius must be a positive number");
}

} // namespace
} // namespace trelicas
