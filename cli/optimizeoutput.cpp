/*
 * Turns a finished shape search into tables for a person or into one line of JSON. optimizeTable
 * lets the write functions fill one string stream in turn, from the heading to the node table, and
 * optimizeJson builds an ordered object from the same report. The figures arrive ready in
 * OptimizeReport; beyond formatting, just the design loads and the node distances are worked out
 * here. Old and new values are paired by index, so the two member lists and the two node lists
 * must match in order and length. The report holds references, so the trusses and shapes behind
 * them must outlive the call.
 */
#include "optimizeoutput.h"

#include "platform/terminaltext.h"
#include "texttable.h"
#include "truss/bridgeweight.h"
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
    // One arg() call with all the texts replaces the places in a single pass. With "%" as the
    // decimal separator 1.1 becomes "1%1", and chained calls would then fill that %1 with the next
    // number.
    return text.arg(QString::fromStdString(arguments)...).toStdString();
}

// Gives the load with two decimals and the member that fails first, as in "12.50 (AB)".
// failingMember is read only once failureLoad is known to hold a value, and must then be an index
// into the shape's members.
std::string failureText(const WholeShape &shape, const std::string &separator)
{
    if (!shape.failureLoad) {
        return str(QCoreApplication::translate("OptimizeOutput", "none"));
    }
    return formatFixed2(*shape.failureLoad, separator) + " (" +
           escapeControlCharacters(shape.members[shape.failingMember].name) + ")";
}

double distance(const TrussPoint &a, const TrussPoint &b)
{
    return lengthBetween(a, b);
}

// The truss's name, the load the strands are sized for and how far the nodes could move.
void writeHeading(std::ostream &out, const OptimizeReport &report, const std::string &separator)
{
    // A truss without a name gets no line at all, rather than an empty one.
    if (!report.start.name.empty()) {
        out << escapeControlCharacters(report.start.name) << '\n';
    }
    // Both variants are whole sentences with the same four places in the same order, so one call
    // below fills either and a translation may arrange the words freely.
    const QString sizing =
        report.symmetric
            ? QCoreApplication::translate("OptimizeOutput",
                                          "Strands sized for %1 kg x %2 = %3 kg; nodes moved at most %4 "
                                          "cm in x and in y, keeping the left-right symmetry")
            : QCoreApplication::translate(
                  "OptimizeOutput", "Strands sized for %1 kg x %2 = %3 kg; nodes moved at most %4 cm in x and in y");
    // With a force of 10 and a safety of 1.5 this reads 10 kg x 1.5 = 15 kg.
    out << filled(sizing, formatGeneral(report.force, separator), formatGeneral(report.safety, separator),
                  formatGeneral(report.force * report.safety, separator), formatFixed2(report.moveLimit, separator))
        << '\n';
    // Here report.force was worked out from the start instead of typed. maxWeight is tested as
    // well because its value is read below.
    if (report.forceFromStart && report.maxWeight) {
        out << filled(QCoreApplication::translate("OptimizeOutput",
                                                  "No force given: the start is sized for the most it holds within "
                                                  "%1 g, %2 kg"),
                      formatGeneral(*report.maxWeight, separator), formatFixed2(report.force, separator))
            << '\n';
    }
    // This uses report.load, the load the result's strands are sized for, not report.force from
    // the heading. The text has %2 in two places, and the one argument fills both.
    if (report.maxWeight) {
        out << filled(QCoreApplication::translate("OptimizeOutput",
                                                  "Strongest within %1 g: the new shape holds %2 kg, its strands "
                                                  "sized for %2 kg x %3 = %4 kg"),
                      formatGeneral(*report.maxWeight, separator), formatFixed2(report.load, separator),
                      formatGeneral(report.safety, separator), formatGeneral(report.load * report.safety, separator))
            << '\n';
    }
    // A search within a weight looks for the strongest shape and one without looks for the
    // lightest, so the wording follows maxWeight.
    if (report.stopped) {
        out << str(report.maxWeight
                       ? QCoreApplication::translate("OptimizeOutput", "Stopped: the strongest shape found so far")
                       : QCoreApplication::translate("OptimizeOutput", "Stopped: the lightest shape found so far"))
            << '\n';
    }
}

// The sentence for a person; stopName gives the word for the same value in the JSON. A new
// ShapeStop value needs a case in both, or it comes out as empty text.
QString stopText(ShapeStop stop)
{
    switch (stop) {
    case ShapeStop::localMinimum:
        return QCoreApplication::translate("OptimizeOutput",
                                           "no single move of one coordinate by 0.01 cm improves the shape: a local "
                                           "minimum on the grid, not a proof of the global one");
    case ShapeStop::trialLimit:
        return QCoreApplication::translate("OptimizeOutput",
                                           "the trials ran out before the polish on the 0.01 cm grid ended; a "
                                           "higher --effort searches longer");
    case ShapeStop::requested:
        return QCoreApplication::translate("OptimizeOutput", "stopped when asked");
    }
    // Reached by a value that has no case. The switch has no default label, so a compiler can warn
    // when an enumerator is left out.
    return {};
}

