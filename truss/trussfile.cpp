/*
 * Reads a team's truss and design values from JSON text, and writes a truss back in the same
 * format. Reading goes from the size limit, the NUL check and a syntax scan to a parse that
 * refuses repeated keys, and then a chain of readers fills one TeamTruss. The nodes are read
 * before whatever names them, because members, supports and load are turned into indices through
 * the name index that step returns. Inside that chain a problem is thrown as a Refusal, and
 * readTrussFile catches it and adds the file name. Writing goes by node names again and leaves out
 * design values that are not set.
 */
#include "trussfile.h"

#include "designcheck.h"
#include "jsonsyntax.h"
#include "rejections.h"
#include "safetyfactor.h"
#include "strandstock.h"
#include "utf8.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <set>

namespace trelicas {

namespace {

using Json = nlohmann::json;

// A file's refusal: its text, %1 standing for the file's name, and what fills the rest.
struct Refusal
{
    // The arguments here begin at %2, since the file name is put in front when the refusal is
    // caught: a repeated node A carries just "A", which fills %2.
    TranslatableText text;
    std::vector<std::string> arguments;
};

// Throwing lets a refusal leave nested readers, and the JSON parser's callback too, in one step.
// It must happen inside readTrussFile's try block, the one place that catches it. Being noreturn,
// it lets the readers go on below a call as if the condition had been ruled out.
[[noreturn]] void refuse(TranslatableText text, std::vector<std::string> arguments = {})
{
    throw Refusal{text, std::move(arguments)};
}

// The line and column of `byte`, both from 1, the column counted in characters: a byte
// that is not UTF-8 counts as one.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t byte)
{
    std::size_t line = 1;
    std::size_t column = 1;
    std::size_t i = 0;
    while (i < std::min(byte, text.size())) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
        // At least one byte is taken each time, so a sequence length of 0 cannot stall the loop.
        i += std::max<std::size_t>(1, utf8SequenceLength(text.substr(i)));
    }
    return {line, column};
}

// "U+201C", as a character is named whatever it looks like.
std::string codePointName(std::uint32_t point)
{
    // Room for the prefix, the eight hex digits a 32-bit value can take and the closing zero.
    // Short values are padded to four digits, so a line feed is U+000A.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
    return name;
}

// A character a reader may not see or that acts on the text around it: shown by its name alone.
bool invisible(std::uint32_t point)
{
    // Covers controls and spaces, the no-break space and soft hyphen, zero-width characters, the
    // marks that change writing direction, and the byte order mark. Put between quotes, these
    // would look like nothing or like a plain space, or would reorder the message around them.
    return point <= 0x20 || (point >= 0x7f && point <= 0xa0) || point == 0xad || point == 0x1680 ||
           (point >= 0x2000 && point <= 0x200f) || (point >= 0x2028 && point <= 0x202f) ||
           (point >= 0x205f && point <= 0x206f) || point == 0x3000 || point == 0xfeff ||
           (point >= 0xfff9 && point <= 0xfffb);
}

// The character at `byte` as a refusal shows it: "'“' (U+201C)", or "U+00A0".
std::string shownCharacter(std::string_view text, std::size_t byte)
{
    // The byte must lie within the text and start a character, as both the code point and the
    // quoted bytes are read from there.
    const std::string_view at = text.substr(byte);
    const std::uint32_t point = utf8CodePoint(at);
    if (invisible(point)) {
        return codePointName(point);
    }
    return "'" + std::string(at.substr(0, utf8SequenceLength(at))) + "' (" + codePointName(point) + ")";
}

// Why the text is not JSON, where it first goes wrong, in our own words.
Rejection syntaxRefusal(std::string_view text, const std::string &file, const JsonSyntaxError &error)
{
    // The place fills %2 and %3 in every text below; a fourth argument is added just where the
    // text has a %4. The cases that show a character or byte read the text at error.byte, so it
    // must be a real position for them; the end of file does not read it.
    const auto [line, column] = lineAndColumn(text, error.byte);
    std::vector<std::string> arguments{file, std::to_string(line), std::to_string(column)};
    switch (error.fault) {
    case JsonFault::unexpectedCharacter:
        arguments.push_back(shownCharacter(text, error.byte));
        return refusal(translatable("TrussFile", "%1:%2:%3: not valid JSON: unexpected character %4"), arguments);
    case JsonFault::endOfFile:
        return refusal(translatable("TrussFile", "%1:%2:%3: not valid JSON: unexpected end of file"), arguments);
    case JsonFault::unterminatedString:
        return refusal(translatable("TrussFile", "%1:%2:%3: not valid JSON: unterminated string"), arguments);
    case JsonFault::controlCharacter:
        arguments.push_back(codePointName(static_cast<unsigned char>(text[error.byte])));
        return refusal(translatable("TrussFile", "%1:%2:%3: not valid JSON: control character %4 in a string"),
                       arguments);
    case JsonFault::invalidEscape:
        return refusal(translatable("TrussFile", "%1:%2:%3: not valid JSON: invalid escape in a string"), arguments);
    case JsonFault::invalidUtf8:
        char byte[8];
        // The cast through unsigned char matters where char is signed: byte 0xE9 would otherwise
        // widen to a negative number and print as 0xFFFFFFE9.
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[error.byte])));
        arguments.push_back(byte);
        return refusal(translatable("TrussFile", "%1:%2:%3: not valid JSON: invalid UTF-8 (byte %4)"), arguments);
    }
    return refusal(translatable("TrussFile", "%1:%2:%3: not valid JSON"), arguments);
}

