#include "trussfile.h"

#include "designcheck.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>

namespace trelicas {

namespace {

using Json = nlohmann::json;

// A file's refusal, with what the reader knows of where.
struct Refusal
{
    std::string message;
};

[[noreturn]] void refuse(std::string message)
{
    throw Refusal{std::move(message)};
}

std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t byte)
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < std::min(byte, text.size()); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// Parses the text, refusing a key repeated within one object (JSON itself keeps the last).
Json parseStrictly(std::string_view text)
{
    std::vector<std::set<std::string>> keys;
    std::vector<std::string> path;
    std::string lastKey;
    const Json::parser_callback_t callback = [&](int, Json::parse_event_t event, Json &parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            keys.emplace_back();
            path.push_back(lastKey);
            break;
        case Json::parse_event_t::object_end:
            keys.pop_back();
            path.pop_back();
            break;
        case Json::parse_event_t::key: {
            lastKey = parsed.get<std::string>();
            if (!keys.back().insert(lastKey).second) {
                refuse(path.back() == "nodes" ? "node '" + lastKey + "' is defined twice"
                                              : "the key '" + lastKey + "' is given twice");
            }
            break;
        }
        default:
            break;
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), callback);
}

// "A–D" from the names of a member's two nodes.
std::string joinedName(const TrussDescription &truss, int from, int to)
{
    return truss.nodes[static_cast<std::size_t>(from)].name + "\u2013" + truss.nodes[static_cast<std::size_t>(to)].name;
}

void refuseOverLimit(std::size_t count, std::size_t limit, const char *what)
{
    if (count > limit) {
        refuse("the truss has " + std::to_string(count) + " " + what + "; at most " + std::to_string(limit) +
               " are read");
    }
}

void onlyKeys(const Json &object, const std::set<std::string> &allowed, const std::string &where)
{
    for (const auto &[key, value] : object.items()) {
        if (!allowed.count(key)) {
            refuse("unknown key '" + key + "'" + where);
        }
    }
}

double positiveNumber(const Json &object, const char *key, double fallback)
{
    if (!object.contains(key)) {
        return fallback;
    }
    const Json &value = object.at(key);
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0) {
        refuse(std::string("strand ") + key + " must be a positive number");
    }
    return value.get<double>();
}

TeamTruss trussFrom(const Json &document)
{
    if (!document.is_object()) {
        refuse("a truss file is one JSON object");
    }
    onlyKeys(document, {"name", "nodes", "members", "pin", "roller", "load", "strand"}, "");
    TeamTruss result;
    if (document.contains("name")) {
        if (!document.at("name").is_string()) {
            refuse("name must be a text");
        }
        result.truss.name = document.at("name").get<std::string>();
    }
    if (!document.contains("nodes") || !document.at("nodes").is_object()) {
        refuse("nodes must be an object of node names and [x, y] coordinates in cm");
    }
    const Json &nodes = document.at("nodes");
    refuseOverLimit(nodes.size(), maximumTrussNodes, "nodes");
    std::map<std::string, int> index;
    for (const auto &[name, at] : nodes.items()) {
        if (name.empty()) {
            refuse("a node needs a name");
        }
        if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
            refuse("node '" + name + "' needs [x, y] in cm");
        }
        const double x = at[0].get<double>();
        const double y = at[1].get<double>();
        if (!std::isfinite(x) || !std::isfinite(y)) {
            refuse("node '" + name + "' has a coordinate that is not a finite number");
        }
        index[name] = static_cast<int>(result.truss.nodes.size());
        result.truss.nodes.push_back({name, x, y});
    }
    const auto nodeNamed = [&](const Json &value, const std::string &what) {
        if (!value.is_string()) {
            refuse(what + " must name a node");
        }
        const auto found = index.find(value.get<std::string>());
        if (found == index.end()) {
            refuse(what + " names the unknown node '" + value.get<std::string>() + "'");
        }
        return found->second;
    };
    if (!document.contains("members") || !document.at("members").is_array()) {
        refuse("members must be a list of [from, to] node pairs");
    }
    const Json &members = document.at("members");
    refuseOverLimit(members.size(), maximumTrussMembers, "members");
    std::set<std::pair<int, int>> joined;
    for (const Json &member : members) {
        if (!member.is_array() || member.size() != 2) {
            refuse("a member is a pair of node names, [from, to]");
        }
        const int from = nodeNamed(member[0], "a member");
        const int to = nodeNamed(member[1], "a member");
        const std::string name = joinedName(result.truss, from, to);
        if (from == to) {
            refuse("member " + name + " joins a node to itself");
        }
        if (!joined.insert({std::min(from, to), std::max(from, to)}).second) {
            refuse("member " + name + " is given twice");
        }
        result.truss.members.push_back({from, to});
    }
    for (const char *key : {"pin", "roller", "load"}) {
        if (!document.contains(key)) {
            refuse(std::string("the ") + (std::string(key) == "load" ? "load node" : std::string(key) + " support") +
                   " is missing");
        }
    }
    result.truss.pin = nodeNamed(document.at("pin"), "pin");
    result.truss.roller = nodeNamed(document.at("roller"), "roller");
    result.truss.load = nodeNamed(document.at("load"), "load");
    if (document.contains("strand")) {
        const Json &strand = document.at("strand");
        if (!strand.is_object()) {
            refuse("strand must be an object of capacity, modulus and radius");
        }
        onlyKeys(strand, {"capacity", "modulus", "radius"}, " in strand");
        result.strand.capacity = positiveNumber(strand, "capacity", result.strand.capacity);
        result.strand.modulus = positiveNumber(strand, "modulus", result.strand.modulus);
        result.strand.radius = positiveNumber(strand, "radius", result.strand.radius);
    }
    return result;
}

} // namespace

