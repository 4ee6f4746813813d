#include "trussfile.h"

#include "designcheck.h"
#include "failureload.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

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
std::string joinedName(const std::vector<std::string> &nodeNames, int from, int to)
{
    return nodeNames[static_cast<std::size_t>(from)] + "\u2013" + nodeNames[static_cast<std::size_t>(to)];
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
        result.name = document.at("name").get<std::string>();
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
        index[name] = static_cast<int>(result.nodeNames.size());
        result.nodeNames.push_back(name);
        result.truss.nodes.push_back({x, y});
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
        const std::string name = joinedName(result.nodeNames, from, to);
        if (from == to) {
            refuse("member " + name + " joins a node to itself");
        }
        if (!joined.insert({std::min(from, to), std::max(from, to)}).second) {
            refuse("member " + name + " is given twice");
        }
        const PlaneTruss::Node &a = result.truss.nodes[static_cast<std::size_t>(from)];
        const PlaneTruss::Node &b = result.truss.nodes[static_cast<std::size_t>(to)];
        if (std::hypot(b.x - a.x, b.y - a.y) == 0) {
            refuse("member " + name + " has zero length: its nodes stand at the same place");
        }
        result.truss.members.push_back({from, to});
    }
    for (const char *key : {"pin", "roller", "load"}) {
        if (!document.contains(key)) {
            refuse(std::string("the ") + (std::string(key) == "load" ? "load node" : std::string(key) + " support") +
                   " is missing");
        }
    }
    result.truss.pinned = nodeNamed(document.at("pin"), "pin");
    result.truss.roller = nodeNamed(document.at("roller"), "roller");
    result.truss.loads.push_back({nodeNamed(document.at("load"), "load"), 0.0, -1.0});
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
    // Two equations a joint, one unknown a member and three reactions.
    const std::size_t joints = result.truss.nodes.size();
    const std::size_t needed = 2 * joints >= 3 ? 2 * joints - 3 : 0;
    if (members.size() != needed) {
        std::ostringstream message;
        message << "a truss with " << joints << " nodes needs " << needed
                << " members and 3 support reactions; this one has " << members.size()
                << (members.size() < needed ? ", so it is unstable" : ", so it is statically indeterminate");
        refuse(message.str());
    }
    const Checked<StaticsSolution> unit = solveStatics(result.truss);
    if (!unit.accepted()) {
        refuse("the truss is unstable: some part of it can move without stretching a member");
    }
    result.unit = unit.value();
    return result;
}

} // namespace

Checked<TeamTruss> readTrussFile(std::string_view text, std::string_view fileName)
{
    const std::string file(fileName);
    if (text.size() > maximumTrussFileBytes) {
        return Rejection{file + ": the file is over 1 MiB"};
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

Checked<TeamAnalysis> analyseTeamTruss(const TeamTruss &truss, double force)
{
    const StaticsSolution *solved = &truss.unit;
    StaticsSolution fresh;
    if (solved->memberForces.size() != truss.truss.members.size()) {
        const Checked<StaticsSolution> unit = solveStatics(truss.truss);
        if (!unit.accepted()) {
            return Rejection{unit.message()};
        }
        fresh = unit.value();
        solved = &fresh;
    }
    const StrandProperties &strand = truss.strand;
    const double stiffness = strand.modulus * std::pow(strand.radius, 4);
    // The largest unit force sets what counts as statics' rounding of a zero member.
    double largest = 0;
    for (double f : solved->memberForces) {
        largest = std::max(largest, std::fabs(f));
    }
    TeamAnalysis analysis;
    for (std::size_t i = 0; i < truss.truss.members.size(); ++i) {
        const PlaneTruss::Member &m = truss.truss.members[i];
        const PlaneTruss::Node &a = truss.truss.nodes[static_cast<std::size_t>(m.from)];
        const PlaneTruss::Node &b = truss.truss.nodes[static_cast<std::size_t>(m.to)];
        TeamMember member;
        member.name = joinedName(truss.nodeNames, m.from, m.to);
        member.length = std::hypot(b.x - a.x, b.y - a.y);
        const double perKilogram = solved->memberForces[i];
        const double unitForce = std::fabs(perKilogram) <= 1e-12 * largest ? 0.0 : perKilogram;
        member.force = unitForce * force + 0.0;
        member.strands = strandsByRule(member.force, member.length, strand.capacity, stiffness);
        analysis.strandTotal += member.strands;
        const double direction = std::signbit(force) ? -1.0 : 1.0;
        const std::optional<double> fails =
            memberFailureLoad(unitForce * direction, member.strands, member.length, strand.capacity, stiffness);
        if (fails && (!analysis.failureLoad || *fails < *analysis.failureLoad * (1 - 1e-9))) {
            analysis.failureLoad = fails;
            analysis.failingMember = i;
        }
        analysis.members.push_back(std::move(member));
    }
    return analysis;
}

} // namespace trelicas
