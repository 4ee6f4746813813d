#pragma once

#include "commandio.h"
#include "options.h"

namespace trelicas {

// A team's own truss: read its file, then one load or a sweep of loads.
int runTeamTruss(const CalcOptions &options, const Streams &io);

} // namespace trelicas
