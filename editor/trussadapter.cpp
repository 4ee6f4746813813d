/*
 * Turns an editor draft into calls on the truss analysis, the report writers and the shape search,
 * and turns their answers back into plain values or a sentence for the window. Work that needs a
 * solvable truss asks structuralRefusal first and the statics second, and a refusal at either
 * stage ends the call before a file is written. The functions keep no state between calls: draft,
 * loading and number settings come in as arguments. Build sheet and template share one path
 * through draftSheet, while the plot solves the statics once and sizes the strands again for each
 * load.
 */
#include "trussadapter.h"

#include "platform/translations.h"
#include "report/buildsheetexport.h"
#include "report/sweepplot.h"
#include "report/templateexport.h"
#include "truss/bridgeweight.h"
#include "truss/buildsheet.h"
#include "truss/designcomparison.h"
#include "truss/length.h"
#include "truss/modelcatalogue.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/plausibilitynote.h"
#include "truss/shapeoptimizer.h"
#include "truss/strandrule.h"
#include "truss/strongestshape.h"
#include "truss/sweep.h"
#include "truss/template.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"
#include "truss/trussvalidity.h"

#include <QCoreApplication>
#include <QDir>

#include <variant>

namespace trelicas::editor {

// The adapter's texts, under one translation context.
class TrussAdapter
{
    // Gives the class a static tr() without making it a QObject. The name here is the context that
    // translations are looked up under, so changing it detaches the texts already translated.
    Q_DECLARE_TR_FUNCTIONS(trelicas::editor::TrussAdapter)
};

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// The analysis's own refusal as a sentence of the panel.
QString sentenceOf(const Rejection &rejection)
{
    QString text = refusalText(rejection);
    // An empty text has no first character to raise, and indexing it would be out of range.
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    // The full stop is added only when missing: "too long" becomes "Too long." and "Too long."
    // stays as it is. Even an empty text comes out as ".", so a refusal made here passes the
    // callers' isEmpty() tests as a refusal.
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

// Why the draft cannot be analysed yet, before statics is asked: in the order a student
// meets them while drawing.
QString structuralRefusal(const TrussDraft &draft)
{
    // With no nodes the later messages about members and supports would mean little to the
    // student, so this one comes first.
    if (draft.nodes.empty()) {
        return TrussAdapter::tr("No nodes yet: click an empty place to add one.");
    }
    const PlaneTruss &truss = draft;
    // Asked once, but its answer is tested at several places below, between this function's own
    // checks. The order decides what the student reads: a triangle with a separate fourth node D
    // is told that D is joined to no member, not how many members are missing.
    const std::optional<TrussFault> fault = trussFault(truss);
    if (fault && fault->kind == TrussFault::Kind::tooManyNodes) {
        // The count goes through tr() as an int because %n also picks the plural form; the limit
        // is an ordinary %1 filled in afterwards.
        return TrussAdapter::tr("The truss has %n nodes; at most %1 can be saved and read.", nullptr,
                                static_cast<int>(fault->count))
            .arg(static_cast<qulonglong>(fault->limit));
    }
    if (fault && fault->kind == TrussFault::Kind::tooManyMembers) {
        return TrussAdapter::tr("The truss has %n members; at most %1 can be saved and read.", nullptr,
                                static_cast<int>(fault->count))
            .arg(static_cast<qulonglong>(fault->limit));
    }
    // Counts the member ends at each node, for the check just below and for the hanging-node check
    // at the end. The ends are used as indices without a bounds check, so each member must name
    // existing nodes by the time this runs.
    std::vector<int> membersAt(draft.nodes.size(), 0);
    for (const PlaneTruss::Member &m : draft.members) {
        ++membersAt[static_cast<std::size_t>(m.from)];
        ++membersAt[static_cast<std::size_t>(m.to)];
    }
    for (std::size_t i = 0; i < draft.nodes.size(); ++i) {
        // A single node is let through here, since it has nothing to be joined to yet; it goes on
        // to the checks that follow.
        if (membersAt[i] == 0 && draft.nodes.size() > 1) {
            return TrussAdapter::tr("Node %1 is joined to no member.").arg(fromUtf8(draft.nodes[i].name));
        }
    }
    if (fault && fault->kind == TrussFault::Kind::membersMissing) {
        // The fault carries what the truss has and what it needs: with a limit of 9 and a count of
        // 7 the message says 2. The next case subtracts the other way round, so both numbers come
        // out positive.
        return TrussAdapter::tr("Members missing for the truss to be stable: %n.", nullptr,
                                static_cast<int>(fault->limit - fault->count));
    }
    if (fault && fault->kind == TrussFault::Kind::membersTooMany) {
        return TrussAdapter::tr("Members too many, so the truss is statically indeterminate: %n.", nullptr,
                                static_cast<int>(fault->count - fault->limit));
    }
    if (fault && fault->kind == TrussFault::Kind::zeroLength) {
        return TrussAdapter::tr("Member %1 has zero length: its nodes stand at the same place.")
            .arg(fromUtf8(memberNameOf(truss, fault->member)));
    }
    // A negative index means that nothing has been chosen. Pin, roller and load are asked for one
    // at a time, so the student gets one thing to do next.
    if (draft.pin < 0) {
        return TrussAdapter::tr("No pin support yet: right-click a node to choose it.");
    }
    if (draft.roller < 0) {
        return TrussAdapter::tr("No roller support yet: right-click a node to choose it.");
    }
    if (draft.load < 0) {
        return TrussAdapter::tr("No loaded node yet: right-click a node to choose it.");
    }
    // Both indices are known to be chosen by now, so equal values mean one shared node and not two
    // missing supports.
    if (draft.pin == draft.roller) {
        return TrussAdapter::tr("The pin and the roller are at the same node.");
    }
    // A free node on one member turns about its other end: a mechanism statics can only
    // call unstable, though the node at fault is plain to name.
    for (std::size_t i = 0; i < draft.nodes.size(); ++i) {
        // The pin and the roller are excepted because a support holds the node itself. A loaded
        // node is not: a load does not stop it from turning.
        if (membersAt[i] == 1 && static_cast<int>(i) != draft.pin && static_cast<int>(i) != draft.roller) {
            return TrussAdapter::tr("Node %1 hangs on one member and can turn about its other end.")
                .arg(fromUtf8(draft.nodes[i].name));
        }
    }
    // The empty string is the answer for "nothing to refuse"; callers test it with isEmpty().
    return {};
}

} // namespace

StrandProperties publishedStrand()
{
    // The qualified name is needed: inside this namespace the plain one is this function.
    return trelicas::publishedStrand;
}

TrussDraft emptyDraft()
{
    TrussDraft draft;
    draft.strand = publishedStrand();
    return draft;
}

namespace {

// Solves the statics first and sizes the members for `force` second, so a truss without a solution
// is refused before strands are counted. Callers run structuralRefusal beforehand, which gives the
// plainer messages.
Checked<TrussAnalysis> analysed(const TrussDraft &draft, double force, double safety = 1)
{
    const PlaneTruss &truss = draft;
    const Checked<UnitStatics> unit = solveUnitStatics(truss);
    if (!unit.accepted()) {
        return unit.rejection();
    }
    return analyseTruss(truss, unit.value(), force, draft.strand, {safety, {}});
}

} // namespace

StrandStock stockOf(const DraftLoading &loading)
{
    // Filled by position: length, mass, glue. All three are plain doubles, so swapping two would
    // still compile and quietly change the weights.
    return {loading.strandLength, loading.strandMass, loading.gluePerJoint};
}

std::optional<QString> loadingRefusal(const DraftLoading &loading)
{
    if (const std::optional<Rejection> refused = strandStockRefusal(stockOf(loading))) {
        return sentenceOf(*refused);
    }
    return std::nullopt;
}

// Gives either a sizing or a refusal: each early return sets the refusal alone, and the sizing is
// put into the result only once it is complete.
DraftAnalysis analyseDraft(const TrussDraft &draft, double force, const std::string &decimalSeparator,
                           const DraftLoading &loading)
{
    DraftAnalysis result;
    result.refusal = structuralRefusal(draft);
    if (!result.refusal.isEmpty()) {
        return result;
    }
    const Checked<TrussAnalysis> analysis = analysed(draft, force, loading.safety);
    if (!analysis.accepted()) {
        result.refusal = sentenceOf(analysis.rejection());
        return result;
    }
    DraftSizing sizing;
    sizing.members.reserve(analysis.value().members.size());
    const StrandProperties strand = draft.strand;
    for (const MemberAnalysis &member : analysis.value().members) {
        // Filled by position in the order of MemberSizing's fields. The utilisation is worked out
        // with the draft's own strand, the one the analysis sized the members with.
        sizing.members.push_back({member.length, member.force, member.strands,
                                  memberUtilisation(member.force, member.strands, member.length, strand)});
    }
    sizing.strandTotal = analysis.value().strandTotal;
    // Without a failure load the failing member stays at -1 and the list stays empty, so readers
    // must check failureLoad before using the index.
    if (const std::optional<FailureLoad> &failure = analysis.value().failure) {
        sizing.failureLoad = failure->load;
        sizing.failingMember = static_cast<int>(failure->member);
        for (const std::size_t member : failure->members) {
            sizing.failingMembers.push_back(static_cast<int>(member));
        }
    }
    const PlaneTruss &truss = draft;
    // Here the fixed weights come from the loading itself: with its defaults, 100 g of bar and 50
    // g of PVC make 150 g.
    const BridgeFigures figures =
        bridgeFiguresOf(truss, analysis.value(), static_cast<std::int64_t>(loading.fixedWeights()), stockOf(loading));
    sizing.spaghettiLength = figures.weight.spaghettiLength;
    sizing.spaghettiWeight = figures.weight.spaghettiWeight;
    sizing.glueWeight = figures.weight.glueWeight;
    sizing.totalWeight = figures.weight.totalWeight;
    sizing.efficiency = figures.efficiency;
    for (const PlausibilityNote &note : analysis.value().notes) {
        sizing.notes.push_back(fromUtf8(plausibilityNoteText(truss, note, {decimalSeparator, ""}, translatedText)));
    }
    result.sizing = std::move(sizing);
    return result;
}

std::vector<double> memberLengths(const TrussDraft &draft)
{
    std::vector<double> lengths;
    lengths.reserve(draft.members.size());
    for (const PlaneTruss::Member &member : draft.members) {
        // at() throws on an index outside the nodes instead of reading past them. No structural
        // check runs before this, so it also serves drafts that cannot be sized yet.
        lengths.push_back(lengthBetween(draft.nodes.at(static_cast<std::size_t>(member.from)).at,
                                        draft.nodes.at(static_cast<std::size_t>(member.to)).at));
    }
    return lengths;
}

// Reads by way of readDraftFile and drops the design, for callers that want the geometry alone.
Checked<TrussDraft> readDraft(std::string_view text, std::string_view fileName)
{
    const Checked<DraftFile> read = readDraftFile(text, fileName);
    if (!read.accepted()) {
        return read.rejection();
    }
    return read.value().draft;
}

Checked<DraftFile> readDraftFile(std::string_view text, std::string_view fileName)
{
    const Checked<TeamTruss> read = readTrussFile(text, fileName);
    if (!read.accepted()) {
        return read.rejection();
    }
    return DraftFile{TrussDraft(read.value().truss), read.value().design};
}

// Summarises the open draft and then each file, and builds the table only when all of them
// succeeded, so the outcome holds rows or a refusal but not both.
ComparisonOutcome compareDrafts(const TrussDraft &draft, double force, const DraftLoading &loading,
                                const std::vector<ComparedFile> &files, const std::string &decimalSeparator)
{
    ComparisonOutcome outcome;
    if (const QString refusal = structuralRefusal(draft); !refusal.isEmpty()) {
        outcome.refusal = refusal;
        return outcome;
    }
    std::vector<DesignSummary> designs;
    // Returns false after putting the reason in outcome.refusal, which tells the caller to stop.
    // The reason is prefixed with the design's name when it has one, as in "bridge.json: ...".
    const auto add = [&](const TeamTruss &truss, const ComparedDesign &design, const std::string &name) {
        const Checked<DesignSummary> summary = summariseDesign(truss, design);
        if (!summary.accepted()) {
            outcome.refusal = name.empty() ? sentenceOf(summary.rejection())
                                           : fromUtf8(name) + QStringLiteral(": ") + sentenceOf(summary.rejection());
            return false;
        }
        designs.push_back(summary.value());
        return true;
    };
    // The open draft's own conditions, which are also the starting point for each file below.
    const ComparedDesign open{force, loading.safety, loading.fixedWeights(), stockOf(loading)};
    if (!add(TeamTruss{draft, {}}, open, "")) {
        return outcome;
    }
    for (const ComparedFile &file : files) {
        // A view of the file's bytes with their explicit length, so nothing is copied and a zero
        // byte does not cut the text short. The ComparedFile must stay alive while it is read.
        const Checked<TeamTruss> read = readTrussFile(
            std::string_view(file.text.constData(), static_cast<std::size_t>(file.text.size())), file.name);
        if (!read.accepted()) {
            // No name is put in front here: the reader was given file.name and names the file
            // itself.
            outcome.refusal = refusalText(read.rejection());
            return outcome;
        }
        const TrussDesign &kept = read.value().design;
        ComparedDesign design = open;
        // What the file keeps wins, and the open draft's value fills each gap separately. A file
        // that keeps only a bar of 80 g, beside a loading with 50 g of PVC, is compared with 130 g
        // of fixed weights.
        design.load = kept.load.value_or(force);
        design.safety = kept.safety.value_or(loading.safety);
        // The bar is widened to 64 bits before the addition, so the sum is not made in 32 bits,
        // where it could overflow.
        design.fixedWeights = std::int64_t{kept.bar.value_or(loading.bar)} + kept.pvc.value_or(loading.pvc);
        design.stock = {kept.strandLength.value_or(loading.strandLength), kept.strandMass.value_or(loading.strandMass),
                        kept.gluePerJoint.value_or(loading.gluePerJoint)};
        if (!add(read.value(), design, file.name)) {
            return outcome;
        }
    }
    for (const std::vector<std::string> &row : comparisonTable(designs, decimalSeparator, translatedText)) {
        std::vector<QString> cells;
        cells.reserve(row.size());
        for (const std::string &cell : row) {
            cells.push_back(fromUtf8(cell));
        }
        outcome.rows.push_back(std::move(cells));
    }
    return outcome;
}

std::optional<TrussDraft> modelDraft(int modelNumber)
{
    const ModelEntry *model = modelNumbered(modelNumber);
    if (!model) {
        return std::nullopt;
    }
    // The model is written out as truss file text and read back by readDraft, so it passes the
    // same reader as a file opened by the user. A number outside the catalogue and a text the
    // reader refuses both give nothing.
    const std::string text = trussFileOf(*model);
    const Checked<TrussDraft> draft = readDraft(text, "");
    if (!draft.accepted()) {
        return std::nullopt;
    }
    return draft.value();
}

namespace {

// The draft's build sheet, or why there is none: the sheet and the template alike.
std::variant<BuildSheet, QString> draftSheet(const TrussDraft &draft, double force, long long fixedWeights,
                                             const NumberSettings &settings, const DraftLoading &loading)
{
    // The QString alternative of the result stands for a refusal and the BuildSheet for success;
    // the writers below tell them apart with get_if.
    if (QString refusal = structuralRefusal(draft); !refusal.isEmpty()) {
        return refusal;
    }
    const Checked<TrussAnalysis> analysis = analysed(draft, force, loading.safety);
    if (!analysis.accepted()) {
        return sentenceOf(analysis.rejection());
    }
    // The fixed weights are the caller's argument, not loading.fixedWeights(). The loading
    // supplies the safety factor, used in the analysis above, and the stock.
    const SheetInputs inputs =
        sheetInputsOf(force, fixedWeights, settings.decimalSeparator, translatedText, draft.strand, stockOf(loading));
    return buildSheetOf(draft, analysis.value(), inputs);
}

} // namespace

std::optional<QString> writeDraftSheet(const QString &path, const TrussDraft &draft, double force,
                                       long long fixedWeights, const NumberSettings &settings,
                                       const DraftLoading &loading)
{
    const std::variant<BuildSheet, QString> sheet = draftSheet(draft, force, fixedWeights, settings, loading);
    // Once get_if has found no refusal the variant holds the sheet, so std::get below cannot
    // throw.
    if (const QString *refusal = std::get_if<QString>(&sheet)) {
        return *refusal;
    }
    if (const auto failure = report::saveBuildSheet(path, std::get<BuildSheet>(sheet))) {
        return report::sheetNotSavedText(path, failure->reason);
    }
    return std::nullopt;
}

std::optional<QString> writeDraftTemplate(const QString &path, const TrussDraft &draft, double force,
                                          long long fixedWeights, const NumberSettings &settings,
                                          const DraftLoading &loading)
{
    const std::variant<BuildSheet, QString> sheet = draftSheet(draft, force, fixedWeights, settings, loading);
    if (const QString *refusal = std::get_if<QString>(&sheet)) {
        return *refusal;
    }
    // The template is drawn from the finished sheet, so a draft refused for the one is refused for
    // the other in the same words. Laying it out on the paper can add a refusal of its own.
    const Checked<TrussTemplate> drawing = templateOf(std::get<BuildSheet>(sheet), TemplatePaper::a4);
    if (!drawing.accepted()) {
        return refusalText(drawing.rejection());
    }
    if (const auto failure = report::saveTemplate(path, drawing.value())) {
        return report::templateNotSavedText(path, failure->reason);
    }
    return std::nullopt;
}

std::optional<QString> writeDraftPlot(const QString &path, const TrussDraft &draft, double to, double step,
                                      long long fixedWeights, const NumberSettings &settings,
                                      const DraftLoading &loading)
{
    if (const QString refusal = structuralRefusal(draft); !refusal.isEmpty()) {
        return refusal;
    }
    // The sweep starts at 0; `to` and `step` are checked here, before the statics are solved.
    const Checked<SweepRange> range = sweepRangeOf(0, to, step, "", settings);
    if (!range.accepted()) {
        return refusalText(range.rejection());
    }
    const PlaneTruss &truss = draft;
    // Solved once for the whole sweep: the geometry stays the same, so each load needs only its
    // own strand totals.
    const Checked<UnitStatics> unit = solveUnitStatics(truss);
    if (!unit.accepted()) {
        return sentenceOf(unit.rejection());
    }
    std::vector<report::SweepPoint> points;
    const StrandProperties strand = draft.strand;
    // Each load written and read back, and drawn once, as --sweep does.
    const std::optional<SweepStop> stop =
        sweepEachLoad(range.value(), settings, [&](const SweepLoad &load) -> std::optional<Rejection> {
            // A refusal returned from here ends the sweep and comes back in `stop`; returning
            // nothing goes on to the next load.
            const Checked<StrandTotals> total = strandTotalsAt(truss, unit.value(), load.force, strand, loading.safety);
            if (!total.accepted()) {
                return total.rejection();
            }
            const auto strands = static_cast<double>(total.value().strands);
            // The spaghetti changes with the load, while the glue is counted by the number of
            // nodes and the fixed weights stay the same along the curve.
            const double weight = bridgeWeightOf(total.value().spaghetti, truss.nodes.size(),
                                                 static_cast<double>(fixedWeights), stockOf(loading))
                                      .totalWeight;
            // The point takes two pairs of strands and weight, and both are given the same figures
            // here.
            points.push_back({load.load, strands, weight, strands, weight});
            return std::nullopt;
        });
    if (stop) {
        return stop->kind == SweepStop::Kind::unreadLoad ? refusalText(stop->rejection) : sentenceOf(stop->rejection);
    }
    // Saved only after the last load, so a sweep that stops early writes no file.
    if (const auto failure = report::saveSweepPlot(path, points, false)) {
        // Both values go into one arg() call: with two calls in a row, a "%2" inside the path
        // would be taken for the second placeholder.
        return TrussAdapter::tr("Could not save the load plot to %1: %2")
            .arg(QDir::toNativeSeparators(path), failure->reason);
    }
    return std::nullopt;
}

namespace {

// Joins two sources: strand counts and failure come from the shape, load, weight and efficiency
// from the bridge figures.
ShapeSummary summaryOf(const WholeShape &shape, const BridgeFigures &strength)
{
    ShapeSummary summary;
    summary.strands = shape.strandTotal;
    summary.spaghetti = shape.spaghetti;
    summary.load = strength.load;
    summary.weight = strength.weight.totalWeight;
    summary.efficiency = strength.loadEfficiency;
    summary.failureLoad = shape.failureLoad;
    // The index is used only with a failure load and inside the list; otherwise the name stays
    // empty.
    if (shape.failureLoad && shape.failingMember < shape.members.size()) {
        summary.failingMember = fromUtf8(shape.members[shape.failingMember].name);
    }
    return summary;
}

} // namespace

ShapeSearchOutcome searchShape(const TrussDraft &draft, const ShapeSearchSettings &settings,
                               const std::function<bool()> &stop)
{
    ShapeSearchOutcome outcome;
    if (const QString refusal = structuralRefusal(draft); !refusal.isEmpty()) {
        outcome.refusal = refusal;
        return outcome;
    }
    ShapeOptions options;
    options.load = settings.force;
    options.safety = settings.safety;
    options.moveLimit = settings.moveLimit;
    options.keepSymmetry = settings.keepSymmetry;
    // Handed on as it is: the search calls it while it runs, so it must stay callable until this
    // function returns.
    options.stopRequested = stop;
    options.maxWeight = settings.maxWeight;
    options.fixedWeights = settings.fixedWeights;
    options.stock = settings.stock;
    const TeamTruss start{draft, {}};
    // The greatest load within a weight is what it finds: it is given none.
    const Checked<ShapeResult> found =
        settings.maxWeight ? optimizeStrongest(start, options) : optimizeShape(start, options);
    if (!found.accepted()) {
        outcome.refusal = sentenceOf(found.rejection());
        return outcome;
    }
    const ShapeResult &shape = found.value();
    ShapeSearchResult result;
    // Starts from the draft's own nodes and replaces only their places, so names and order stay
    // those the draft's member and support indices rely on. A node with no match by name keeps its
    // old place.
    result.nodes = draft.nodes;
    // The search keeps the nodes' order; their names make sure of it.
    for (PlaneTruss::Node &node : result.nodes) {
        for (const PlaneTruss::Node &moved : shape.truss.truss.nodes) {
            if (moved.name == node.name) {
                node.at = moved.at;
                break;
            }
        }
    }
    result.before = summaryOf(shape.before, shape.strengthBefore);
    result.after = summaryOf(shape.after, shape.strengthAfter);
    // True only when the search ended for that reason; any other ending leaves it false.
    result.localMinimum = shape.stop == ShapeStop::localMinimum;
    result.strongest = settings.maxWeight.has_value();
    result.saving = savingOf(shape.before, shape.after);
    result.moveLimit = shape.moveLimit;
    result.symmetric = shape.symmetric;
    result.stopped = shape.stopped;
    outcome.result = std::move(result);
    return outcome;
}

} // namespace trelicas::editor
