#pragma once

#include "truss/calculation.h"

#include <string>

namespace trelicas {

// The calculation as a readable table: one row per member, then the two totals.
std::string calculationTable(const Calculation &calculation);

} // namespace trelicas
