#pragma once

#include "truss/bridgeweight.h"
#include "truss/designcheck.h"
#include "truss/failureload.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace trelicas {

// The design check as a readable table: one row per member, a mark where the two strand
// counts differ, then both strand totals and both total weights.
// Both weights by length follow (spaghetti cut from whole sticks, glue, fixed weights),
// then the predicted failure loads, each with the member that fails first, and the
// efficiency of the bridge built with the published rule's strands. Decimals with
// `decimalSeparator`.
std::string checkTable(const DesignCheck &check, std::int64_t fixedWeights, const FailureLoads &failure,
                       const ModelBridgeWeights &weights, std::string_view decimalSeparator);

} // namespace trelicas
