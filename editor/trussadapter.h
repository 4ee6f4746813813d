#pragma once

// The editor's one way into the analysis and the truss file format: everything of the
// core the editor needs goes through here, so a new analysis changes this file alone.

#include "draftfile.h"
#include "truss/checked.h"
#include "truss/numbersettings.h"
#include "truss/shapeoptimizer.h"
#include "trussdraft.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelicas::editor {

// The published strand: 4.267 kg, E' 279056 kg/cm², radius 0.09 cm.
StrandProperties publishedStrand();
// No nodes yet, the published strand.
TrussDraft emptyDraft();

struct MemberSizing
{
    double length = 0;      // cm
    double force = 0;       // kg, tension positive
    long long strands = 0;  // by the published rule with the draft's strand
    double utilisation = 0; // |force| over what its strands carry: 1 at failure
};

// What the draft is sized and weighed for besides its own truss: the safety factor, the
// fixed weights (g) and the stock (a whole stick's length in cm and mass in g, the glue at
// each joint in g).
struct DraftLoading
{
    double safety = 1;
    std::int32_t bar = 100; // g
    std::int32_t pvc = 50;  // g
    long long fixedWeights() const { return static_cast<long long>(bar) + pvc; }
    double strandLength = 25;
    double strandMass = 1;
    double gluePerJoint = 0;
};

struct DraftSizing
{
    std::vector<MemberSizing> members; // in the draft's member order
    long long strandTotal = 0;
    // The load the truss built with these strands fails at, and the member that fails
    // first; none when no member carries a force.
    std::optional<double> failureLoad;
    int failingMember = -1;
    std::vector<int> failingMembers; // every member that fails at it, failingMember first
    // The spaghetti by length cut from whole sticks, the glue, and the total with the fixed
    // weights; the failure load over the total, both in kg.
    double spaghettiLength = 0; // cm
    double spaghettiWeight = 0; // g
    double glueWeight = 0;      // g
    double totalWeight = 0;     // g
    std::optional<double> efficiency;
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
DraftAnalysis analyseDraft(const TrussDraft &draft, double force, const std::string &decimalSeparator = ".",
                           const DraftLoading &loading = {});

// The sticks and the glue the loading weighs a bridge by.
StrandStock stockOf(const DraftLoading &loading);

// Refuses what no bridge is cut from: a stick length or mass not above zero, glue below
// zero; in words for the panel.
std::optional<QString> loadingRefusal(const DraftLoading &loading);

// Designs side by side: the open draft under `force` kg and `loading`, then each file
// under what it keeps of its design and the open draft's force and loading for the rest;
// the rows as the command line's --compare prints them (a header of names, then a row a
// figure), or the first refusal in words, naming its file.
struct ComparedFile
{
    std::string name; // as shown in a refusal
    QByteArray text;
};
struct ComparisonOutcome
{
    std::vector<std::vector<QString>> rows;
    QString refusal;
};
ComparisonOutcome compareDrafts(const TrussDraft &draft, double force, const DraftLoading &loading,
                                const std::vector<ComparedFile> &files, const std::string &decimalSeparator);

// Every member's length in cm, in the draft's member order, as the analysis measures it:
// geometry alone, so known before the truss can be sized.
std::vector<double> memberLengths(const TrussDraft &draft);

// A truss file's text read by the command line's own reader; its refusal names
// `fileName`, with line and column for bad JSON.
Checked<TrussDraft> readDraft(std::string_view text, std::string_view fileName);
// The same with what the file keeps of its design.
struct DraftFile
{
    TrussDraft draft;
    DraftDesign design;
};
Checked<DraftFile> readDraftFile(std::string_view text, std::string_view fileName);
inline constexpr std::size_t maximumFileBytes = std::size_t{1024} * 1024;

// Model N of the catalogue as a team truss: the geometry --export-truss writes.
std::optional<TrussDraft> modelDraft(int modelNumber);

// Writes the build sheet of the draft under `force` kg, as `trelicas-calc --truss --sheet`
// writes it: nothing on success, else why not (the analysis's refusal or the writer's).
std::optional<QString> writeDraftSheet(const QString &path, const TrussDraft &draft, double force,
                                       long long fixedWeights, const NumberSettings &settings,
                                       const DraftLoading &loading = {});

// Writes the full-size template of the draft under `force` kg on A4 tiles, as
// `trelicas-calc --truss --template` writes it: nothing on success, else why not.
std::optional<QString> writeDraftTemplate(const QString &path, const TrussDraft &draft, double force,
                                          long long fixedWeights, const NumberSettings &settings,
                                          const DraftLoading &loading = {});

// Writes the plot of the draft's strand total and total weight (by length, as `loading`'s
// sticks and glue weigh it, plus `fixedWeights` g) for the loads 0 + i × STEP up to TO,
// the strands sized for each load times `loading`'s safety factor, each load written and
// read back as the command line's --sweep does: what `--truss FILE --sweep 0:TO:STEP
// --plot PATH` draws for a file that keeps that design.
std::optional<QString> writeDraftPlot(const QString &path, const TrussDraft &draft, double to, double step,
                                      long long fixedWeights, const NumberSettings &settings,
                                      const DraftLoading &loading = {});

// What the shape search is asked: the load (kg) and safety the strands are sized for,
// how far each node may move (cm each way; half the truss's height when none) and
// whether a left-right symmetric start stays symmetric.
struct ShapeSearchSettings
{
    double force = 10; // for the least spaghetti; the greatest load within a weight finds its own
    double safety = 1;
    std::optional<double> moveLimit;
    bool keepSymmetry = true;
    // The greatest load within this total weight (g) instead of the least spaghetti, the
    // start sized for the most it holds itself within it.
    std::optional<double> maxWeight;
    double fixedWeights = 0; // g, the bar and the PVC
    StrandStock stock;       // what the spaghetti and the glue weigh
};

// A truss's whole strand counts as the search compares them.
struct ShapeSummary
{
    long long strands = 0;
    double spaghetti = 0;  // Σ strands × length, cm
    double load = 0;       // kg the strands are sized to hold (times the safety)
    double weight = 0;     // g: spaghetti, glue, bar and PVC
    double efficiency = 0; // the load over the weight
    std::optional<double> failureLoad;
    QString failingMember; // "A–D"
};

struct ShapeSearchResult
{
    std::vector<PlaneTruss::Node> nodes; // the draft's nodes, in its order, at their new places
    ShapeSummary before;
    ShapeSummary after;
    double moveLimit = 0;      // cm, as used
    bool symmetric = false;    // the symmetry was kept
    bool stopped = false;      // `stop` ended it; the best shape so far
    bool localMinimum = false; // no single 0.01 cm move of one coordinate improves it
    bool strongest = false;    // the greatest load within the maximum weight was searched for
    ShapeSaving saving;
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