// Programs read these words from the JSON, so they are not translated, and changing one changes
// the output format.
const char *stopName(ShapeStop stop)
{
    switch (stop) {
    case ShapeStop::localMinimum:
        return "localMinimum";
    case ShapeStop::trialLimit:
        return "trialLimit";
    case ShapeStop::requested:
        return "requested";
    }
    return "";
}

// How many shapes were tried, from how many local searches, and why the search ended.
void writeSearch(std::ostream &out, const OptimizeReport &report)
{
    // These are all whole numbers, so std::to_string is enough and the function needs no decimal
    // separator.
    out << filled(QCoreApplication::translate("OptimizeOutput",
                                              "Search: %1 shapes tried at effort %2, %3 local searches (%4 ended by "
                                              "their trial limit)"),
                  std::to_string(report.evaluations), std::to_string(report.effort),
                  std::to_string(report.localSearches), std::to_string(report.localSearchesAtLimit))
        << '\n'
        << filled(QCoreApplication::translate("OptimizeOutput", "Stop: %1"), str(stopText(report.stop))) << '\n';
}

// Strands, spaghetti, weight and failure load before and after, then the saving.
void writeTotals(std::ostream &out, const OptimizeReport &report, const std::string &separator)
{
    const auto fixed = [&](double v) {
        return formatFixed2(v, separator);
    };
    // One column of labels and two of figures, so each row added below brings three cells: label,
    // before, after.
    TextTable table({{"", 24},
                     {str(QCoreApplication::translate("OptimizeOutput", "before")), 16, true},
                     {str(QCoreApplication::translate("OptimizeOutput", "after")), 16, true}});
    const long long strandsBefore = report.before.strandTotal;
    const long long strandsAfter = report.after.strandTotal;
    table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Strands")), std::to_string(strandsBefore),
                  std::to_string(strandsAfter)});
    table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Spaghetti (cm)")), fixed(report.before.spaghetti),
                  fixed(report.after.spaghetti)});
    // The strongest shape's weight is its total weight, below.
    if (!report.maxWeight) {
        table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Total weight (g)")),
                      fixed(report.strengthBefore.weight.totalWeight), fixed(report.strengthAfter.weight.totalWeight)});
    }
    // This row is printed with or without a weight limit. The rows around it depend on maxWeight.
    table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Failure load (kg)")),
                  failureText(report.before, separator), failureText(report.after, separator)});
    if (!report.maxWeight) {
        // A shape may have no efficiency, and then the cell says so instead of showing a zero.
        const auto efficiencyText = [&](const BridgeFigures &figures) {
            return figures.efficiency ? fixed(*figures.efficiency)
                                      : str(QCoreApplication::translate("OptimizeOutput", "none"));
        };
        table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Efficiency (failure load/weight)")),
                      efficiencyText(report.strengthBefore), efficiencyText(report.strengthAfter)});
    }
    // With a weight limit these three rows stand in for the weight and efficiency rows above. The
    // efficiency here divides the load held by the weight, while the one above divides the failure
    // load.
    if (report.maxWeight) {
        table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Load held (kg)")),
                      fixed(report.strengthBefore.load), fixed(report.strengthAfter.load)});
        table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Total weight (g)")),
                      fixed(report.strengthBefore.weight.totalWeight), fixed(report.strengthAfter.weight.totalWeight)});
        table.addRow({str(QCoreApplication::translate("OptimizeOutput", "Efficiency (load/weight)")),
                      fixed(report.strengthBefore.loadEfficiency), fixed(report.strengthAfter.loadEfficiency)});
    }
    const ShapeSaving &saving = report.saving;
    // The last "%" in "(%2 %)" has no digit after it, so arg() leaves it as a plain percent sign.
    out << '\n'
        << table.text()
        << filled(QCoreApplication::translate("OptimizeOutput", "Saving: %1 cm of spaghetti (%2 %), %3 strands"),
                  fixed(saving.spaghetti), fixed(saving.percent), std::to_string(saving.strands))
        << '\n';
}

// Each member's length and strands, before and after.
void writeMembers(std::ostream &out, const OptimizeReport &report, const std::string &separator)
{
    const auto fixed = [&](double v) {
        return formatFixed2(v, separator);
    };
    const std::string before = str(QCoreApplication::translate("OptimizeOutput", "before"));
    // The leading line break puts "after" on the second heading line, level with "before", so that
    // "Length (cm)" and "Strands" each head a pair of columns.
    const std::string after = '\n' + str(QCoreApplication::translate("OptimizeOutput", "after"));
    TextTable table({{str(QCoreApplication::translate("OptimizeOutput", "Member")), 12},
                     {str(QCoreApplication::translate("OptimizeOutput", "Length (cm)")) + '\n' + before, 12, true},
                     {after, 10, true},
                     {str(QCoreApplication::translate("OptimizeOutput", "Strands")) + '\n' + before, 10, true},
                     {after, 8, true}});
    // Index i has to be the same member in both shapes. The loop runs over the members before, so
    // the list after may not be shorter; the name is taken from before.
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
    for (std::size_t i = 0; i < report.start.nodes.size(); ++i) {
        const TrussPoint &from = report.start.nodes[i].at;
        const TrussPoint &to = report.result.nodes[i].at;
        // A node that goes from (10, 5) to (13, 9) shows 5.00 as moved: the straight distance, not
        // the change in x or y that the move limit bounds.
        table.addRow({escapeControlCharacters(report.start.nodes[i].name), fixed(from.x), fixed(from.y), fixed(to.x),
                      fixed(to.y), fixed(distance(from, to))});
    }
    out << '\n' << table.text();
}

} // namespace

