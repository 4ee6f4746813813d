/*
 * Checks the layer between the editor's drafts and the truss library: reading and writing them as
 * truss files, sizing them, wording why one cannot be sized, and saving the plot and the sheet.
 * The sizing is compared with what the library gives for the same file or catalogue model, so that
 * editor and command line agree. Most cases start from one small valid truss, of which each takes
 * a fresh copy and changes what it needs.
 */
#include "editor/trussadapter.h"
#include "truss/designcheck.h"
#include "truss/modelcatalogue.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trelicas::editor {
namespace {

// Four nodes and five members, 2 × 4 − 3: stable and determinate, so that one member more or fewer
// is enough to have it refused. The cases below use the order here: A, B, C, D are 0 to 3, and B–D
// is member 4.
const char readmeTruss[] = R"({
  "name": "Ponte da equipe",
  "nodes": { "A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20] },
  "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
  "pin": "A",
  "roller": "C",
  "load": "B",
  "strand": { "capacity": 4.5, "modulus": 250000, "radius": 0.1 }
})";

TEST(TrussAdapter, aSavedDraftReadsBackAsItWas)
{
    const Checked<TrussDraft> read = readDraft(readmeTruss, "ponte.json");
    ASSERT_TRUE(read.accepted()) << read.message();
    const TrussDraft &draft = read.value();
    EXPECT_EQ(draft.name, "Ponte da equipe");
    EXPECT_EQ(draft.strand, (StrandProperties{4.5, 250000, 0.1}));
    // Drafts are compared, not texts, so the written file may be laid out differently as long as
    // nothing is lost.
    const Checked<TrussDraft> again = readDraft(draftFileText(draft), "again.json");
    ASSERT_TRUE(again.accepted()) << again.message();
    EXPECT_EQ(again.value(), draft);
}

TEST(TrussAdapter, sizesADraftExactlyAsTheCommandLineSizesItsFile)
{
    const TrussDraft draft = readDraft(readmeTruss, "ponte.json").value();
    // A whole load, a small one, a fractional one and one that pulls upwards: each must be sized,
    // with a failure load.
    for (const double force : {10.0, 0.5, 123.25, -3.0}) {
        SCOPED_TRACE(force);
        const DraftAnalysis analysis = analyseDraft(draft, force);
        ASSERT_TRUE(analysis.sizing) << analysis.refusal.toStdString();
        const Checked<TeamTruss> file = readTrussFile(readmeTruss, "ponte.json");
        const Checked<TrussAnalysis> expected = analyseTruss(file.value().truss, force, file.value().truss.strand);
        ASSERT_EQ(analysis.sizing->members.size(), expected.value().members.size());
        for (std::size_t i = 0; i < expected.value().members.size(); ++i) {
            // Exact equality, even for fractions: both sides start from the same text and must do
            // the same arithmetic.
            EXPECT_EQ(analysis.sizing->members[i].length, expected.value().members[i].length);
            EXPECT_EQ(analysis.sizing->members[i].force, expected.value().members[i].force);
            EXPECT_EQ(analysis.sizing->members[i].strands, expected.value().members[i].strands);
        }
        EXPECT_EQ(analysis.sizing->strandTotal, expected.value().strandTotal);
        ASSERT_TRUE(expected.value().failure);
        EXPECT_EQ(analysis.sizing->failureLoad, expected.value().failure->load);
        EXPECT_EQ(analysis.sizing->failingMember, static_cast<int>(expected.value().failure->member));
    }
}

TEST(TrussAdapter, aModelTakenOverGivesTheChecksLengthsForcesAndStrands)
{
    for (const ModelEntry &model : modelCatalogue) {
        SCOPED_TRACE(model.number);
        const std::optional<TrussDraft> draft = modelDraft(model.number);
        ASSERT_TRUE(draft);
        const DraftAnalysis analysis = analyseDraft(*draft, 10);
        ASSERT_TRUE(analysis.sizing) << analysis.refusal.toStdString();
        const DesignCheck check = checkDesign(model, 10).value();
        ASSERT_EQ(analysis.sizing->members.size(), check.members.size());
        for (std::size_t i = 0; i < check.members.size(); ++i) {
            // Lengths and forces may differ in the last digits between the two calculations.
            // Strands are whole numbers and must agree exactly.
            EXPECT_NEAR(analysis.sizing->members[i].length, check.members[i].length, 1e-9);
            EXPECT_NEAR(analysis.sizing->members[i].force, check.members[i].staticsForce, 1e-9);
            EXPECT_EQ(analysis.sizing->members[i].strands, check.members[i].checkStrands);
        }
    }
}

struct RefusalCase
{
    const char *name;
    TrussDraft draft;
    const char *refusal;
};

TrussDraft readme()
{
    return readDraft(readmeTruss, "ponte.json").value();
}

// Applies one edit to a fresh copy of the valid truss and returns it, so no case sees another's
// change.
template<class Change>
TrussDraft changed(Change change)
{
    TrussDraft draft = readme();
    change(draft);
    return draft;
}

