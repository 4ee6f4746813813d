#pragma once

#include "truss/numbersettings.h"

#include <QString>

class QWidget;

namespace trelicas::editor {

class EditorWindow;

// Each opens a new editor window of its own, shown, deleted when it closes.
EditorWindow *openEmptyEditor(const NumberSettings &settings);
// Nothing when the file is refused; the reader's message is shown over `parent`.
EditorWindow *openEditorOnFile(const NumberSettings &settings, const QString &path, QWidget *parent);
// A file named on the command line whose name is not text in the system's encoding
// (`shownName` shows its other bytes escaped): refused over `parent`, naming it.
void refuseUnnamedFile(const QString &shownName, QWidget *parent);
// Model N as the team's own truss, under the load `forceText` (as typed).
EditorWindow *openEditorOnModel(const NumberSettings &settings, int modelNumber, const QString &forceText);

} // namespace trelicas::editor
