#include "jsonoutput.h"

#include <nlohmann/json.hpp>

namespace trelicas {

namespace {

using Json = nlohmann::ordered_json;

Json point(SurfacePoint p)
{
    return Json::array({p.x, p.y});
}

} // namespace

std::string calculationJson(const Calculation &calculation)
{
    Json members = Json::array();
    for (const ModelRun &run : calculation.models) {
        for (const MemberResult &m : run.members) {
            const SurfaceSegment &s = m.row->segment;
            members.push_back({
                {"index", m.index},
                {"member", std::string{m.row->from, '-', m.row->to}},
                {"forceText", m.forceText},
                {"countText", m.countText},
                {"strands", m.barras},
                {"penWidth", m.barrasi},
                {"forceLabelAt", point(m.row->forceLabelAt)},
                {"countLabelAt", point(m.row->countLabelAt)},
                {"segment", Json::array({s.from.x, s.from.y, s.to.x, s.to.y})},
            });
        }
    }
    const Json document{
        {"members", members},
        {"strandTotal", calculation.ttfios},
        {"totalWeight", calculation.pt},
        {"report", calculation.report},
    };
    return document.dump();
}

std::string errorJson(const std::string &message)
{
    return Json{{"error", message}}.dump();
}

} // namespace trelicas
