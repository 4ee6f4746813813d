#pragma once

#include "editor/editorentry.h"

class QWidget;

namespace trelicas {

// The truss editor, with the shape search and its optimiser, is a module of its own that
// the window loads the first time it opens it, so the window's start pays nothing for it.
// Nothing when the module cannot be loaded; then why is shown over `parent`.
const editor::EditorEntry *loadEditor(QWidget *parent);
// The editor once loaded, else nothing: then no editor window can be open.
const editor::EditorEntry *loadedEditor();

} // namespace trelicas
