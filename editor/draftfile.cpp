/*
 * Writes a truss draft and its design values as JSON text. The fields are gathered first as
 * finished strings, in the order they will appear, and joined at the end, so optional ones can be
 * skipped without leaving a stray comma. The layout is built by hand, while names and numbers go
 * through the JSON library.
 */
#include "draftfile.h"

#include <nlohmann/json.hpp>

namespace trelicas::editor {

namespace {

// JSON's own text of a value: strings escaped, numbers written to read back exactly.
template<class T>
std::string json(const T &value)
{
    // Strings must be valid UTF-8, as dump() throws on any others.
    return nlohmann::json(value).dump();
}

// The items of a list or object, each on its own line, indented under its key.
std::string block(char open, const std::vector<std::string> &items, char close)
{
    // An empty list stays on one line, as [] or {}.
    if (items.empty()) {
        return {open, close};
    }
    std::string text(1, open);
    for (std::size_t i = 0; i < items.size(); ++i) {
        text.append("\n    ").append(items[i]).append(i + 1 < items.size() ? "," : "");
    }
    return text.append("\n  ").append(1, close);
}

} // namespace

std::string draftFileText(const TrussDraft &draft, const DraftDesign &design)
{
    std::vector<std::string> fields;
    if (!draft.name.empty()) {
        fields.push_back("\"name\": " + json(draft.name));
    }
    std::vector<std::string> nodes;
    for (const PlaneTruss::Node &node : draft.nodes) {
        nodes.push_back(json(node.name) + ": [" + json(node.at.x) + ", " + json(node.at.y) + "]");
    }
    fields.push_back("\"nodes\": " + block('{', nodes, '}'));
    // Members and supports hold node indices in the draft, while the file holds names, so an index
    // must lie within draft.nodes.
    const auto nameOf = [&](int node) {
        return json(draft.nodes[static_cast<std::size_t>(node)].name);
    };
    std::vector<std::string> members;
    for (const PlaneTruss::Member &member : draft.members) {
        // A std::string first: GCC 12's -Wrestrict misfires on "literal" + std::string&& at -O3.
        members.push_back(std::string("[") + nameOf(member.from) + ", " + nameOf(member.to) + "]");
    }
    fields.push_back("\"members\": " + block('[', members, ']'));
    for (const auto &[key, node] : {std::pair{"pin", draft.pin}, {"roller", draft.roller}, {"load", draft.load}}) {
        // A negative index means that no node is chosen; it must not reach nameOf(), which would
        // use it as a position.
        if (node >= 0) {
            fields.push_back(std::string("\"") + key + "\": " + nameOf(node));
        }
    }
    fields.push_back("\"strand\": {\"capacity\": " + json(draft.strand.capacity) + ", \"modulus\": " +
                     json(draft.strand.modulus) + ", \"radius\": " + json(draft.strand.radius) + "}");
    // Called for the design's keys one by one; a key without a value adds no field.
    const auto keep = [&](const char *key, const auto &value) {
        if (value) {
            fields.push_back(std::string("\"") + key + "\": " + json(*value));
        }
    };
    forEachDesignKey(design, keep);
    std::string text = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The comma follows every field but the last, as JSON allows no trailing one.
        text.append("\n  ").append(fields[i]).append(i + 1 < fields.size() ? "," : "");
    }
    return text.append("\n}\n");
}

} // namespace trelicas::editor
