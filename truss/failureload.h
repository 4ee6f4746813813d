#pragma once

#include "calculation.h"
#include "modelcatalogue.h"

#include <optional>

namespace trelicas {

// The load at which a bridge built with a run's strand counts fails, and the member that
// fails first. A member of n strands carries n × 4.267 kg in tension, and buckles in
// compression under n² · E' · r⁴ / l² (the published rule's constants); its force grows
// with the load, so the bridge fails at the smallest load where some member's force
// reaches its capacity. Zero-force members never govern.
struct FailurePrediction
{
    double load = 0; // kg, in the direction of the run's load
    const TrussMember *member = nullptr;
};

struct FailureLoads
{
    // By the table's own rules: its coefficients, and 27.5 cm for every member.
    std::optional<FailurePrediction> table;
    // By the check: forces by statics, and each member's own length.
    std::optional<FailurePrediction> check;
};

// For the strand counts of `run` (one model of a complete calculation), under a load in
// the direction of `forca` (downwards for 0).
FailureLoads failureLoads(const ModelRun &run, double forca);

// A member of `strands` strands whose force is `force` kg per kg of load: the load it
// fails at, or nothing for a zero-force member.
std::optional<double> memberFailureLoad(double force, long long strands, double length);
// The same for a strand of another tension capacity (kg) and E' · r⁴ (kg·cm²).
std::optional<double> memberFailureLoad(double force, long long strands, double length, double tensionCapacity,
                                        double bucklingStiffness);

} // namespace trelicas
