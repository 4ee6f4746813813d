/*
 * Creates editor windows, empty or filled from a file, a numbered model or a recovery copy, and
 * settles the open ones before the program ends. The windows come from newWindow, which makes them
 * delete themselves on closing, so a returned pointer is good until then and is not for the caller
 * to delete. Opening functions that can fail return null and leave no window behind.
 */
#include "editorlaunch.h"

#include "editorwindow.h"

#include "editorprompts.h"
#include "platform/recoveryfolder.h"
#include "recoverycopy.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace trelicas::editor {

namespace {

EditorWindow *newWindow(const NumberSettings &settings)
{
    auto *window = new EditorWindow(settings);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

} // namespace

EditorWindow *openEmptyEditor(const NumberSettings &settings)
{
    EditorWindow *window = newWindow(settings);
    window->show();
    return window;
}

EditorWindow *openEditorOnFile(const NumberSettings &settings, const QString &path, QWidget *parent)
{
    EditorWindow *window = newWindow(settings);
    // The refusal belongs to the window that asked, since this one never shows.
    const auto showRefusal = window->prompts().showRefusal;
    // Holds a bare pointer to the asking widget, so it is put in place for the openFile call
    // alone; the window can outlive `parent` and gets its own dialog back straight after.
    window->prompts().showRefusal = [parent](const QString &message) {
        QMessageBox::warning(parent, EditorWindow::tr("Truss editor"), message);
    };
    const bool opened = window->openFile(path);
    window->prompts().showRefusal = showRefusal;
    if (!opened) {
        // Deleted by hand: WA_DeleteOnClose acts on closing, and this window was never shown or
        // closed.
        delete window;
        return nullptr;
    }
    window->show();
    return window;
}

void settleEditorsBeforeTheProgramEnds()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<EditorWindow *>(widget)) {
            window->settleBeforeTheProgramEnds();
        }
    }
}

std::vector<EditorWindow *> offerRecoveredTrusses(const NumberSettings &settings, QWidget *parent,
                                                  const QString &folder)
{
    const QString where = folder.isEmpty() ? recoveryFolder() : folder;
    const std::vector<RecoveredTruss> copies = abandonedCopies(where);
    std::vector<EditorWindow *> opened;
    if (copies.empty()) {
        return opened;
    }
    QStringList names;
    for (const RecoveredTruss &copy : copies) {
        // The file's name is preferred, then the draft's own name, then a fixed text: a copy of
        // /home/bridge.json is listed as "bridge.json".
        names << (copy.path.isEmpty() ? (copy.draft.name.empty() ? EditorWindow::tr("Untitled truss")
                                                                 : QString::fromStdString(copy.draft.name))
                                      : QFileInfo(copy.path).fileName());
    }
    switch (dialogPrompts(parent).askRecover(names)) {
    case UnsavedAnswer::save:
        for (const RecoveredTruss &copy : copies) {
            EditorWindow *window = newWindow(settings);
            // Has to come before startFromRecovery, which writes the window's own copy at once:
            // set later, the folder change would remove that copy again.
            if (!folder.isEmpty()) {
                window->setRecoveryFolder(folder);
            }
            window->show();
            window->startFromRecovery(copy);
            opened.push_back(window);
        }
        break;
    case UnsavedAnswer::discard:
        for (const RecoveredTruss &copy : copies) {
            removeCopy(copy.copyFile);
        }
        break;
    // Leaves the copy files where they are, so a later call finds them again.
    case UnsavedAnswer::cancel:
        break;
    }
    return opened;
}

void refuseUnnamedFile(const QString &shownName, QWidget *parent)
{
    QMessageBox::warning(parent, EditorWindow::tr("Truss editor"),
                         EditorWindow::tr("%1 cannot be opened: its name is not valid text in the system's character "
                                          "encoding. Rename the file and open it again.")
                             .arg(shownName));
}

EditorWindow *openEditorOnModel(const NumberSettings &settings, const TakenModel &model)
{
    // Looked up before a window is made, so a number without a draft returns null with nothing to
    // clean up.
    const std::optional<TrussDraft> draft = modelDraft(model.modelNumber);
    if (!draft) {
        return nullptr;
    }
    EditorWindow *window = newWindow(settings);
    window->show();
    window->startFrom(*draft, model.force, model.barWeight, model.pvcWeight);
    return window;
}

} // namespace trelicas::editor
