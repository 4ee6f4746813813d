#pragma once

#include "truss/designcheck.h"
#include "truss/failureload.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace trelicas {

// The design check as a readable table: one row per member, a mark where the two strand
// counts differ, then both strand totals and both total weights.
// The predicted failure loads follow, each with the member that fails first. Decimals
// with `decimalSeparator`.
std::string checkTable(const DesignCheck &check, std::int64_t fixedWeights, const FailureLoads &failure,
                       std::string_view decimalSeparator);

} // namespace trelicas
