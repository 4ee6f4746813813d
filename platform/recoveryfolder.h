#pragma once

#include <QString>

namespace trelicas {

// Where the truss editor keeps the recovery copies of unsaved work: a folder of its own
// in the program's data folder (~/.local/share/trelicas/recovery on Linux,
// %APPDATA%\trelicas\recovery on Windows), made when missing; empty when it cannot be made.
QString recoveryFolder();
// Whether that folder holds any file at all: at start, before the editor is loaded to look.
bool recoveryFolderHoldsFiles();

} // namespace trelicas
