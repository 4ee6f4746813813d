#include "editormodule.h"

#include "platform/modulefiles.h"
#include "platform/programname.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMessageBox>

namespace trelicas {

namespace {

struct LoadedModule
{
    const editor::EditorEntry *entry = nullptr;
    QString failure; // why it was not loaded, the last file tried's reason
};

using EntryFunction = const editor::EditorEntry *(*)();

LoadedModule loadModule()
{
    LoadedModule loaded;
    for (const QString &file : moduleFiles(QStringLiteral("trelicas-editor"))) {
        // Kept loaded to the end: its windows and their code live as long as the program.
        QLibrary library(file);
        if (!library.load()) {
            loaded.failure = library.errorString();
            continue;
        }
        if (const auto entry = reinterpret_cast<EntryFunction>(library.resolve(TRELICAS_EDITOR_ENTRY))) {
            loaded.entry = entry();
            return loaded;
        }
        loaded.failure = library.errorString();
    }
    return loaded;
}

// The one module of the process, as the system keeps it: loaded once, on the first ask.
LoadedModule &module(bool load)
{
    static bool tried = false;
    static LoadedModule loaded;
    if (load && !tried) {
        tried = true;
        loaded = loadModule();
    }
    return loaded;
}

} // namespace

const editor::EditorEntry *loadEditor(QWidget *parent)
{
    const LoadedModule &loaded = module(true);
    if (!loaded.entry) {
        QMessageBox::warning(
            parent, programDisplayName(),
            QCoreApplication::translate("trelicas::EditorModule", "The truss editor cannot be started: %1")
                .arg(QDir::toNativeSeparators(loaded.failure)));
    }
    return loaded.entry;
}

const editor::EditorEntry *loadedEditor()
{
    return module(false).entry;
}

} // namespace trelicas
