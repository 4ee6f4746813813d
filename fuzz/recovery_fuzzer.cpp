// The editor's recovery copy read from the fuzz bytes, against answers found another way:
// a copy is read only when it is whole, as a plain JSON parse of it says: every key the
// writer writes, of the writer's kind (the truss's file and the load as texts, each node
// a name and two numbers, each member two node numbers that exist, the pin, the roller and
// the load a node's number or -1 for none, the strand's three numbers); what is read is
// what the file says, and the copy written again of it reads back as the same. Whatever
// the bytes, nothing crashes, and the editor can analyse what it recovers.
#include "editor/recoverycopy.h"
#include "editor/trussadapter.h"
#include "fuzzcommon.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>

using trelicas::fuzzing::check;

namespace {

// A whole number (1.0 is one too), a node's or -1 where none is allowed.
bool isIndex(const nlohmann::json &value, std::size_t nodes, bool noneAllowed)
{
    if (!value.is_number()) {
        return false;
    }
    const double index = value.get<double>();
    return (noneAllowed && index == -1) ||
           (index >= 0 && index == std::floor(index) && index < static_cast<double>(nodes));
}

bool isFiniteNumber(const nlohmann::json &value)
{
    return value.is_number() && std::isfinite(value.get<double>());
}

// Whether the copy holds every key the writer writes, of its kind.
bool isWhole(const nlohmann::json &copy)
{
    if (!copy.is_object()) {
        return false;
    }
    for (const char *key : {"recoveryOf", "force", "name"}) {
        if (!copy.contains(key) || !copy.at(key).is_string()) {
            return false;
        }
    }
    if (!copy.contains("nodes") || !copy.at("nodes").is_array() || !copy.contains("members") ||
        !copy.at("members").is_array()) {
        return false;
    }
    const nlohmann::json &nodes = copy.at("nodes");
    for (const nlohmann::json &node : nodes) {
        if (!node.is_array() || node.size() != 3 || !node[0].is_string() || !isFiniteNumber(node[1]) ||
            !isFiniteNumber(node[2])) {
            return false;
        }
    }
    for (const nlohmann::json &member : copy.at("members")) {
        if (!member.is_array() || member.size() != 2 || !isIndex(member[0], nodes.size(), false) ||
            !isIndex(member[1], nodes.size(), false)) {
            return false;
        }
    }
    for (const char *key : {"pin", "roller", "load"}) {
        if (!copy.contains(key) || !isIndex(copy.at(key), nodes.size(), true)) {
            return false;
        }
    }
    if (!copy.contains("strand") || !copy.at("strand").is_object()) {
        return false;
    }
    for (const char *key : {"capacity", "modulus", "radius"}) {
        if (!copy.at("strand").contains(key) || !isFiniteNumber(copy.at("strand").at(key))) {
            return false;
        }
    }
    return true;
}

void checkAsTheFileSays(const nlohmann::json &copy, const trelicas::editor::RecoveredTruss &read)
{
    check(read.path.toStdString() == copy.at("recoveryOf").get<std::string>());
    check(read.forceText.toStdString() == copy.at("force").get<std::string>());
    const trelicas::editor::TrussDraft &draft = read.draft;
    check(draft.name == copy.at("name").get<std::string>());
    const nlohmann::json &nodes = copy.at("nodes");
    check(draft.nodes.size() == nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        check(draft.nodes[i].name == nodes[i][0].get<std::string>());
        check(draft.nodes[i].at.x == nodes[i][1].get<double>() && draft.nodes[i].at.y == nodes[i][2].get<double>());
    }
    const nlohmann::json &members = copy.at("members");
    check(draft.members.size() == members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        check(draft.members[i].from == members[i][0].get<double>() &&
              draft.members[i].to == members[i][1].get<double>());
    }
    check(draft.pin == copy.at("pin").get<double>() && draft.roller == copy.at("roller").get<double>() &&
          draft.load == copy.at("load").get<double>());
    const nlohmann::json &strand = copy.at("strand");
    check(draft.strand.capacity == strand.at("capacity").get<double>() &&
          draft.strand.modulus == strand.at("modulus").get<double>() &&
          draft.strand.radius == strand.at("radius").get<double>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<trelicas::editor::RecoveredTruss> read = trelicas::editor::readRecoveryText(text);
    // Where both parsers read the text as JSON, the copy is read exactly when it is whole.
    // (They differ at the edges: Qt refuses a number that underflows, as 1e-543, which
    // nlohmann reads as 0.)
    const nlohmann::json copy = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    QJsonParseError error{};
    QJsonDocument::fromJson(text, &error);
    if (!copy.is_discarded() && error.error == QJsonParseError::NoError) {
        check(read.has_value() == isWhole(copy));
        if (read) {
            checkAsTheFileSays(copy, *read);
        }
    }
    if (!read) {
        return 0;
    }
    const trelicas::editor::TrussDraft &draft = read->draft;
    const auto node = [&](int index, bool noneAllowed) {
        return (noneAllowed && index == -1) || (index >= 0 && static_cast<std::size_t>(index) < draft.nodes.size());
    };
    for (const trelicas::PlaneTruss::Member &member : draft.members) {
        check(node(member.from, false) && node(member.to, false));
    }
    check(node(draft.pin, true) && node(draft.roller, true) && node(draft.load, true));
    // Written again, it reads back as the same.
    const std::optional<trelicas::editor::RecoveredTruss> again =
        trelicas::editor::readRecoveryText(trelicas::editor::recoveryText(draft, read->path, read->forceText));
    check(again.has_value());
    check(again->draft == draft && again->path == read->path && again->forceText == read->forceText);
    // What the editor does first with it.
    if (draft.nodes.size() <= 40 && draft.members.size() <= 80) {
        const trelicas::editor::DraftAnalysis analysis = trelicas::editor::analyseDraft(draft, 10);
        check(analysis.sizing.has_value() != !analysis.refusal.isEmpty());
    }
    return 0;
}
