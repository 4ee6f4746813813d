#include "optimizeoutput.h"

#include "truss/numberformat.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace trelicas {

namespace {

std::string str(const QString &text)
{
    return text.toStdString();
}

// A translated text with %1, %2… filled in.
std::string filled(QString text, const std::vector<std::string> &arguments)
{
    for (const std::string &argument : arguments) {
        text = text.arg(QString::fromStdString(argument));
    }
    return text.toStdString();
}

// Columns on a terminal: UTF-8 continuation bytes take none (the en dash is one).
std::size_t columns(const std::string &text)
{
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

std::string left(const std::string &text, std::size_t width)
{
    const std::size_t used = columns(text);
    return text + std::string(used < width ? width - used : 1, ' ');
}

std::string right(const std::string &text, std::size_t width)
{
    const std::size_t used = columns(text);
    return std::string(used < width ? width - used : 1, ' ') + text;
}

std::string failureText(const WholeShape &shape, const std::string &separator)
{
    if (!shape.failureLoad) {
        return str(QCoreApplication::translate("OptimizeOutput", "none"));
    }
    return formatFixed2(*shape.failureLoad, separator) + " (" + shape.members[shape.failingMember].name + ")";
}

double distance(const ShapePoint &a, const ShapePoint &b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

std::string hyphenated(const std::string &name)
{
    const std::size_t dash = name.find("\u2013");
    if (dash == std::string::npos) {
        return name;
    }
    std::string result = name.substr(0, dash);
    return result.append("-").append(name, dash + 3);
}

// The truss's name, the load the strands are sized for and how far the nodes could move.
void writeHeading(std::ostream &out, const OptimizeReport &report, const std::string &separator)
{
    if (!report.start.name.empty()) {
        out << report.start.name << '\n';
    }
    const QString sizing =
        report.symmetric
            ? QCoreApplication::translate("OptimizeOutput",
                                          "Strands sized for %1 kg x %2 = %3 kg; nodes moved at most %4 "
                                          "cm in x and in y, keeping the left-right symmetry")
            : QCoreApplication::translate(
                  "OptimizeOutput", "Strands sized for %1 kg x %2 = %3 kg; nodes moved at most %4 cm in x and in y");
    out << filled(sizing,
                  {formatGeneral(report.force, separator), formatGeneral(report.safety, separator),
                   formatGeneral(report.force * report.safety, separator), formatFixed2(report.moveLimit, separator)})
        << '\n';
    if (report.stopped) {
        out << str(QCoreApplication::translate("OptimizeOutput", "Stopped: the lightest shape found so far")) << '\n';
    }
}

// Strands, spaghetti, weight and failure load before and after, then the saving.
void writeTotals(std::ostream &out, const OptimizeReport &report, const std::string &separator)
{
    const auto fixed = [&](double v) {
        return formatFixed2(v, separator);
    };
    out << '\n'
        << left("", 24) << right(str(QCoreApplication::translate("OptimizeOutput", "before")), 16)
        << right(str(QCoreApplication::translate("OptimizeOutput", "after")), 16) << '\n';
    const auto row = [&](const std::string &what, const std::string &before, const std::string &after) {
        out << left(what, 24) << right(before, 16) << right(after, 16) << '\n';
    };
    const long long strandsBefore = report.before.strandTotal;
    const long long strandsAfter = report.after.strandTotal;
    row(str(QCoreApplication::translate("OptimizeOutput", "Strands")), std::to_string(strandsBefore),
        std::to_string(strandsAfter));
    row(str(QCoreApplication::translate("OptimizeOutput", "Spaghetti (cm)")), fixed(report.before.spaghetti),
        fixed(report.after.spaghetti));
    row(str(QCoreApplication::translate("OptimizeOutput", "Weight (g)")),
        std::to_string(strandsBefore + report.fixedWeights), std::to_string(strandsAfter + report.fixedWeights));
    row(str(QCoreApplication::translate("OptimizeOutput", "Failure load (kg)")), failureText(report.before, separator),
        failureText(report.after, separator));
    const double saved = report.before.spaghetti - report.after.spaghetti;
    out << filled(QCoreApplication::translate("OptimizeOutput", "Saving: %1 cm of spaghetti (%2 %), %3 strands"),
                  {fixed(saved), fixed(report.before.spaghetti > 0 ? 100 * saved / report.before.spaghetti : 0),
                   std::to_string(strandsBefore - strandsAfter)})
        << '\n';
}

// Each member's length and strands, before and after.
void writeMembers(std::ostream &out, const OptimizeReport &report, const std::string &separator)
{
    const auto fixed = [&](double v) {
        return formatFixed2(v, separator);
    };
    out << '\n'
        << left(str(QCoreApplication::translate("OptimizeOutput", "Member")), 12)
        << right(str(QCoreApplication::translate("OptimizeOutput", "Length (cm)")), 12) << right("", 10)
        << right(str(QCoreApplication::translate("OptimizeOutput", "Strands")), 10) << '\n'
        << left("", 12) << right(str(QCoreApplication::translate("OptimizeOutput", "before")), 12)
        << right(str(QCoreApplication::translate("OptimizeOutput", "after")), 10)
        << right(str(QCoreApplication::translate("OptimizeOutput", "before")), 10)
        << right(str(QCoreApplication::translate("OptimizeOutput", "after")), 8) << '\n';
    for (std::size_t i = 0; i < report.before.members.size(); ++i) {
        const SizedMember &b = report.before.members[i];
        const SizedMember &a = report.after.members[i];
        out << left(b.name, 12) << right(fixed(b.length), 12) << right(fixed(a.length), 10)
            << right(std::to_string(b.strands), 10) << right(std::to_string(a.strands), 8) << '\n';
    }
}

// Each node where it was, where it is now and how far it moved.
void writeNodes(std::ostream &out, const OptimizeReport &report, const std::string &separator)
{
    const auto fixed = [&](double v) {
        return formatFixed2(v, separator);
    };
    out << '\n'
        << left(str(QCoreApplication::translate("OptimizeOutput", "Node")), 8)
        << right(str(QCoreApplication::translate("OptimizeOutput", "x (cm)")), 10)
        << right(str(QCoreApplication::translate("OptimizeOutput", "y (cm)")), 10)
        << right(str(QCoreApplication::translate("OptimizeOutput", "new x")), 10)
        << right(str(QCoreApplication::translate("OptimizeOutput", "new y")), 10)
        << right(str(QCoreApplication::translate("OptimizeOutput", "moved (cm)")), 12) << '\n';
    for (std::size_t i = 0; i < report.start.nodeNames.size(); ++i) {
        const ShapePoint &from = report.start.nodes[i];
        const ShapePoint &to = report.result.nodes[i];
        out << left(report.start.nodeNames[i], 8) << right(fixed(from.x), 10) << right(fixed(from.y), 10)
            << right(fixed(to.x), 10) << right(fixed(to.y), 10) << right(fixed(distance(from, to)), 12) << '\n';
    }
}

} // namespace

std::string optimizeTable(const OptimizeReport &report, const std::string &separator)
{
    std::ostringstream out;
    writeHeading(out, report, separator);
    writeTotals(out, report, separator);
    writeMembers(out, report, separator);
    writeNodes(out, report, separator);
    return out.str();
}

std::string optimizeJson(const OptimizeReport &report)
{
    using Json = nlohmann::ordered_json;
    const auto shapeJson = [&](const WholeShape &shape) {
        Json members = Json::array();
        int index = 0;
        for (const SizedMember &m : shape.members) {
            members.push_back({{"index", ++index},
                               {"member", hyphenated(m.name)},
                               {"length", m.length},
                               {"force", m.force},
                               {"strands", m.strands}});
        }
        Json failure = nullptr;
        if (shape.failureLoad) {
            failure = {{"load", *shape.failureLoad},
                       {"member", hyphenated(shape.members[shape.failingMember].name)},
                       {"direction", std::signbit(report.force) ? "up" : "down"}};
        }
        return Json{{"members", members},
                    {"strandTotal", shape.strandTotal},
                    {"spaghetti", shape.spaghetti},
                    {"totalWeight", shape.strandTotal + report.fixedWeights},
                    {"failureLoad", failure}};
    };
    Json nodes = Json::array();
    for (std::size_t i = 0; i < report.start.nodeNames.size(); ++i) {
        const ShapePoint &from = report.start.nodes[i];
        const ShapePoint &to = report.result.nodes[i];
        nodes.push_back({{"node", report.start.nodeNames[i]},
                         {"from", {from.x, from.y}},
                         {"to", {to.x, to.y}},
                         {"moved", distance(from, to)}});
    }
    const double saved = report.before.spaghetti - report.after.spaghetti;
    return Json{{"truss", report.start.name},
                {"force", report.force},
                {"safety", report.safety},
                {"designLoad", report.force * report.safety},
                {"moveLimit", report.moveLimit},
                {"symmetric", report.symmetric},
                {"stopped", report.stopped},
                {"evaluations", report.evaluations},
                {"before", shapeJson(report.before)},
                {"after", shapeJson(report.after)},
                {"nodes", nodes},
                {"saving",
                 {{"spaghetti", saved},
                  {"percent", report.before.spaghetti > 0 ? 100 * saved / report.before.spaghetti : 0.0},
                  {"strands", report.before.strandTotal - report.after.strandTotal}}}}
        .dump();
}

} // namespace trelicas
