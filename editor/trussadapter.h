#pragma once

// The editor's one way into the analysis and the truss file format: everything of the
// core the editor needs goes through here, so a new analysis changes this file alone.

#include "draftfile.h"
#include "truss/checked.h"
#include "truss/numbersettings.h"
#include "trussdraft.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelicas::editor {

// The published strand: 4.267 kg, E' 279056 kg/cm², radius 0.09 cm.
DraftStrand publishedStrand();
// No nodes yet, the published strand.
TrussDraft emptyDraft();

struct MemberSizing
{
    double length = 0;     // cm
    double force = 0;      // kg, tension positive
    long long strands = 0; // by the published rule with the draft's strand
};

struct DraftSizing
{
    std::vector<MemberSizing> members; // in the draft's member order
    long long strandTotal = 0;
    // The load the truss built with these strands fails at, and the member that fails
    // first; none when no member carries a force.
    std::optional<double> failureLoad;
    int failingMember = -1;
    // What looks implausible (a span of 1 cm, a member of 5,000 strands), in words: notes
    // for a student who typed metres or grams, never refusals.
    std::vector<QString> notes;
};

// Either the sizing, or why the draft cannot be sized yet, in words for the window.
struct DraftAnalysis
{
    std::optional<DraftSizing> sizing;
    QString refusal;
};

// The draft under `force` kg downwards at its load node, sized exactly as
// `trelicas-calc --truss` sizes its file; the notes' numbers with `decimalSeparator`.
DraftAnalysis analyseDraft(const TrussDraft &draft, double force, const std::string &decimalSeparator = ".");

// A truss file's text read by the command line's own reader; its refusal names
// `fileName`, with line and column for bad JSON.
Checked<TrussDraft> readDraft(std::string_view text, std::string_view fileName);
inline constexpr std::size_t maximumFileBytes = std::size_t{1024} * 1024;

// Model N of the catalogue as a team truss: the geometry --export-truss writes.
std::optional<TrussDraft> modelDraft(int modelNumber);

// Writes the build sheet of the draft under `force` kg, as `trelicas-calc --truss --sheet`
// writes it: nothing on success, else why not (the analysis's refusal or the writer's).
std::optional<QString> writeDraftSheet(const QString &path, const TrussDraft &draft, double force,
                                       long long fixedWeights, const NumberSettings &settings);

// Writes the plot of the draft's strand total and total weight (strands plus
// `fixedWeights` g) for the loads 0 + i × STEP up to TO, each written and read back as the
// command line's --sweep does: what `--truss FILE --sweep 0:TO:STEP --plot PATH` draws.
std::optional<QString> writeDraftPlot(const QString &path, const TrussDraft &draft, double to, double step,
                                      long long fixedWeights, const NumberSettings &settings);

// What the shape search is asked: the load (kg) and safety the strands are sized for,
// how far each node may move (cm each way; half the truss's height when none) and
// whether a left-right symmetric start stays symmetric.
struct ShapeSearchSettings
{
    double force = 10;
    double safety = 1;
    std::optional<double> moveLimit;
    bool keepSymmetry = true;
};

// A truss's whole strand counts as the search compares them.
struct ShapeSummary
{
    long long strands = 0;
    double spaghetti = 0; // Σ strands × length, cm
    std::optional<double> failureLoad;
    QString failingMember; // "A–D"
};

struct ShapeSearchResult
{
    std::vector<DraftNode> nodes; // the draft's nodes, in its order, at their new places
    ShapeSummary before;
    ShapeSummary after;
    double moveLimit = 0;   // cm, as used
    bool symmetric = false; // the symmetry was kept
    bool stopped = false;   // `stop` ended it; the best shape so far
};

// Either the search's result, or why the draft cannot be searched, in words for the dialog.
struct ShapeSearchOutcome
{
    std::optional<ShapeSearchResult> result;
    QString refusal;
};

// Moves the draft's free nodes to save spaghetti, as `trelicas-calc --truss --optimize`
// does with the same options. `stop` is polled between trial shapes; true ends the
// search with the best shape so far. Runs on any thread.
ShapeSearchOutcome searchShape(const TrussDraft &draft, const ShapeSearchSettings &settings,
                               const std::function<bool()> &stop);

} // namespace trelicas::editor