// Parses the text, refusing a key repeated within one object (JSON itself keeps the last).
Json parseStrictly(std::string_view text)
{
    // A stack with one set of keys for each object still open, so the same key may appear in two
    // different objects but not twice in one. The path runs alongside it and holds the key seen
    // last before each object opened.
    std::vector<std::set<std::string>> keys;
    std::vector<std::string> path;
    std::string lastKey;
    const Json::parser_callback_t callback = [&](int, Json::parse_event_t event, Json &parsed) {
        if (event == Json::parse_event_t::object_start) {
            keys.emplace_back();
            path.push_back(lastKey);
        } else if (event == Json::parse_event_t::object_end) {
            keys.pop_back();
            path.pop_back();
        } else if (event == Json::parse_event_t::key) {
            // Remembered before the key's value is read, so that an object opening next is filed
            // under it.
            lastKey = parsed.get<std::string>();
            if (!keys.back().insert(lastKey).second) {
                // The enclosing key chooses the words: a second A directly inside "nodes" is a
                // node defined twice, while a second "pin" at the top is a key given twice.
                refuse(path.back() == "nodes" ? translatable("TrussFile", "%1: node '%2' is defined twice")
                                              : translatable("TrussFile", "%1: the key '%2' is given twice"),
                       {lastKey});
            }
        }
        // Keeps every value; returning false would drop it from the parsed document.
        return true;
    };
    return Json::parse(text.begin(), text.end(), callback);
}

void refuseOverLimit(const std::optional<TrussFault> &over, TranslatableText text)
{
    // Count and limit fill %2 and %3. Callers run this before they read the entries, so an
    // oversized list is refused without being built.
    if (over) {
        refuse(text, {std::to_string(over->count), std::to_string(over->limit)});
    }
}

void onlyKeys(const Json &object, const std::set<std::string> &allowed, TranslatableText unknown)
{
    // The parsed object is ordered by key, so with several unknown keys the one that sorts first
    // is named, not the one written first.
    for (const auto &[key, value] : object.items()) {
        if (!allowed.count(key)) {
            refuse(unknown, {key});
        }
    }
}

// A missing key gives the fallback, so a file may set just one of the strand's values. A key that
// is there must hold a usable number: zero, negative or text is refused rather than replaced by
// the fallback.
double positiveNumber(const Json &object, const char *key, double fallback)
{
    if (!object.contains(key)) {
        return fallback;
    }
    const Json &value = object.at(key);
    // The type is tested first because get<double> throws on a value that is not a number, and the
    // file would then be refused in the JSON reader's words.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0) {
        refuse(translatable("TrussFile", "%1: strand %2 must be a positive number"), {key});
    }
    return value.get<double>();
}

