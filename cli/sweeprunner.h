#pragma once

#include "commandio.h"
#include "options.h"
#include "truss/strandstock.h"
#include "truss/trussfile.h"

#include <cstdint>

namespace trelicas {

// A sweep of loads on a model: the totals by the table and by the check for each load.
int runModelSweep(const CalcOptions &options, const Streams &io);

// A sweep of loads on a team's truss, which has no table: its table and check columns
// are the same. `fixedWeights` is the steel bar and the PVC, in g; the strands are sized
// for each load times `safety`; `stock` weighs them by length.
int runTeamSweep(const TeamTruss &truss, std::int64_t fixedWeights, double safety, const StrandStock &stock,
                 const CalcOptions &options, const Streams &io);

} // namespace trelicas
