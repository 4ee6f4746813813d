/*
 * Runs a second program that holds an unsaved truss, kills it once it reports its recovery copy
 * written, and then plays the next start in this process. The copy is found by scanning the
 * folder, checked against what the child drew, and handed to a new window, which must show the
 * same work as unsaved and replace the old copy with its own.
 */
#include "editor/editorwindow.h"
#include "editor/recoverycopy.h"
#include "editor/trussdocument.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace trelicas::editor {
namespace {

TEST(RecoveryAfterAKill, anEditorKilledMidEditLeavesItsWorkAndTheNextStartRecoversIt)
{
    QTemporaryDir folder;
    QProcess child;
    child.start(QStringLiteral(RECOVERY_CHILD), {folder.path()});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray output;
    // The word may arrive in pieces, so the output is gathered until it holds the whole of it. The
    // wait gives up after 20 s of silence or when the child ends.
    while (!output.contains("written") && child.waitForReadyRead(20000)) {
        output += child.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("written")) << child.readAllStandardError().toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
#ifndef _WIN32
    // Killed, not ended: SIGKILL, which no handler sees.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
#endif

    const std::vector<RecoveredTruss> left = abandonedCopies(folder.path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].forceText, QStringLiteral("12,5"));
    EXPECT_EQ(left[0].draft.nodes.size(), 4u);
    EXPECT_EQ(left[0].draft.members.size(), 5u);
    EXPECT_EQ(left[0].draft.nodes[3].at.y, 20);

    EditorWindow next(NumberSettings{",", "."});
    next.setRecoveryFolder(folder.path());
    next.startFromRecovery(left[0]);
    EXPECT_EQ(next.document()->draft(), left[0].draft);
    EXPECT_EQ(next.forceEdit()->text(), QStringLiteral("12,5"));
    EXPECT_TRUE(next.hasUnsavedChanges());
    EXPECT_TRUE(next.windowTitle().contains(QStringLiteral("Untitled truss")));
    // Taken over: the new editor's copy replaces the old, which no later start offers again.
    EXPECT_FALSE(QFile::exists(left[0].copyFile));
    EXPECT_TRUE(QFile::exists(next.recoveryCopyFile()));
    // The new window's copy is in the folder, yet is not listed: a copy whose editor still runs is
    // not abandoned.
    EXPECT_TRUE(abandonedCopies(folder.path()).empty());
    EXPECT_TRUE(next.totalsText().contains(QStringLiteral("Strands: ")));
    next.document()->undoStack()->setClean();
}

} // namespace
} // namespace trelicas::editor
