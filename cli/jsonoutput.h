#pragma once

#include "truss/calculation.h"

#include <string>

namespace trelicas {

// The calculation as one JSON object: members (in table order), strandTotal,
// totalWeight and report (RLLabel4, RLLabel9, RLLabel10, RLLabel11, RLLabel12).
std::string calculationJson(const Calculation &calculation);
std::string errorJson(const std::string &message);

} // namespace trelicas
