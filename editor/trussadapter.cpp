#include "trussadapter.h"

#include "platform/translations.h"
#include "report/buildsheetexport.h"
#include "report/sweepplot.h"
#include "truss/buildsheet.h"
#include "truss/designcheck.h"
#include "truss/modelcatalogue.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/trussfile.h"

#include <QCoreApplication>

#include <cmath>

namespace trelicas::editor {

// The adapter's texts, under one translation context.
class TrussAdapter
{
    Q_DECLARE_TR_FUNCTIONS(trelicas::editor::TrussAdapter)
};

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

StrandProperties strandOf(const TrussDraft &draft)
{
    return {draft.strand.capacity, draft.strand.modulus, draft.strand.radius};
}

TeamTruss teamTrussOf(const TrussDraft &draft)
{
    TeamTruss team;
    team.name = draft.name;
    for (const DraftNode &node : draft.nodes) {
        team.nodeNames.push_back(node.name);
        team.truss.nodes.push_back({node.x, node.y});
    }
    for (const DraftMember &member : draft.members) {
        team.truss.members.push_back({member.from, member.to});
    }
    team.truss.pinned = draft.pin;
    team.truss.roller = draft.roller;
    team.truss.loads.push_back({draft.load, 0.0, -1.0});
    team.strand = strandOf(draft);
    return team;
}

// Why the draft cannot be analysed yet, before statics is asked: in the order a student
// meets them while drawing.
QString structuralRefusal(const TrussDraft &draft)
{
    if (draft.nodes.empty()) {
        return TrussAdapter::tr("No nodes yet: click an empty place to add one.");
    }
    if (draft.nodes.size() > maximumTrussNodes) {
        return TrussAdapter::tr("The truss has %n nodes; at most 500 can be saved and read.", nullptr,
                                static_cast<int>(draft.nodes.size()));
    }
    if (draft.members.size() > maximumTrussMembers) {
        return TrussAdapter::tr("The truss has %n members; at most 2000 can be saved and read.", nullptr,
                                static_cast<int>(draft.members.size()));
    }
    std::vector<int> membersAt(draft.nodes.size(), 0);
    for (const DraftMember &m : draft.members) {
        ++membersAt[static_cast<std::size_t>(m.from)];
        ++membersAt[static_cast<std::size_t>(m.to)];
    }
    for (std::size_t i = 0; i < draft.nodes.size(); ++i) {
        if (membersAt[i] == 0 && draft.nodes.size() > 1) {
            return TrussAdapter::tr("Node %1 is joined to no member.").arg(fromUtf8(draft.nodes[i].name));
        }
    }
    const std::size_t needed = 2 * draft.nodes.size() >= 3 ? 2 * draft.nodes.size() - 3 : 0;
    if (draft.members.size() < needed) {
        return TrussAdapter::tr("Members missing for the truss to be stable: %n.", nullptr,
                                static_cast<int>(needed - draft.members.size()));
    }
    if (draft.members.size() > needed) {
        return TrussAdapter::tr("Members too many, so the truss is statically indeterminate: %n.", nullptr,
                                static_cast<int>(draft.members.size() - needed));
    }
    for (std::size_t i = 0; i < draft.members.size(); ++i) {
        const DraftNode &a = draft.nodes[static_cast<std::size_t>(draft.members[i].from)];
        const DraftNode &b = draft.nodes[static_cast<std::size_t>(draft.members[i].to)];
        if (std::hypot(b.x - a.x, b.y - a.y) == 0) {
            return TrussAdapter::tr("Member %1 has zero length: its nodes stand at the same place.")
                .arg(fromUtf8(memberName(draft, static_cast<int>(i))));
        }
    }
    if (draft.pin < 0) {
        return TrussAdapter::tr("No pin support yet: right-click a node to choose it.");
    }
    if (draft.roller < 0) {
        return TrussAdapter::tr("No roller support yet: right-click a node to choose it.");
    }
    if (draft.load < 0) {
        return TrussAdapter::tr("No loaded node yet: right-click a node to choose it.");
    }
    if (draft.pin == draft.roller) {
        return TrussAdapter::tr("The pin and the roller are at the same node.");
    }
    // A free node on one member turns about its other end: a mechanism statics can only
    // call unstable, though the node at fault is plain to name.
    for (std::size_t i = 0; i < draft.nodes.size(); ++i) {
        if (membersAt[i] == 1 && static_cast<int>(i) != draft.pin && static_cast<int>(i) != draft.roller) {
            return TrussAdapter::tr("Node %1 hangs on one member and can turn about its other end.")
                .arg(fromUtf8(draft.nodes[i].name));
        }
    }
    return {};
}

} // namespace

DraftStrand publishedStrand()
{
    const StrandProperties published;
    return {published.capacity, published.modulus, published.radius};
}

TrussDraft emptyDraft()
{
    TrussDraft draft;
    draft.strand = publishedStrand();
    return draft;
}

