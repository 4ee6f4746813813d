#pragma once

#include <QStringList>

#include <iosfwd>

namespace trelicas {

// Runs trelicas-calc on `arguments` (the program name first). Returns the exit status:
// 0 done, 1 an input was refused (its text on `err`, and as {"error":…} on `out` with
// --json), 2 a usage error.
int runCalcCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);

} // namespace trelicas
