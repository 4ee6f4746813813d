#pragma once

#include <QString>
#include <QStringList>

namespace trelicas {

// Where a module the program loads when it is first needed may lie, in the order to try:
// beside the program (as Windows keeps it, and the build tree), then, elsewhere, in the
// program's private library folder (LIBDIR/trelicas, found from the program's own folder).
// `name` is the module's plain name, "trelicas-editor".
QStringList moduleFiles(const QString &name);

} // namespace trelicas