Checked<TeamTruss> readTrussFile(std::string_view text, std::string_view fileName)
{
    const std::string file(fileName);
    if (text.size() > maximumTrussFileBytes) {
        return Rejection{file + ": the file is over 1 MiB"};
    }
    // The JSON reader takes a NUL byte for the end of its input, so whatever follows one
    // would pass unread; no JSON text holds one anywhere.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const auto [line, column] = lineAndColumn(text, nul);
        return Rejection{file + ":" + std::to_string(line) + ":" + std::to_string(column) +
                         ": not valid JSON: a NUL byte"};
    }
    try {
        return trussFrom(parseStrictly(text));
    } catch (const Json::parse_error &error) {
        const auto [line, column] = lineAndColumn(text, error.byte > 0 ? error.byte - 1 : 0);
        std::string what = error.what();
        const std::size_t at = what.find(": ");
        what = at == std::string::npos ? what : what.substr(at + 2);
        return Rejection{file + ":" + std::to_string(line) + ":" + std::to_string(column) +
                         ": not valid JSON: " + what};
    } catch (const Json::out_of_range &error) {
        // JSON has no infinities; the reader refuses a number too large for a double.
        std::string what = error.what();
        const std::size_t quote = what.find('\'');
        return Rejection{file + ": a number that is not finite" +
                         (quote == std::string::npos ? std::string() : " (" + what.substr(quote) + ")")};
    } catch (const Json::exception &error) {
        return Rejection{file + ": " + error.what()};
    } catch (const Refusal &refusal) {
        return Rejection{file + ": " + refusal.message};
    }
}

std::string trussFileOf(const ModelEntry &model)
{
    nlohmann::ordered_json nodes = nlohmann::ordered_json::object();
    for (const GeometryNode &node : model.geometry.nodes) {
        nodes[std::string(1, node.name)] = {node.x, node.y};
    }
    nlohmann::ordered_json members = nlohmann::ordered_json::array();
    for (const TrussMember &row : model.table.members) {
        members.push_back({std::string(1, row.from), std::string(1, row.to)});
    }
    const nlohmann::ordered_json document{
        {"name", "Modelo " + std::to_string(model.number)},
        {"nodes", nodes},
        {"members", members},
        {"pin", std::string(1, model.geometry.pinned)},
        {"roller", std::string(1, model.geometry.roller)},
        {"load", std::string(1, model.geometry.loaded)},
        {"strand",
         {{"capacity", publishedRule::tensionCapacity},
          {"modulus", publishedRule::modulus},
          {"radius", publishedRule::radius}}},
    };
    return document.dump(2) + "\n";
}

std::string trussFileOf(const TeamTruss &team)
{
    const TrussDescription &truss = team.truss;
    nlohmann::ordered_json nodes = nlohmann::ordered_json::object();
    for (const TrussDescription::Node &node : truss.nodes) {
        nodes[node.name] = {node.x, node.y};
    }
    const auto name = [&](int node) {
        return truss.nodes[static_cast<std::size_t>(node)].name;
    };
    nlohmann::ordered_json members = nlohmann::ordered_json::array();
    for (const TrussDescription::Member &m : truss.members) {
        members.push_back({name(m.from), name(m.to)});
    }
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    if (!truss.name.empty()) {
        document["name"] = truss.name;
    }
    document["nodes"] = nodes;
    document["members"] = members;
    document["pin"] = name(truss.pin);
    document["roller"] = name(truss.roller);
    document["load"] = name(truss.load);
    document["strand"] = {
        {"capacity", team.strand.capacity}, {"modulus", team.strand.modulus}, {"radius", team.strand.radius}};
    return document.dump(2) + "\n";
}
} // namespace trelicas
