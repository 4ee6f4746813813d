#pragma once

#include "editorentry.h"
#include "truss/numbersettings.h"

#include <QString>

#include <vector>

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
// The shown model as the team's own truss, under the load and weights the window read.
EditorWindow *openEditorOnModel(const NumberSettings &settings, const TakenModel &model);

// Every open editor with unsaved changes asks to save them or keeps them in its recovery
// copy: the program is about to end.
void settleEditorsBeforeTheProgramEnds();

// The trusses a program that ended without saving them left in `folder` (the user's
// recovery folder when empty): offered over `parent`, and opened each in an editor of its
// own, dropped, or kept for the next start, as the user answers. The editors opened.
std::vector<EditorWindow *> offerRecoveredTrusses(const NumberSettings &settings, QWidget *parent,
                                                  const QString &folder = {});

} // namespace trelicas::editor
