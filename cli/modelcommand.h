#pragma once

#include "commandio.h"
#include "options.h"

namespace trelicas {

// One load on a model: the table's calculation, with the report, the build sheet and the
// design check where asked.
int runModelLoad(const CalcOptions &options, const Streams &io);

// Writes the model's geometry as a truss file.
int exportModelTruss(const CalcOptions &options, const Streams &io);

} // namespace trelicas
