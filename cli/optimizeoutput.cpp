#include "optimizeoutput.h"

#include "platform/terminaltext.h"
#include "texttable.h"
#include "truss/length.h"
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

// A translated text with %1, %2… filled in at once, so that a "%" in a filled-in number
// (a typed separator) is never taken for a place of the next one.
template<typename... Arguments>
std::string filled(const QString &text, const Arguments &...arguments)
{
    return text.arg(QString::fromStdString(arguments)...).toStdString();
}

std::string failureText(const WholeShape &shape, const std::string &separator)
{
    if (!shape.failureLoad) {
        return str(QCoreApplication::translate("OptimizeOutput", "none"));
    }
    return formatFixed2(*shape.failureLoad, separator) + " (" +
           escapeControlCharacters(shape.members[shape.failingMember].name) + ")";
}

double distance(const ShapePoint &a, const ShapePoint &b)
{
    return lengthBetween(a, b);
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
        out << escapeControlCharacters(report.start.name) << '\n';
    }
    const QString sizing =
        report.symmetric
            ? QCoreApplication::translate("OptimizeOutput",
                                          "Strands sized for %1 kg x %2 = %3 kg; nodes moved at most %4 "
                                          "cm in x and in y, keeping the left-right symmetry")
            : QCoreApplication::translate(
                  "OptimizeOutput", "Strands sized for %1 kg x %2 = %3 kg; nodes moved at most %4 cm in x and in y");
    out << filled(sizing, formatGeneral(report.force, separator), formatGeneral(report.safety, separator),
                  formatGeneral(report.force * report.safety, separator), formatFixed2(report.moveLimit, separator))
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
    TextTable table({{"", 24},
                     {str(QCoreApplication::translate("OptimizeOutput", "before")), 16, true},
                     {str(QCoreApplication::translate("OptimizeOutput", "after")), 16, true}});
    const long long strandsBefore = report.before.strandTotal;
    const long long strandsAfter = report.after.strandTotal;
    table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Strands")), std::to_string(strandsBefore),
                  std::to_string(strandsAfter)});
    table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Spaghetti (cm)")), fixed(report.before.spaghetti),
                  fixed(report.after.spaghetti)});
    table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Weight (g)")),
                  std::to_string(strandsBefore + report.fixedWeights),
                  std::to_string(strandsAfter + report.fixedWeights)});
    table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Failure load (kg)")),
                  failureText(report.before, separator), failureText(report.after, separator)});
    const double saved = report.before.spaghetti - report.after.spaghetti;
    out << '\n'
        << table.text()
        << filled(QCoreApplication::translate("OptimizeOutput", "Saving: %1 cm of spaghetti (%2 %), %3 strands"),
                  fixed(saved), fixed(report.before.spaghetti > 0 ? 100 * saved / report.before.spaghetti : 0),
                  std::to_string(strandsBefore - strandsAfter))
        << '\n';
}

// Each member's length and strands, before and after.
void writeMembers(std::ostream &out, const OptimizeReport &report, const std::string &separator)
{
    const auto fixed = [&](double v) {
        return formatFixed2(v, separator);
    };
    const std::string before = str(QCoreApplication::translate("OptimizeOutput", "before"));
    const std::string after = '\n' + str(QCoreApplication::translate("OptimizeOutput", "after"));
    TextTable table({{str(QCoreApplication::translate("OptimizeOutput", "Member")), 12},
                     {str(QCoreApplication::translate("OptimizeOutput", "Length (cm)")) + '\n' + before, 12, true},
                     {after, 10, true},
                     {str(QCoreApplication::translate("OptimizeOutput", "Strands")) + '\n' + before, 10, true},
                     {after, 8, true}});
    for (std::size_t i = 0; i < report.before.members.size(); ++i) {
        const SizedMember &b = report.before.members[i];
        const SizedMember &a = report.after.members[i];
        table.addRow({escapeControlCharacters(b.name), fixed(b.length), fixed(a.length), std::to_string(b.strands),
                      std::to_string(a.strands)});
    }
    out << '\n' << table.text();
}

// Each node where it was, where it is now and how far it moved.
void writeNodes(std::ostream &out, const OptimizeReport &report, const std::string &separator)
{
    const auto fixed = [&](double v) {
        return formatFixed2(v, separator);
    };
    TextTable table({{str(QCoreApplication::translate("OptimizeOutput", "Node")), 8},
                     {str(QCoreApplication::translate("OptimizeOutput", "x (cm)")), 10, true},
                     {str(QCoreApplication::translate("OptimizeOutput", "y (cm)")), 10, true},
                     {str(QCoreApplication::translate("OptimizeOutput", "new x")), 10, true},
                     {str(QCoreApplication::translate("OptimizeOutput", "new y")), 10, true},
                     {str(QCoreApplication::translate("OptimizeOutput", "moved (cm)")), 12, true}});
    for (std::size_t i = 0; i < report.start.nodeNames.size(); ++i) {
        const ShapePoint &from = report.start.nodes[i];
        const ShapePoint &to = report.result.nodes[i];
        table.addRow({escapeControlCharacters(report.start.nodeNames[i]), fixed(from.x), fixed(from.y), fixed(to.x),
                      fixed(to.y), fixed(distance(from, to))});
    }
    out << '\n' << table.text();
}

} // namespace

// The names are the file's: their control characters are shown, not acted on.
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
