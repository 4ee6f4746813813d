// The truss editor as a module of its own, which the main window loads the first time it
// opens it: the one function the window looks up.
#include "editorentry.h"

#include "platform/translations.h"

#include <QCoreApplication>

extern "C" Q_DECL_EXPORT const trelicas::editor::EditorEntry *trelicasEditorEntry()
{
    // The editor's own texts came with it; the window's were installed at its start.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        trelicas::installRoomTranslations(*app, QStringLiteral("editor"));
    }
    return &trelicas::editor::linkedEditor();
}
