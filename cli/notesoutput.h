#pragma once

#include "truss/numbersettings.h"
#include "truss/trussanalysis.h"

#include <iosfwd>
#include <string>

namespace trelicas {

// The plausibility notes of an analysis, one line each on `err`: what a student who typed
// metres or grams should see before trusting the figures.
void printNotes(std::ostream &err, const PlaneTruss &truss, const TrussAnalysis &analysis,
                const NumberSettings &settings);

} // namespace trelicas
