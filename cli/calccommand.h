#pragma once

#include "platform/givenarguments.h"

#include <QStringList>

#include <iosfwd>

namespace trelicas {

// Runs trelicas-calc on `arguments` (the program name first). Returns the exit status:
// 0 done, 1 an input was refused (its text on `err`, and as {"error":…} on `out` with
// --json), 2 a usage error.
int runCalcCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);

// The same on the arguments as the program was given them. One whose bytes are not text
// in the system's encoding is a usage error naming it: any text for it would name
// another file.
int runCalcCommand(const std::vector<GivenArgument> &arguments, std::ostream &out, std::ostream &err);

} // namespace trelicas