DraftAnalysis analyseDraft(const TrussDraft &draft, double force)
{
    DraftAnalysis result;
    result.refusal = structuralRefusal(draft);
    if (!result.refusal.isEmpty()) {
        return result;
    }
    const Checked<TeamAnalysis> analysis = analyseTeamTruss(teamTrussOf(draft), force);
    if (!analysis.accepted()) {
        result.refusal =
            TrussAdapter::tr("The truss is unstable: some part of it can move without stretching a member.");
        return result;
    }
    DraftSizing sizing;
    for (const TeamMember &member : analysis.value().members) {
        sizing.members.push_back({member.length, member.force, member.strands});
    }
    sizing.strandTotal = analysis.value().strandTotal;
    sizing.failureLoad = analysis.value().failureLoad;
    if (sizing.failureLoad) {
        sizing.failingMember = static_cast<int>(analysis.value().failingMember);
    }
    result.sizing = std::move(sizing);
    return result;
}

Checked<TrussDraft> readDraft(std::string_view text, std::string_view fileName)
{
    const Checked<TeamTruss> read = readTrussFile(text, fileName);
    if (!read.accepted()) {
        return read.rejection();
    }
    const TeamTruss &team = read.value();
    TrussDraft draft;
    draft.name = team.name;
    for (std::size_t i = 0; i < team.nodeNames.size(); ++i) {
        draft.nodes.push_back({team.nodeNames[i], team.truss.nodes[i].x, team.truss.nodes[i].y});
    }
    for (const PlaneTruss::Member &member : team.truss.members) {
        draft.members.push_back({member.from, member.to});
    }
    draft.pin = team.truss.pinned;
    draft.roller = team.truss.roller;
    draft.load = team.truss.loads.at(0).node;
    draft.strand = {team.strand.capacity, team.strand.modulus, team.strand.radius};
    return draft;
}

std::optional<TrussDraft> modelDraft(int modelNumber)
{
    const ModelEntry *model = modelNumbered(modelNumber);
    if (!model) {
        return std::nullopt;
    }
    const std::string text = trussFileOf(*model);
    const Checked<TrussDraft> draft = readDraft(text, "");
    if (!draft.accepted()) {
        return std::nullopt;
    }
    return draft.value();
}

std::optional<QString> writeDraftSheet(const QString &path, const TrussDraft &draft, double force, long long,
                                       const NumberSettings &settings)
{
    const DraftAnalysis analysis = analyseDraft(draft, force);
    if (!analysis.sizing) {
        return analysis.refusal;
    }
    TeamAnalysis team;
    for (std::size_t i = 0; i < analysis.sizing->members.size(); ++i) {
        const MemberSizing &m = analysis.sizing->members[i];
        team.members.push_back({memberName(draft, static_cast<int>(i)), m.length, m.force, m.strands});
    }
    team.strandTotal = analysis.sizing->strandTotal;
    team.failureLoad = analysis.sizing->failureLoad;
    team.failingMember =
        analysis.sizing->failingMember < 0 ? 0 : static_cast<std::size_t>(analysis.sizing->failingMember);
    return report::exportBuildSheet(path, buildSheetOf(teamTrussOf(draft), team,
                                                       formatGeneral(force, settings.decimalSeparator),
                                                       settings.decimalSeparator));
}

namespace {

// The command line's count of the loads FROM + i × STEP that do not pass TO, allowing TO
// a few ulps for the rounding of the product.
long sweepLoadCount(double from, double to, double step)
{
    const double limit = to + 4 * (std::nextafter(std::fabs(to), INFINITY) - std::fabs(to));
    auto count = static_cast<long>(std::floor((to - from) / step)) + 1;
    while (count > 1 && from + static_cast<double>(count - 1) * step > limit) {
        --count;
    }
    while (from + static_cast<double>(count) * step <= limit) {
        ++count;
    }
    return count;
}

constexpr long maximumSweepLoads = 100000;

} // namespace

std::optional<QString> writeDraftPlot(const QString &path, const TrussDraft &draft, double to, double step,
                                      long long fixedWeights, const NumberSettings &settings)
{
    const double steps = to / step;
    if (!(step > 0) || to < 0 || !std::isfinite(steps) || steps >= maximumSweepLoads) {
        return TrussAdapter::tr("The load range must go upwards from 0 in fewer than 100000 steps.");
    }
    std::vector<report::SweepPoint> points;
    const long count = sweepLoadCount(0, to, step);
    for (long i = 0; i < count; ++i) {
        const double load = static_cast<double>(i) * step;
        const Checked<double> read = readForce(formatGeneral(load, settings.decimalSeparator), settings);
        if (!read.accepted()) {
            return refusalText(read.rejection());
        }
        const DraftAnalysis analysis = analyseDraft(draft, read.value());
        if (!analysis.sizing) {
            return analysis.refusal;
        }
        const auto strands = static_cast<double>(analysis.sizing->strandTotal);
        const double weight = strands + static_cast<double>(fixedWeights);
        points.push_back({load, strands, weight, strands, weight});
    }
    return report::exportSweepPlot(path, points);
}

} // namespace trelicas::editor