void readName(const Json &document, TeamTruss &result)
{
    if (document.contains("name")) {
        if (!document.at("name").is_string()) {
            refuse(translatable("TrussFile", "%1: name must be a text"));
        }
        result.truss.name = document.at("name").get<std::string>();
    }
}

// The nodes, each with its index by name.
std::map<std::string, int> readNodes(const Json &document, TeamTruss &result)
{
    if (!document.contains("nodes") || !document.at("nodes").is_object()) {
        refuse(translatable("TrussFile", "%1: nodes must be an object of node names and [x, y] coordinates in cm"));
    }
    const Json &nodes = document.at("nodes");
    // The zero stands for the members, which are counted separately in readMembers.
    refuseOverLimit(limitFault(nodes.size(), 0),
                    translatable("TrussFile", "%1: the truss has %2 nodes; at most %3 are read"));
    std::map<std::string, int> index;
    // The nodes come in name order, not in the order of the file, because the parsed object is
    // sorted: nodes written as B, A get the indices 1 and 0, and "10" comes before "2". Everything
    // else refers to nodes by name, so the numbering is free to differ from the file.
    for (const auto &[name, at] : nodes.items()) {
        if (name.empty()) {
            refuse(translatable("TrussFile", "%1: a node needs a name"));
        }
        // The size is tested before the two elements are looked at, so neither lookup can run past
        // the end of the array.
        if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
            refuse(translatable("TrussFile", "%1: node '%2' needs [x, y] in cm"), {name});
        }
        const double x = at[0].get<double>();
        const double y = at[1].get<double>();
        if (!std::isfinite(x) || !std::isfinite(y)) {
            refuse(translatable("TrussFile", "%1: node '%2' has a coordinate that is not a finite number"), {name});
        }
        // Taken before the node is appended, when the list's size is exactly the index the node is
        // about to get.
        index[name] = static_cast<int>(result.truss.nodes.size());
        result.truss.nodes.push_back({name, {x, y}});
    }
    return index;
}

// The index of the node `value` names; `key` the key that names it, none for a member's end.
int nodeNamed(const std::map<std::string, int> &index, const Json &value, const char *key)
{
    if (!value.is_string()) {
        // A member's end has no key to name, so it has texts of its own. The split is needed too
        // because a null pointer cannot be turned into the string argument used below.
        if (key == nullptr) {
            refuse(translatable("TrussFile", "%1: a member must name a node"));
        }
        refuse(translatable("TrussFile", "%1: %2 must name a node"), {key});
    }
    const auto found = index.find(value.get<std::string>());
    if (found == index.end()) {
        if (key == nullptr) {
            refuse(translatable("TrussFile", "%1: a member names the unknown node '%2'"), {value.get<std::string>()});
        }
        refuse(translatable("TrussFile", "%1: %2 names the unknown node '%3'"), {key, value.get<std::string>()});
    }
    return found->second;
}

void readMember(const Json &member, const std::map<std::string, int> &index, std::set<std::pair<int, int>> &joined,
                TeamTruss &result)
{
    if (!member.is_array() || member.size() != 2) {
        refuse(translatable("TrussFile", "%1: a member is a pair of node names, [from, to]"));
    }
    const int from = nodeNamed(index, member[0], nullptr);
    const int to = nodeNamed(index, member[1], nullptr);
    // Built before the two checks that follow, since both refusals name the member.
    const std::string name = memberName(result.truss.nodes[static_cast<std::size_t>(from)].name,
                                        result.truss.nodes[static_cast<std::size_t>(to)].name);
    if (from == to) {
        refuse(translatable("TrussFile", "%1: member %2 joins a node to itself"), {name});
    }
    // The pair is stored with the lower index first, so [A, B] and [B, A] count as the same
    // member: with indices 0 and 1 both become (0, 1), and the second insert fails. The truss
    // itself keeps the ends in the order given.
    if (!joined.insert({std::min(from, to), std::max(from, to)}).second) {
        refuse(translatable("TrussFile", "%1: member %2 is given twice"), {name});
    }
    result.truss.members.push_back({from, to});
}

