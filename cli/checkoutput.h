#pragma once

#include "truss/designcheck.h"
#include "truss/failureload.h"

#include <cstdint>
#include <string>

namespace trelicas {

// The design check as a readable table: one row per member, a mark where the two strand
// counts differ, then both strand totals and both total weights.
// The predicted failure loads follow, each with the member that fails first.
std::string checkTable(const DesignCheck &check, std::int64_t fixedWeights, const FailureLoads &failure);

// One sweep line: load, table strands and weight, check strands and weight.
struct SweepRow
{
    std::string force;
    std::int64_t tableStrands;
    std::int64_t tableWeight;
    std::int64_t checkStrands;
    std::int64_t checkWeight;
};

std::string sweepHeader(bool csv);
std::string sweepLine(const SweepRow &row, bool csv);

} // namespace trelicas