TEST(TrussAdapter, saysInWordsWhyADraftCannotBeSized)
{
    const RefusalCase cases[] = {
        {"no nodes", emptyDraft(), "No nodes yet: click an empty place to add one."},
        {"a member short", changed([](TrussDraft &d) { d.members.pop_back(); }),
         "Members missing for the truss to be stable: 1."},
        {"two members short", changed([](TrussDraft &d) { d.members.resize(3); }),
         "Members missing for the truss to be stable: 2."},
        {"a member too many", changed([](TrussDraft &d) {
             // The fifth node allows two more members, 2 × 5 − 3 = 7, and three are added: 8, one
             // too many.
             d.nodes.push_back({"E", {40, 20}});
             d.members.push_back({3, 4});
             d.members.push_back({4, 2});
             d.members.push_back({1, 4});
         }),
         "Members too many, so the truss is statically indeterminate: 1."},
        {"a node on its own", changed([](TrussDraft &d) {
             // Two members are missing as well, 5 where 7 are needed, but the message names the
             // lonely node, which says more than a count.
             d.nodes.push_back({"E", {40, 20}});
         }),
         "Node E is joined to no member."},
        {"no pin", changed([](TrussDraft &d) { d.pin = -1; }), "No pin support yet: right-click a node to choose it."},
        {"no roller", changed([](TrussDraft &d) { d.roller = -1; }),
         "No roller support yet: right-click a node to choose it."},
        {"no load", changed([](TrussDraft &d) { d.load = -1; }),
         "No loaded node yet: right-click a node to choose it."},
        {"zero length", changed([](TrussDraft &d) {
             // D moves onto B, at (27.5, 0), while the member between them stays.
             d.nodes[3] = {"D", {27.5, 0}};
         }),
         "Member B\u2013D has zero length: its nodes stand at the same place."},
        {"a mechanism", changed([](TrussDraft &d) {
             // A–C takes the place of B–D, so the count is still right. B is then held by two
             // members in one straight line and can move across it.
             d.members[4] = {0, 2};
         }),
         "The truss is unstable: some part of it can move without stretching a member."},
        {"both supports at one node", changed([](TrussDraft &d) { d.roller = d.pin; }),
         "The pin and the roller are at the same node."},
        {"past the file's nodes", changed([](TrussDraft &d) {
             // The 497 added nodes are joined to nothing and share one place, yet the size limit
             // is what gets reported.
             d.nodes.resize(501, {"N", {1, 1}});
         }),
         "The truss has 501 nodes; at most 500 can be saved and read."},
        {"past the file's members", changed([](TrussDraft &d) {
             // Filled up with copies of A–B: the limit is reported ahead of the surplus of
             // members.
             d.members.resize(2001, {0, 1});
         }),
         "The truss has 2001 members; at most 2000 can be saved and read."},
        {"a node on one member", changed([](TrussDraft &d) {
             // E hangs from D alone; A–C keeps the count right.
             d.nodes.push_back({"E", {27.5, 40}});
             // D–E and A–C bring the members to 7 for 5 nodes, so counting alone finds nothing
             // wrong.
             d.members.push_back({3, 4});
             d.members.push_back({0, 2});
         }),
         "Node E hangs on one member and can turn about its other end."},
    };
    for (const RefusalCase &row : cases) {
        SCOPED_TRACE(row.name);
        const DraftAnalysis analysis = analyseDraft(row.draft, 10);
        EXPECT_FALSE(analysis.sizing);
        // The whole sentence must match, so rewording a message means changing its case here too.
        EXPECT_EQ(analysis.refusal.toStdString(), row.refusal);
    }
}

TEST(TrussAdapter, notesWhatLooksImplausibleInTheUsersFormat)
{
    // Dividing by 100 turns the 55 cm span into 0.55, which the note shows with the user's comma
    // as 0,55.
    const TrussDraft inMetres = changed([](TrussDraft &d) {
        for (PlaneTruss::Node &node : d.nodes) {
            node.at.x /= 100;
            node.at.y /= 100;
        }
    });
    const DraftAnalysis metres = analyseDraft(inMetres, 10, ",");
    ASSERT_TRUE(metres.sizing) << metres.refusal.toStdString();
    EXPECT_EQ(metres.sizing->notes, std::vector<QString>{QStringLiteral(
                                        "The span is only 0,55 cm: were the coordinates typed in centimetres?")});

    // A–B and B–C are level, so B–D alone carries the load at B and is the member named. The
    // strand count is left out of the comparison.
    const DraftAnalysis heavy = analyseDraft(readme(), 100000, ",");
    ASSERT_TRUE(heavy.sizing);
    ASSERT_FALSE(heavy.sizing->notes.empty());
    EXPECT_TRUE(heavy.sizing->notes.front().startsWith(QStringLiteral("Member B\u2013D needs ")))
        << heavy.sizing->notes.front().toStdString();

    // The unchanged truss under an ordinary load must bring no notes, or the warnings would mean
    // little.
    EXPECT_TRUE(analyseDraft(readme(), 10, ",").sizing->notes.empty());
}

} // namespace
} // namespace trelicas::editor

namespace trelicas::editor {
namespace {

// The editor's messages have room for the reason, for the plot as for the sheet.
TEST(TrussAdapter, aFileNotWrittenSaysWhy)
{
    QTemporaryDir folder;
    // The folder in this path is never created, so the plot cannot be written.
    const QString missing = folder.filePath(QStringLiteral("nada/grafico.png"));
    const NumberSettings settings{",", "."};
    const auto plot = writeDraftPlot(missing, readme(), 20, 1, 150, settings);
    ASSERT_TRUE(plot.has_value());
    EXPECT_TRUE(
        plot->startsWith(QStringLiteral("Could not save the load plot to %1: ").arg(QDir::toNativeSeparators(missing))))
        << plot->toStdString();
    // Longer than the opening words, so a reason follows. Its own wording is not compared.
    EXPECT_GT(plot->size(), QStringLiteral("Could not save the load plot to %1: ").arg(missing).size());
    // The folder itself is given as the file to write, which fails for a known reason that can be
    // compared in full.
    const QString sheetFolder = folder.path();
    const auto sheet = writeDraftSheet(sheetFolder, readme(), 10, 150, settings);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(*sheet, QStringLiteral("Could not save the build sheet to %1: it is a folder")
                          .arg(QDir::toNativeSeparators(sheetFolder)));
}

} // namespace
} // namespace trelicas::editor