void readMembers(const Json &document, const std::map<std::string, int> &index, TeamTruss &result)
{
    if (!document.contains("members") || !document.at("members").is_array()) {
        refuse(translatable("TrussFile", "%1: members must be a list of [from, to] node pairs"));
    }
    const Json &members = document.at("members");
    refuseOverLimit(limitFault(0, members.size()),
                    translatable("TrussFile", "%1: the truss has %2 members; at most %3 are read"));
    // Shared by all the calls of readMember, since a repeat can only be seen against the members
    // read before it.
    std::set<std::pair<int, int>> joined;
    for (const Json &member : members) {
        readMember(member, index, joined, result);
    }
}

void readSupportsAndLoad(const Json &document, const std::map<std::string, int> &index, TeamTruss &result)
{
    struct Key
    {
        const char *name;
        TranslatableText missing;
    };
    const Key keys[] = {
        {"pin", translatable("TrussFile", "%1: the pin support is missing")},
        {"roller", translatable("TrussFile", "%1: the roller support is missing")},
        {"load", translatable("TrussFile", "%1: the load node is missing")},
    };
    // All three keys are looked for before any name is resolved, so a missing load is reported
    // ahead of a pin that names an unknown node. The lookups after this loop can then rely on the
    // keys being there.
    for (const Key &key : keys) {
        if (!document.contains(key.name)) {
            refuse(key.missing);
        }
    }
    result.truss.pin = nodeNamed(index, document.at("pin"), "pin");
    result.truss.roller = nodeNamed(index, document.at("roller"), "roller");
    result.truss.load = nodeNamed(index, document.at("load"), "load");
}

void readStrand(const Json &document, TeamTruss &result)
{
    if (!document.contains("strand")) {
        return;
    }
    const Json &strand = document.at("strand");
    if (!strand.is_object()) {
        refuse(translatable("TrussFile", "%1: strand must be an object of capacity, modulus and radius"));
    }
    onlyKeys(strand, {"capacity", "modulus", "radius"}, translatable("TrussFile", "%1: unknown key '%2' in strand"));
    // The current value is passed as the fallback, so a key left out keeps what the strand held
    // before.
    result.truss.strand.capacity = positiveNumber(strand, "capacity", result.truss.strand.capacity);
    result.truss.strand.modulus = positiveNumber(strand, "modulus", result.truss.strand.modulus);
    result.truss.strand.radius = positiveNumber(strand, "radius", result.truss.strand.radius);
}

// A design value the file may give: a finite number, above zero where `positive`, at
// least zero where `nonNegative`; a fixed weight a whole number of g in 32 bits.
std::optional<double> designNumber(const Json &document, const char *key, bool positive, bool nonNegative)
{
    // Empty means the file says nothing, which is kept apart from a value of zero.
    if (!document.contains(key)) {
        return std::nullopt;
    }
    const Json &value = document.at(key);
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        refuse(translatable("TrussFile", "%1: %2 must be a number"), {key});
    }
    const double number = value.get<double>();
    if (positive && !(number > 0)) {
        refuse(translatable("TrussFile", "%1: %2 must be above zero"), {key});
    }
    if (nonNegative && number < 0) {
        refuse(translatable("TrussFile", "%1: %2 must be zero or more"), {key});
    }
    return number;
}

