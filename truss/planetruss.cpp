#include "planetruss.h"

namespace trelicas {

std::vector<TrussPoint> positionsOf(const PlaneTruss &truss)
{
    std::vector<TrussPoint> positions;
    positions.reserve(truss.nodes.size());
    for (const PlaneTruss::Node &node : truss.nodes) {
        positions.push_back(node.at);
    }
    return positions;
}

} // namespace trelicas
