#pragma once

#include "truss/trussanalysis.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace trelicas {

// A team truss under one load as a readable table: one row per member (length, force by
// statics, strands by the published rule), the strand total, the total weight with the
// bar and PVC, and the failure load of the bridge built with those strands. Decimals with
// `decimalSeparator`.
std::string teamTable(const TrussDescription &truss, const TrussAnalysis &analysis, std::int64_t fixedWeights,
                      std::string_view decimalSeparator);

} // namespace trelicas
