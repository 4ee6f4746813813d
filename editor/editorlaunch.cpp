#include "editorlaunch.h"

#include "editorwindow.h"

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
    window->prompts().showRefusal = [parent](const QString &message) {
        QMessageBox::warning(parent, EditorWindow::tr("Truss editor"), message);
    };
    const bool opened = window->openFile(path);
    window->prompts().showRefusal = showRefusal;
    if (!opened) {
        delete window;
        return nullptr;
    }
    window->show();
    return window;
}

void refuseUnnamedFile(const QString &shownName, QWidget *parent)
{
    QMessageBox::warning(parent, EditorWindow::tr("Truss editor"),
                         EditorWindow::tr("%1 cannot be opened: its name is not valid text in the system's character "
                                          "encoding. Rename the file and open it again.")
                             .arg(shownName));
}

EditorWindow *openEditorOnModel(const NumberSettings &settings, int modelNumber, const QString &forceText)
{
    const std::optional<TrussDraft> draft = modelDraft(modelNumber);
    if (!draft) {
        return nullptr;
    }
    EditorWindow *window = newWindow(settings);
    window->show();
    window->startFrom(*draft, forceText);
    return window;
}

} // namespace trelicas::editor
