#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace trelicas::editor {

enum class UnsavedAnswer { save, discard, cancel };

// Every question the editor asks and every file it hands to the system, as replaceable
// functions: the window asks with dialogs, a test answers at once.
struct EditorPrompts
{
    // A file to open, starting in `directory`; empty when the user cancels.
    std::function<QString(const QString &directory)> askOpenPath;
    // Truss files to compare with the open one, starting in `directory`; none to cancel.
    std::function<QStringList(const QString &directory)> askComparePaths;
    // Where to save, offering `suggested`, with a file dialog's `filter`; empty to cancel.
    std::function<QString(const QString &suggested, const QString &filter)> askSavePath;
    // The truss `name` has unsaved changes: save them, drop them, or stay.
    std::function<UnsavedAnswer(const QString &name)> askUnsaved;
    // The program is ending and the truss `name` has unsaved changes: save them, drop
    // them, or (cancel) keep them in the recovery copy for the next start.
    std::function<UnsavedAnswer(const QString &name)> askUnsavedAtExit;
    // The trusses `names` were left unsaved when the program last ended: open them
    // (save), drop them (discard), or ask again next time (cancel).
    std::function<UnsavedAnswer(const QStringList &names)> askRecover;
    // The truss cannot be sized yet (`reason`); save it all the same?
    std::function<bool(const QString &reason)> askSaveIncomplete;
    // A file could not be read or written: the reader's or the writer's own message.
    std::function<void(const QString &message)> showRefusal;
    // Node `name` at x, y (texts in the user's format): the new texts, or none.
    std::function<std::optional<std::pair<QString, QString>>(const QString &name, const QString &x, const QString &y)>
        askCoordinates;
    // A new name for the node now named `current`, or none.
    std::function<std::optional<QString>(const QString &current)> askName;
    // Opens a written file with the system's viewer; why not, or nothing.
    std::function<std::optional<QString>(const QString &path)> open;
};

// The dialogs, parented to `window`.
EditorPrompts dialogPrompts(QWidget *window);

// The filter of every dialog that opens truss files, the main window's too.
QString trussFilesFilter();

} // namespace trelicas::editor
