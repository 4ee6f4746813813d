#pragma once

#include "commandio.h"
#include "options.h"
#include "trussreading.h"

#include "truss/checked.h"
#include "truss/trussfile.h"

#include <QString>

namespace trelicas {

// A team's own truss: read its file, then one load or a sweep of loads.
int runTeamTruss(const CalcOptions &options, const Streams &io);

} // namespace trelicas
