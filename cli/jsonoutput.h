#pragma once

#include "sweepoutput.h"
#include "truss/bridgeweight.h"
#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/failureload.h"
#include "truss/trussanalysis.h"

#include <cstdint>

#include <string>
#include <vector>

namespace trelicas {

// The calculation as one JSON object: members (in table order), strandTotal,
// totalWeight and report (RLLabel4, RLLabel9, RLLabel10, RLLabel11, RLLabel12).
// With a design check, also "check" (one row per member) and "checkTotals".
// With it also "failureLoad": {"table": {"load", "member", "direction"}, "check": {...},
// "published": {...}} (both bridges), "loadDirection" ("down" or "up") and "safety".
// With the weights too, "checkTotals" adds tableWeightByLength and checkWeightByLength
// (g) and tableSpaghettiLength and checkSpaghettiLength (cm), and "efficiency" follows.
std::string calculationJson(const Calculation &calculation, const DesignCheck *check = nullptr,
                            const FailureLoads *failure = nullptr, const ModelBridgeWeights *weights = nullptr);
// {"sweep": [...]}, one object per load.
std::string sweepJson(const std::vector<SweepRow> &rows);
// A team truss under one load as one JSON object: truss, members (index, member, length,
// force, strands), strandTotal, failureLoad ({"load", "member", "direction", "members"} or
// null), then totalWeight (g, spaghetti by length, glue and the fixed weights),
// loadDirection ("down" or "up"), safety, spaghettiLength (cm), spaghettiWeight (g),
// glueWeight (g) and efficiency (or null).
std::string teamJson(const PlaneTruss &truss, const TrussAnalysis &analysis, const BridgeFigures &figures);
std::string errorJson(const std::string &message);

} // namespace trelicas
