/*
 * Gathers the editor's functions into one table of function pointers, through which a caller opens
 * and settles editors without naming their functions.
 */
#include "editorentry.h"

#include "editorlaunch.h"
#include "editorprompts.h"
#include "helpdialogs.h"

namespace trelicas::editor {

const EditorEntry &linkedEditor()
{
    // The entries are matched to the fields of EditorEntry by position, so their order must follow
    // it. Lambdas without captures convert to plain function pointers.
    static constexpr EditorEntry entry{
        [](const NumberSettings &settings) { openEmptyEditor(settings); },
        [](const NumberSettings &settings, const QString &path, QWidget *parent) {
            openEditorOnFile(settings, path, parent);
        },
        refuseUnnamedFile,
        [](const NumberSettings &settings, const TakenModel &model) { openEditorOnModel(settings, model); },
        settleEditorsBeforeTheProgramEnds,
        [](const NumberSettings &settings, QWidget *parent) { offerRecoveredTrusses(settings, parent); },
        [](QWidget *parent) { showGuide(parent); },
        trussFilesFilter,
    };
    return entry;
}

} // namespace trelicas::editor
