#pragma once

#include "truss/bridgeweight.h"
#include "truss/trussanalysis.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace trelicas {

// A team truss under one load as a readable table: one row per member (length, force by
// statics, strands by the published rule), the strand total, the spaghetti cut from the
// stock's sticks, the glue, the total weight with the bar and PVC, the failure load of the
// bridge built with those strands with every member that fails at it, and its efficiency.
// Decimals with `decimalSeparator`.
std::string teamTable(const PlaneTruss &truss, const TrussAnalysis &analysis, const BridgeFigures &figures,
                      const StrandStock &stock, std::string_view decimalSeparator);

// "H–I, K–L": every member that fails at `failure`, `dash` between node names.
std::string failingMembersText(const PlaneTruss &truss, const FailureLoad &failure, std::string_view dash = "\u2013");

} // namespace trelicas
