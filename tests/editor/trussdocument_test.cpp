/*
 * Tests the functions that name a draft's nodes and remove its parts, then the document that keeps
 * drafts on an undo stack. The document tests start from the same triangle and hand over a changed
 * draft or a list of positions. Undo must then give back a draft equal to a freshly built
 * triangle, which shows that nothing else was altered on the way.
 */
#include "editor/trussadapter.h"
#include "editor/trussdocument.h"
#include "editor/trussdraft.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace trelicas::editor {
namespace {

TrussDraft triangle()
{
    TrussDraft draft = emptyDraft();
    draft.nodes = {{"A", {0, 0}}, {"B", {10, 0}}, {"C", {5, 5}}};
    draft.members = {{0, 1}, {1, 2}, {2, 0}};
    draft.pin = 0;
    draft.roller = 1;
    draft.load = 2;
    return draft;
}

TEST(TrussDraft, freeNodeNamesRunLikeSpreadsheetColumns)
{
    TrussDraft draft;
    EXPECT_EQ(freeNodeName(draft), "A");
    for (int i = 0; i < 26; ++i) {
        draft.nodes.push_back({freeNodeName(draft), {0, 0}});
    }
    EXPECT_EQ(draft.nodes.back().name, "Z");
    EXPECT_EQ(freeNodeName(draft), "AA");
    // Freeing B in the middle makes it the next name, ahead of AA: a gap is filled before the
    // names run on.
    draft.nodes[1].name = "renamed";
    EXPECT_EQ(freeNodeName(draft), "B");
}

TEST(TrussDraft, deletingANodeTakesItsMembersAndMovesTheSupportsAlong)
{
    const TrussDraft draft = triangle();
    const TrussDraft rest = withoutParts(draft, {0}, {});
    ASSERT_EQ(rest.nodes.size(), 2u);
    EXPECT_EQ(rest.nodes[0].name, "B");
    ASSERT_EQ(rest.members.size(), 1u);
    EXPECT_EQ(memberNameOf(rest, 0), "B\u2013C");
    // Indices shift with the removal: the pin sat on the deleted node 0 and becomes -1, while the
    // roller goes from 1 to 0 and the load from 2 to 1.
    EXPECT_EQ(rest.pin, -1);
    EXPECT_EQ(rest.roller, 0);
    EXPECT_EQ(rest.load, 1);

    const TrussDraft withoutMember = withoutParts(draft, {}, {1});
    EXPECT_EQ(withoutMember.nodes, draft.nodes);
    EXPECT_EQ(withoutMember.members, (std::vector<PlaneTruss::Member>{{0, 1}, {2, 0}}));
}

TEST(TrussDocument, aDragIsOneStepAndUndoRestoresTheDraftBeforeIt)
{
    TrussDocument document(triangle());
    // Changes applied under one drag number merge into a single step, here the five heights from 6
    // to 10.
    const int drag = document.newDrag();
    for (int i = 1; i <= 5; ++i) {
        TrussDraft next = document.draft();
        next.nodes[2].at.y = 5 + i;
        document.apply(QStringLiteral("move"), next, drag);
    }
    EXPECT_EQ(document.undoStack()->count(), 1);
    EXPECT_EQ(document.draft().nodes[2].at.y, 10);
    document.undoStack()->undo();
    EXPECT_EQ(document.draft(), triangle());

    // Two drags in a row stay two steps.
    document.undoStack()->redo();
    TrussDraft next = document.draft();
    next.nodes[2].at.x = 6;
    document.apply(QStringLiteral("move"), next, document.newDrag());
    EXPECT_EQ(document.undoStack()->count(), 2);
}

TEST(TrussDocument, aWholeLayoutIsOneUndoableStep)
{
    TrussDocument document(triangle());
    document.applyLayout(QStringLiteral("shape"), {{1, 0}, {11, 0}, {6, 8}});
    EXPECT_EQ(document.undoStack()->count(), 1);
    EXPECT_EQ(document.draft().nodes[2].at.x, 6);
    EXPECT_EQ(document.draft().nodes[2].at.y, 8);
    EXPECT_EQ(document.draft().members, triangle().members);
    document.undoStack()->undo();
    EXPECT_EQ(document.draft(), triangle());
}

} // namespace
} // namespace trelicas::editor