std::optional<std::int32_t> designWeight(const Json &document, const char *key)
{
    if (!document.contains(key)) {
        return std::nullopt;
    }
    const Json &value = document.at(key);
    using Limits = std::numeric_limits<std::int32_t>;
    // The JSON library stores whole numbers without a minus sign as unsigned and the others as
    // signed, so each kind is compared in its own type. Read as signed, 18446744073709551615 would
    // turn into -1 and seem to fit. A number written as 3.0 is a floating-point value and is
    // refused.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())
                          : value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
                                value.get<std::int64_t>() <= Limits::max();
    if (!fits) {
        refuse(translatable("TrussFile", "%1: %2 must be a whole number of g"), {key});
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

void readDesign(const Json &document, TeamTruss &result)
{
    TrussDesign &design = result.design;
    // Neither sign rule applies to the force, so a load acting upwards can be given as a negative
    // number.
    design.load = designNumber(document, "force", false, false);
    design.safety = designNumber(document, "safety", true, false);
    // Zero and negative factors have been refused by now with a text of their own; this catches
    // positive ones outside the range.
    if (design.safety && !safetyFactorFits(*design.safety)) {
        refuse(translatable("TrussFile", "%1: safety must be from 0.1 to 100"));
    }
    design.bar = designWeight(document, "bar");
    design.pvc = designWeight(document, "pvc");
    design.strandLength = designNumber(document, "strandLength", true, false);
    design.strandMass = designNumber(document, "strandMass", true, false);
    design.gluePerJoint = designNumber(document, "gluePerJoint", false, true);
    // The stock's bounds, as the options' and the editor's: a file that keeps a stock past
    // them is refused when read, naming its key, not when weighed.
    const struct
    {
        // A reference to the design's own value, not a copy; the table is used up within this
        // function, while the design is still there.
        const std::optional<double> &value;
        double least;
        double most;
        TranslatableText text;
    } bounds[] = {
        {design.strandLength, shortestStick, longestStick,
         translatable("TrussFile", "%1: strandLength must be from 0.1 to 1000")},
        {design.strandMass, lightestStick, heaviestStick,
         translatable("TrussFile", "%1: strandMass must be from 0.01 to 1000")},
        {design.gluePerJoint, 0, mostGluePerJoint, translatable("TrussFile", "%1: gluePerJoint must be at most 1000")},
    };
    for (const auto &bound : bounds) {
        // A value that was not given is skipped, and one equal to a bound passes. Not-a-number
        // values cannot get here, since designNumber takes finite ones alone.
        if (bound.value && (*bound.value < bound.least || *bound.value > bound.most)) {
            refuse(bound.text);
        }
    }
}

TeamTruss trussFrom(const Json &document)
{
    if (!document.is_object()) {
        refuse(translatable("TrussFile", "%1: a truss file is one JSON object"));
    }
    // An unknown key is refused rather than ignored, so a misspelt optional key such as "saftey"
    // cannot quietly leave its value unset.
    onlyKeys(document,
             {"name", "nodes", "members", "pin", "roller", "load", "strand", "force", "safety", "bar", "pvc",
              "strandLength", "strandMass", "gluePerJoint"},
             translatable("TrussFile", "%1: unknown key '%2'"));
    TeamTruss result;
    readName(document, result);
    // Has to come before the members, supports and load: they look names up in this index, and
    // readMember also takes node names from the result for its messages.
    const std::map<std::string, int> index = readNodes(document, result);
    readMembers(document, index, result);
    readSupportsAndLoad(document, index, result);
    readStrand(document, result);
    readDesign(document, result);
    return result;
}

} // namespace

// Bad input comes back as a rejection that starts with the file name. The cheap checks run first,
// so the scan and the parser work on text of limited size, and the scan runs before the parser so
// that a syntax error can be described precisely.
Checked<TeamTruss> readTrussFile(std::string_view text, std::string_view fileName)
{
    const std::string file(fileName);
    // Counted in bytes, not characters; a file of exactly the limit is read.
    if (text.size() > maximumTrussFileBytes) {
        return refusal(translatable("TrussFile", "%1: the file is over 1 MiB"), {file});
    }
    // The JSON reader takes a NUL byte for the end of its input, so whatever follows one
    // would pass unread; no JSON text holds one anywhere.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const auto [line, column] = lineAndColumn(text, nul);
        return refusal(translatable("TrussFile", "%1:%2:%3: not valid JSON: a NUL byte"),
                       {file, std::to_string(line), std::to_string(column)});
    }
    if (const auto error = firstJsonSyntaxError(text)) {
        return syntaxRefusal(text, file, *error);
    }
    // A Refusal thrown in the parser's callback passes through Json::parse to the last handler.
    // The handlers for parse_error and out_of_range must stay above the one for Json::exception,
    // their base class, which would otherwise take them first. The parser counts bytes from 1 and
    // lineAndColumn from 0, hence the subtraction of one.
    try {
        return trussFrom(parseStrictly(text));
    } catch (const Json::parse_error &error) {
        // The reader refuses what the scan took: its place, and no words of its own.
        const auto [line, column] = lineAndColumn(text, error.byte > 0 ? error.byte - 1 : 0);
        return refusal(translatable("TrussFile", "%1:%2:%3: not valid JSON"),
                       {file, std::to_string(line), std::to_string(column)});
    } catch (const Json::out_of_range &) {
        // JSON has no infinities; the reader refuses a number too large for a double, and
        // the scan finds which.
        if (const std::optional<std::string_view> number = firstNumberTooLarge(text)) {
            return refusal(translatable("TrussFile", "%1: a number that is not finite (%2)"),
                           {file, "'" + std::string(*number) + "'"});
        }
        return refusal(translatable("TrussFile", "%1: a number that is not finite"), {file});
    } catch (const Json::exception &error) {
        // No input is known to get here; the reader's own words stay as they are.
        return refusal(translatable("TrussFile", "%1: the JSON reader refused the file: %2"), {file, error.what()});
    } catch (const Refusal &refused) {
        // The file name goes first to fill %1, which moves the refusal's own arguments to %2 and
        // on.
        std::vector<std::string> arguments{file};
        arguments.insert(arguments.end(), refused.arguments.begin(), refused.arguments.end());
        return refusal(refused.text, std::move(arguments));
    }
}

