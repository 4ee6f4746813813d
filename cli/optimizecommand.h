#pragma once

#include "commandio.h"
#include "options.h"

namespace trelicas {

// Reads the team truss, moves its free nodes to save spaghetti and prints the start and
// the result side by side (or as JSON), writing the new truss file and the build sheet
// where asked. Ctrl+C ends the search with the best shape so far.
int runOptimizeCommand(const CalcOptions &options, const Streams &io);

} // namespace trelicas
