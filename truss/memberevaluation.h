#pragma once

#include "trussmember.h"

#include <cstdint>
#include <optional>

namespace trelicas {

// The member force `esforco` in kg under the load `load` (kg, finite): the rule in
// extended precision with its coefficient held as the nearest extended value, rounded to
// nearest, then rounded once to a double. Zero members give +0. The result may be an
// infinity for forces near the double limit; such forces need too many strands anyway.
double esforcoOf(ForceRule rule, double load);

// Strands needed for a member force: tension ceil(esforco ÷ 4.267); compression
// ceil(√(27.5² × −esforco ÷ (0.09⁴ × 279056))) with 27.5 cm as the buckling length of
// every member. Every operation of either rule rounds upward in extended precision, so a
// quotient that is whole in decimal can land a hair above it and take one more strand.
// A force of zero gets 1. Nothing when the count would pass 2147483647.
std::optional<std::int32_t> barrasFor(double esforco);

// One member worked out: its force and strand count (a zero member always 1 strand).
struct MemberEvaluation
{
    double esforco = 0;
    std::optional<std::int32_t> barras;
};

MemberEvaluation evaluateMember(const TrussMember &row, double load);

} // namespace trelicas
