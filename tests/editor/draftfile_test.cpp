#include "editor/draftfile.h"
#include "editor/trussadapter.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace trelicas::editor {
namespace {

// A truss as its names say it: each node's place, each member's ends, the supports and
// the load node, and the strand.
std::tuple<std::map<std::string, std::pair<double, double>>, std::vector<std::string>, std::string, std::string,
           std::string, StrandProperties>
byName(const TrussDraft &draft)
{
    std::map<std::string, std::pair<double, double>> nodes;
    for (const PlaneTruss::Node &node : draft.nodes) {
        nodes[node.name] = {node.at.x, node.at.y};
    }
    std::vector<std::string> members;
    for (std::size_t i = 0; i < draft.members.size(); ++i) {
        members.push_back(memberNameOf(draft, i));
    }
    const auto name = [&](int node) {
        return node < 0 ? std::string() : draft.nodes[static_cast<std::size_t>(node)].name;
    };
    return {nodes, members, name(draft.pin), name(draft.roller), name(draft.load), draft.strand};
}

TEST(DraftFile, writesOneLineANodeAndAMemberForAPersonToRead)
{
    TrussDraft draft = emptyDraft();
    draft.name = "Ponte da equipe";
    draft.nodes = {{"A", {0, 0}}, {"B", {27.5, 0}}, {"D", {27.5, 20}}};
    draft.members = {{0, 1}, {1, 2}, {2, 0}};
    draft.pin = 0;
    draft.roller = 1;
    draft.load = 2;
    EXPECT_EQ(draftFileText(draft), R"({
  "name": "Ponte da equipe",
  "nodes": {
    "A": [0.0, 0.0],
    "B": [27.5, 0.0],
    "D": [27.5, 20.0]
  },
  "members": [
    ["A", "B"],
    ["B", "D"],
    ["D", "A"]
  ],
  "pin": "A",
  "roller": "B",
  "load": "D",
  "strand": {"capacity": 4.267, "modulus": 279056.0, "radius": 0.09}
}
)");
}

TEST(DraftFile, leavesOutWhatIsNotChosenYetAndEscapesNames)
{
    TrussDraft draft = emptyDraft();
    EXPECT_EQ(draftFileText(draft), R"({
  "nodes": {},
  "members": [],
  "strand": {"capacity": 4.267, "modulus": 279056.0, "radius": 0.09}
}
)");
    draft.nodes = {{"N\u00f3 \"1\"\\", {0.1, -1e-7}}, {"B", {1.0 / 3, 0}}, {"C", {0.2, 1e3}}};
    draft.members = {{0, 1}, {1, 2}, {2, 0}};
    draft.pin = 0;
    draft.roller = 1;
    draft.load = 2;
    const std::string text = draftFileText(draft);
    EXPECT_NE(text.find(R"("Nó \"1\"\\": [0.1, -1e-07])"), std::string::npos) << text;
    // Every number and name reads back exactly (the reader may list the nodes in another
    // order: they are known by their names).
    const Checked<TrussDraft> back = readDraft(text, "escaped.json");
    ASSERT_TRUE(back.accepted()) << back.message();
    EXPECT_EQ(byName(back.value()), byName(draft));
}

} // namespace
} // namespace trelicas::editor
