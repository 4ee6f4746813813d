#pragma once

#include "truss/trussfile.h"

#include <string>

namespace trelicas {

// A team truss under one load as a readable table: one row per member (length, force by
// statics, strands by the published rule), the strand total and the failure load.
std::string teamTable(const TeamTruss &truss, const TeamAnalysis &analysis);

// The same as one JSON object: truss, members (index, member, length, force, strands),
// strandTotal and failureLoad ({"load", "member"} or null).
std::string teamJson(const TeamTruss &truss, const TeamAnalysis &analysis);

} // namespace trelicas
