#pragma once

#include "calculation.h"
#include "designcheck.h"
#include "modelcatalogue.h"
#include "strandrule.h"

#include <optional>
#include <vector>

namespace trelicas {

// The load at which a bridge fails, and the member that fails first. A member of n
// strands carries n × 4.267 kg in tension, and buckles in compression under
// n² · E' · r⁴ / l² (the published rule's constants); its force grows with the load, so
// the bridge fails at the smallest load where some member's force reaches its capacity.
// Zero-force members never govern.
struct FailurePrediction
{
    double load = 0; // kg, a magnitude, in the direction of the run's load
    const TrussMember *member = nullptr;
    bool upward = false; // the load acts upwards
    // Every member that fails at this load (failsTogether), `member` first, then in
    // table order.
    std::vector<const TrussMember *> members;
};

// A model's two bridges: built with the table's strands, and built with the published
// rule's strands.
struct FailureLoads
{
    // Built with the table's strands, by the table's own rules: its coefficients, and
    // 27.5 cm for every member.
    std::optional<FailurePrediction> table;
    // Built with the table's strands, by statics and each member's own length: the real
    // prediction.
    std::optional<FailurePrediction> check;
    // Built with the published rule's strands (the check's), by statics.
    std::optional<FailurePrediction> published;
};

// For the strand counts of `run` (one model of a complete calculation) and its check,
// under a load in the direction of `load` (downwards for 0).
FailureLoads failureLoads(const ModelRun &run, double load, const DesignCheck &check);

} // namespace trelicas
