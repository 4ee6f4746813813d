/*
 * Turns finished results into single-line JSON strings without a closing line break. The ordered
 * JSON type keeps keys as they are inserted, so the order of the statements is the order of the
 * output, and later additions go after the older fields. calculationJson starts the document and,
 * given a design check, hands it to addCheck, which in turn calls addWeightsByLength. Sweeps, team
 * trusses and errors each have a function of their own that builds and dumps its document in one
 * go.
 */
#include "jsonoutput.h"

#include "truss/modelcatalogue.h"
#include "truss/utf8.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <string_view>

namespace trelicas {

namespace {

using Json = nlohmann::ordered_json;

Json point(SurfacePoint p)
{
    return Json::array({p.x, p.y});
}

// The JSON names members with a hyphen: "A-D".
std::string jsonMemberName(const TrussMember &row)
{
    return memberName(row, "-");
}

Json failureJson(const std::optional<FailurePrediction> &prediction)
{
    // No prediction becomes a JSON null, so the key stays in the output and a reader can tell an
    // absent failure from a missing field.
    if (!prediction) {
        return nullptr;
    }
    // Made an array at once, so that with no members it prints as [] and not as null.
    Json members = Json::array();
    for (const TrussMember *member : prediction->members) {
        members.push_back(jsonMemberName(*member));
    }
    return {{"load", prediction->load},
            {"member", jsonMemberName(*prediction->member)},
            {"direction", prediction->upward ? "up" : "down"},
            {"members", members}};
}

// Both bridges weighed by length, after the fields that were there before them.
void addWeightsByLength(Json &document, const ModelBridgeWeights &weights)
{
    // Needs "checkTotals" to be in the document already, which addCheck sees to. The reference
    // must not be used once "efficiency" is added below: a new key can make the ordered object
    // move its entries.
    Json &totals = document["checkTotals"];
    totals["tableSpaghettiLength"] = weights.table.spaghettiLength;
    totals["checkSpaghettiLength"] = weights.published.spaghettiLength;
    totals["tableWeightByLength"] = weights.table.totalWeight;
    totals["checkWeightByLength"] = weights.published.totalWeight;
    document["efficiency"] = weights.efficiency ? Json(*weights.efficiency) : Json(nullptr);
}

// The design check's rows, totals and failure loads, then the fields added after them.
void addCheck(Json &document, const Calculation &calculation, const DesignCheck &check, const FailureLoads *failure,
              const ModelBridgeWeights *weights)
{
    Json rows = Json::array();
    // Raised before use, so the rows are numbered from 1.
    int index = 0;
    for (const MemberCheck &m : check.members) {
        rows.push_back({
            {"index", ++index},
            {"member", jsonMemberName(*m.row)},
            {"length", m.length},
            {"tableForce", m.tableForce},
            {"tableStrands", m.tableStrands},
            {"staticsForce", m.staticsForce},
            {"checkStrands", m.checkStrands},
            {"differs", m.differs()},
            {"signDiffers", m.signDiffers()},
        });
    }
    // The strand count is added straight to the fixed weights, one unit a strand: 70 strands and
    // fixed weights of 30 give 100. The weights by length come from ModelBridgeWeights instead.
    const std::int64_t fixedWeights = calculation.fixedWeights();
    document["check"] = rows;
    document["checkTotals"] = {
        {"tableStrands", check.tableStrandTotal},
        {"checkStrands", check.checkStrandTotal},
        {"tableWeight", check.tableStrandTotal + fixedWeights},
        {"checkWeight", check.checkStrandTotal + fixedWeights},
    };
    // Without failure loads the key is left out altogether; a single bridge without a prediction
    // gives null inside it.
    if (failure) {
        document["failureLoad"] = {{"table", failureJson(failure->table)},
                                   {"check", failureJson(failure->check)},
                                   {"published", failureJson(failure->published)}};
    }
    // Added after the fields that were there before them.
    document["loadDirection"] = std::signbit(check.analysis.load) ? "up" : "down";
    document["safety"] = check.analysis.safety;
    if (weights) {
        addWeightsByLength(document, *weights);
    }
}

} // namespace

// The failure loads and the weights are written only together with a check; without one they are
// ignored, even when passed.
std::string calculationJson(const Calculation &calculation, const DesignCheck *check, const FailureLoads *failure,
                            const ModelBridgeWeights *weights)
{
    Json members = Json::array();
    // Members of the successive models go into one flat array; m.index is written as it stands,
    // not counted here.
    for (const ModelRun &run : calculation.models) {
        for (const MemberResult &m : run.members) {
            const SurfaceSegment &s = m.row->segment;
            members.push_back({
                {"index", m.index},
                {"member", jsonMemberName(*m.row)},
                {"forceText", m.forceText},
                {"force", m.esforco},
                {"countText", m.countText},
                {"strands", m.barras},
                {"penWidth", m.barrasi},
                {"forceLabelAt", point(m.row->forceLabelAt)},
                {"countLabelAt", point(m.row->countLabelAt)},
                {"segment", Json::array({s.from.x, s.from.y, s.to.x, s.to.y})},
            });
        }
    }
    // A braced list of pairs that each begin with a string becomes an object, which is why
    // "members" is a key here and not an array element.
    Json document{
        {"members", members},
        {"strandTotal", calculation.strandTotal},
        {"totalWeight", calculation.totalWeight},
        {"report", calculation.report},
    };
    if (check) {
        addCheck(document, calculation, *check, failure, weights);
    }
    return document.dump();
}

std::string sweepJson(const std::vector<SweepRow> &rows)
{
    Json sweep = Json::array();
    for (const SweepRow &row : rows) {
        sweep.push_back({
            {"force", row.force},
            {"tableStrands", row.tableStrands},
            {"tableWeight", row.tableWeight},
            {"checkStrands", row.checkStrands},
            {"checkWeight", row.checkWeight},
            {"tableWeightByLength", row.tableWeightByLength},
            {"checkWeightByLength", row.checkWeightByLength},
        });
    }
    // The inner braces are the key and value pair, the outer ones the object. No rows give
    // {"sweep":[]}.
    return Json{{"sweep", sweep}}.dump();
}

std::string teamJson(const PlaneTruss &truss, const TrussAnalysis &analysis, const BridgeFigures &figures)
{
    Json members = Json::array();
    // The position i is also the member's place in the truss, so both must be in the same order
    // for the names to fit the figures. The printed index is i + 1.
    for (std::size_t i = 0; i < analysis.members.size(); ++i) {
        const MemberAnalysis &m = analysis.members[i];
        members.push_back({{"index", i + 1},
                           {"member", memberNameOf(truss, i, "-")},
                           {"length", m.length},
                           {"force", m.force},
                           {"strands", m.strands}});
    }
    // The sign bit and not a comparison with 0 decides, so a load of -0.0 also reads "up". The
    // failure load below takes the same direction, since it has none of its own here.
    const char *direction = std::signbit(analysis.load) ? "up" : "down";
    Json failure = nullptr;
    if (analysis.failure) {
        Json failing = Json::array();
        for (const std::size_t member : analysis.failure->members) {
            failing.push_back(memberNameOf(truss, member, "-"));
        }
        failure = {{"load", analysis.failure->load},
                   {"member", memberNameOf(truss, analysis.failure->member, "-")},
                   {"direction", direction},
                   {"members", failing}};
    }
    const BridgeWeight &weight = figures.weight;
    return Json{{"truss", truss.name},
                {"members", members},
                {"strandTotal", analysis.strandTotal},
                {"failureLoad", failure},
                {"totalWeight", weight.totalWeight},
                {"loadDirection", direction},
                {"safety", analysis.safety},
                {"spaghettiLength", weight.spaghettiLength},
                {"spaghettiWeight", weight.spaghettiWeight},
                {"glueWeight", weight.glueWeight},
                {"efficiency", figures.efficiency ? Json(*figures.efficiency) : Json(nullptr)}}
        .dump();
}

std::string errorJson(const std::string &message)
{
    // JSON is UTF-8: a byte that is not, from a file or the command line, becomes the text
    // \xe9, as the refusal on standard error shows a control character.
    std::string text;
    // Each pass takes one whole UTF-8 sequence or one stray byte off the front, so the loop ends.
    // Left in place, a stray byte would make dump() throw.
    for (std::string_view rest = message; !rest.empty();) {
        const std::size_t length = utf8SequenceLength(rest);
        if (length == 0) {
            char escape[8];
            // The cast to unsigned char keeps a byte such as 0xe9 from being sign-extended to
            // ffffffe9 where char is signed. The escape takes four characters and the closing
            // null, which fits in the eight.
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(rest[0])));
            text += escape;
            rest.remove_prefix(1);
        } else {
            text.append(rest.substr(0, length));
            rest.remove_prefix(length);
        }
    }
    // dump() escapes the backslash in its turn, so the output holds \\xe9 and a JSON reader gets
    // back \xe9.
    return Json{{"error", text}}.dump();
}

} // namespace trelicas
