// The module the main window loads: it exports its one entry, whose every door is there.
#include "editor/editorentry.h"

#include <QLibrary>

#include <gtest/gtest.h>

namespace trelicas::editor {
namespace {

TEST(EditorModule, exportsItsDoorsUnderTheNameTheWindowLooksUp)
{
    QLibrary module(QStringLiteral(TRELICAS_EDITOR_MODULE));
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    using EntryFunction = const EditorEntry *(*)();
    const auto entry = reinterpret_cast<EntryFunction>(module.resolve(TRELICAS_EDITOR_ENTRY));
    ASSERT_NE(entry, nullptr) << module.errorString().toStdString();
    const EditorEntry *doors = entry();
    ASSERT_NE(doors, nullptr);
    EXPECT_NE(doors->openEmpty, nullptr);
    EXPECT_NE(doors->openOnFile, nullptr);
    EXPECT_NE(doors->refuseUnnamedFile, nullptr);
    EXPECT_NE(doors->openOnModel, nullptr);
    EXPECT_NE(doors->settleBeforeTheProgramEnds, nullptr);
    EXPECT_NE(doors->offerRecovered, nullptr);
    EXPECT_NE(doors->showGuide, nullptr);
    ASSERT_NE(doors->trussFilesFilter, nullptr);
    // A door that answers: the open dialog's filter, from the module's own copy of the editor.
    EXPECT_TRUE(doors->trussFilesFilter().contains(QStringLiteral("*.trelica.json")))
        << doors->trussFilesFilter().toStdString();
}

} // namespace
} // namespace trelicas::editor
