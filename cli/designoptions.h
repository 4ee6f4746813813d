#pragma once

#include "options.h"
#include "truss/checked.h"
#include "truss/strandstock.h"
#include "truss/trussfile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace trelicas {

// A team truss's design for one run: what was typed, else what its file keeps, else the
// defaults.
struct TeamDesign
{
    std::optional<double> force; // kg; none when neither typed nor in the file
    std::string forceText;       // as typed, or the file's as the run writes numbers
    double safety = 1;
    std::int64_t fixedWeights = 0; // g, the bar and the PVC
    StrandStock stock;
};

// Refuses what cannot be read (as the force, the safety factor or a weight is refused) and
// a stock no bridge is built of.
Checked<TeamDesign> teamDesignOf(const CalcOptions &options, const TrussDesign &file = {});

// The stock alone, as typed or the defaults, for a model's check and sheet.
Checked<StrandStock> readStrandStock(const CalcOptions &options, const TrussDesign &file = {});

} // namespace trelicas
