#pragma once

#include "truss/trussfile.h"

#include <string>

namespace trelicas {

// A team truss under one load as a readable table: one row per member (length, force by
// statics, strands by the published rule), the strand total and the failure load.
std::string teamTable(const TeamTruss &truss, const TeamAnalysis &analysis);

} // namespace trelicas
