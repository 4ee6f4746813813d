#pragma once

#include "trussanalysis.h"

namespace trelicas {

// What the load itself suggests to a student, by the rules the command line's notes and
// outputs follow: the one home of those rules.

// The load acts upwards: typed negative (-0 too, as the command line reads it).
bool loadActsUpward(const TrussAnalysis &analysis);
// No load at all: every force is zero.
bool loadIsZero(const TrussAnalysis &analysis);
// A member needs more strands than a student would bundle, as a load typed in grams
// would make it: the first such note of the analysis, or none.
const PlausibilityNote *loadLooksLikeGrams(const TrussAnalysis &analysis);

} // namespace trelicas