std::string trussFileOf(const ModelEntry &model)
{
    // Goes through the same writer as a team's truss, with a default design.
    return trussFileOf(TeamTruss{modelTruss(model), {}});
}

std::string trussFileOf(const TeamTruss &team)
{
    const PlaneTruss &truss = team.truss;
    // The ordered kind of JSON keeps keys as they are inserted, so the nodes appear in the truss's
    // own order. Names serve as keys here, so they must be unique: a repeated name would overwrite
    // the earlier node's coordinates.
    nlohmann::ordered_json nodes = nlohmann::ordered_json::object();
    for (const PlaneTruss::Node &node : truss.nodes) {
        nodes[node.name] = {node.at.x, node.at.y};
    }
    const auto name = [&](int node) {
        return truss.nodes[static_cast<std::size_t>(node)].name;
    };
    nlohmann::ordered_json members = nlohmann::ordered_json::array();
    for (const PlaneTruss::Member &m : truss.members) {
        // Two strings in braces make an array of two names, the form readMember expects; writing
        // names rather than indices keeps the members right when reading numbers the nodes anew.
        members.push_back({name(m.from), name(m.to)});
    }
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    // An unnamed truss is written without the key, which the reader accepts.
    if (!truss.name.empty()) {
        document["name"] = truss.name;
    }
    document["nodes"] = nodes;
    document["members"] = members;
    document["pin"] = name(truss.pin);
    document["roller"] = name(truss.roller);
    document["load"] = name(truss.load);
    // Braces holding pairs that start with a string become an object, unlike the plain pairs
    // above. All three values are written, so the file does not depend on the reader's defaults.
    document["strand"] = {{"capacity", team.truss.strand.capacity},
                          {"modulus", team.truss.strand.modulus},
                          {"radius", team.truss.strand.radius}};
    const TrussDesign &design = team.design;
    // Generic because the design's values are of different optional types. A value that is not set
    // is left out, not written as null, which the reader would refuse.
    const auto keep = [&](const char *key, const auto &value) {
        if (value) {
            document[key] = *value;
        }
    };
    forEachDesignKey(design, keep);
    // Indented by two spaces, with a line break at the end. The library's dump throws if a name is
    // not valid UTF-8.
    return document.dump(2) + "\n";
}
} // namespace trelicas
