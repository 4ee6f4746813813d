/*
 * Answers questions about a draft and builds reduced copies of it, leaving the draft it is given
 * unchanged. Members, supports and the load refer to nodes by index, so removing a node means
 * renumbering all of these together. Missing nodes and members are reported as -1.
 */
#include "trussdraft.h"

#include <algorithm>

namespace trelicas::editor {

namespace {

// 0 → A, 25 → Z, 26 → AA, as spreadsheet columns are named.
std::string lettersOf(std::size_t number)
{
    std::string name;
    ++number;
    while (number > 0) {
        // Stepping down first makes the digits run from 1 to 26 instead of 0 to 25, as there is no
        // letter for zero: 27 becomes 28, then 27 gives 'B', then 1 gives 'A', so "AB".
        --number;
        name.insert(name.begin(), static_cast<char>('A' + number % 26));
        number /= 26;
    }
    return name;
}

} // namespace

std::string freeNodeName(const TrussDraft &draft)
{
    std::set<std::string> taken;
    for (const PlaneTruss::Node &node : draft.nodes) {
        taken.insert(node.name);
    }
    for (std::size_t i = 0;; ++i) {
        std::string name = lettersOf(i);
        if (!taken.count(name)) {
            return name;
        }
    }
}

int memberBetween(const TrussDraft &draft, int a, int b)
{
    for (std::size_t i = 0; i < draft.members.size(); ++i) {
        const PlaneTruss::Member &m = draft.members[i];
        if ((m.from == a && m.to == b) || (m.from == b && m.to == a)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TrussDraft withoutParts(const TrussDraft &draft, const std::set<int> &nodes, const std::set<int> &members)
{
    // Copying first and then emptying the two lists keeps everything else the draft holds.
    TrussDraft result = draft;
    result.nodes.clear();
    result.members.clear();
    // Old index to new, -1 for a removed node: removing 1 of three nodes gives {0, -1, 1}, so a
    // member {0, 2} becomes {0, 1}.
    std::vector<int> newIndex(draft.nodes.size(), -1);
    for (std::size_t i = 0; i < draft.nodes.size(); ++i) {
        if (!nodes.count(static_cast<int>(i))) {
            newIndex[i] = static_cast<int>(result.nodes.size());
            result.nodes.push_back(draft.nodes[i]);
        }
    }
    for (std::size_t i = 0; i < draft.members.size(); ++i) {
        const PlaneTruss::Member &m = draft.members[i];
        const int from = newIndex[static_cast<std::size_t>(m.from)];
        const int to = newIndex[static_cast<std::size_t>(m.to)];
        if (!members.count(static_cast<int>(i)) && from >= 0 && to >= 0) {
            result.members.push_back({from, to});
        }
    }
    const auto follow = [&](int node) {
        return node < 0 ? -1 : newIndex[static_cast<std::size_t>(node)];
    };
    result.pin = follow(draft.pin);
    result.roller = follow(draft.roller);
    result.load = follow(draft.load);
    return result;
}

} // namespace trelicas::editor
