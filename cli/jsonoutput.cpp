#include "jsonoutput.h"

#include "truss/modelcatalogue.h"

#include <nlohmann/json.hpp>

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

// "A–D" to "A-D", as the JSON names members.
std::string hyphenated(std::string name)
{
    // Built by appending: GCC 12 at -O3 reports a false -Wrestrict inside replace.
    const std::size_t dash = name.find("\u2013");
    if (dash == std::string::npos) {
        return name;
    }
    std::string result = name.substr(0, dash);
    return result.append("-").append(name, dash + 3);
}

Json failureJson(const std::optional<FailurePrediction> &prediction)
{
    if (!prediction) {
        return nullptr;
    }
    return {{"load", prediction->load}, {"member", jsonMemberName(*prediction->member)}};
}

} // namespace

std::string calculationJson(const Calculation &calculation, const DesignCheck *check, const FailureLoads *failure)
{
    Json members = Json::array();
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
    Json document{
        {"members", members},
        {"strandTotal", calculation.strandTotal},
        {"totalWeight", calculation.totalWeight},
        {"report", calculation.report},
    };
    if (check) {
        Json rows = Json::array();
        int index = 0;
        for (const MemberCheck &m : check->members) {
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
        const std::int64_t fixedWeights = calculation.fixedWeights();
        document["check"] = rows;
        document["checkTotals"] = {
            {"tableStrands", check->tableStrandTotal},
            {"checkStrands", check->checkStrandTotal},
            {"tableWeight", check->tableStrandTotal + fixedWeights},
            {"checkWeight", check->checkStrandTotal + fixedWeights},
        };
        if (failure) {
            document["failureLoad"] = {{"table", failureJson(failure->table)}, {"check", failureJson(failure->check)}};
        }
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
        });
    }
    return Json{{"sweep", sweep}}.dump();
}

std::string teamJson(const TeamTruss &truss, const TeamAnalysis &analysis)
{
    Json members = Json::array();
    int index = 0;
    for (const TeamMember &m : analysis.members) {
        members.push_back({{"index", ++index},
                           {"member", hyphenated(m.name)},
                           {"length", m.length},
                           {"force", m.force},
                           {"strands", m.strands}});
    }
    Json failure = nullptr;
    if (analysis.failureLoad) {
        failure = {{"load", *analysis.failureLoad},
                   {"member", hyphenated(analysis.members[analysis.failingMember].name)}};
    }
    return Json{
        {"truss", truss.name}, {"members", members}, {"strandTotal", analysis.strandTotal}, {"failureLoad", failure}}
        .dump();
}

std::string errorJson(const std::string &message)
{
    return Json{{"error", message}}.dump();
}

} // namespace trelicas