// The names are the file's: their control characters are shown, not acted on.
std::string optimizeTable(const OptimizeReport &report, const std::string &separator)
{
    // Each part that prints a table starts with its own blank line, so the parts stay apart
    // without any spacing here.
    std::ostringstream out;
    writeHeading(out, report, separator);
    writeSearch(out, report);
    writeTotals(out, report, separator);
    writeMembers(out, report, separator);
    writeNodes(out, report, separator);
    return out.str();
}

namespace {

using Json = nlohmann::ordered_json;

// A shape's members, totals and failure load, and its load, weight and efficiency.
Json shapeJson(const WholeShape &shape, const BridgeFigures &strength, const OptimizeReport &report)
{
    // array() makes a shape without members come out as [], where a plain Json would be null.
    Json members = Json::array();
    for (std::size_t member = 0; member < shape.members.size(); ++member) {
        const SizedMember &m = shape.members[member];
        // The index counts from 1 for the reader, while failingMember and the loop count from 0.
        // Lengths and forces are written as numbers, not rounded to two decimals as in the table.
        members.push_back({{"index", member + 1},
                           {"member", memberNameOf(report.start, member, "-")},
                           {"length", m.length},
                           {"force", m.force},
                           {"strands", m.strands}});
    }
    // Stays null when the shape has no failure load, so the "failureLoad" key is there in either
    // case.
    Json failure = nullptr;
    if (shape.failureLoad) {
        // The sign of the force gives the direction: a negative force pulls up. signbit also takes
        // -0.0 as up, which a test for less than zero would not.
        failure = {{"load", *shape.failureLoad},
                   {"member", memberNameOf(report.start, shape.failingMember, "-")},
                   {"direction", std::signbit(report.force) ? "up" : "down"}};
    }
    // The outer efficiency comes from the failure load and may be null; the one in "strength"
    // comes from the load held. The weight appears twice so that "strength" is complete by itself.
    return Json{
        {"members", members},
        {"strandTotal", shape.strandTotal},
        {"spaghetti", shape.spaghetti},
        {"totalWeight", strength.weight.totalWeight},
        {"failureLoad", failure},
        {"efficiency", strength.efficiency ? Json(*strength.efficiency) : Json(nullptr)},
        {"strength",
         {{"load", strength.load}, {"weight", strength.weight.totalWeight}, {"efficiency", strength.loadEfficiency}}}};
}

Json nodesJson(const OptimizeReport &report)
{
    Json nodes = Json::array();
    for (std::size_t i = 0; i < report.start.nodes.size(); ++i) {
        const TrussPoint &from = report.start.nodes[i].at;
        const TrussPoint &to = report.result.nodes[i].at;
        // A list of key and value pairs becomes an object, while {from.x, from.y} starts with a
        // number and becomes the array [x, y]. The name goes in unescaped, since dump() escapes
        // control characters itself.
        nodes.push_back({{"node", report.start.nodes[i].name},
                         {"from", {from.x, from.y}},
                         {"to", {to.x, to.y}},
                         {"moved", distance(from, to)}});
    }
    return nodes;
}

} // namespace

// The keys come out in the order they are added here, because Json is the ordered kind. Names must
// be valid UTF-8, or dump() throws.
std::string optimizeJson(const OptimizeReport &report)
{
    const Json before = shapeJson(report.before, report.strengthBefore, report);
    const Json after = shapeJson(report.after, report.strengthAfter, report);
    const Json nodes = nodesJson(report);
    Json json{{"truss", report.start.name},
              {"force", report.force},
              {"safety", report.safety},
              {"designLoad", report.force * report.safety},
              {"moveLimit", report.moveLimit},
              {"symmetric", report.symmetric},
              {"stopped", report.stopped},
              {"evaluations", report.evaluations},
              {"before", before},
              {"after", after},
              {"nodes", nodes},
              {"saving",
               {{"spaghetti", report.saving.spaghetti},
                {"percent", report.saving.percent},
                {"strands", report.saving.strands}}}};
    // The same count as "evaluations" under a second key, so the two must keep the same value.
    json["shapesTried"] = report.evaluations;
    json["stopReason"] = stopName(report.stop);
    json["effort"] = report.effort;
    json["localSearches"] = report.localSearches;
    json["localSearchesAtTrialLimit"] = report.localSearchesAtLimit;
    // These two keys exist only for a search within a weight, so a reader has to test for them.
    if (report.maxWeight) {
        json["maxWeight"] = *report.maxWeight;
        json["load"] = report.load;
    }
    // Written only when true: without the key, the force was given.
    if (report.forceFromStart) {
        json["forceFromStart"] = true;
    }
    return json.dump();
}

} // namespace trelicas
