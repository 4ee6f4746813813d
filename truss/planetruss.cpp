/*
 * Builds member names from the names of their end nodes and copies node positions out in node
 * order, so position i belongs to node i.
 */
#include "planetruss.h"

namespace trelicas {

std::string memberName(std::string_view from, std::string_view to, std::string_view dash)
{
    std::string name(from);
    return name.append(dash).append(to);
}

std::string memberNameOf(const PlaneTruss &truss, std::size_t member, std::string_view dash)
{
    // at() throws std::out_of_range for a member index past the end, and for an end node the truss
    // doesn't have.
    const PlaneTruss::Member &m = truss.members.at(member);
    return memberName(truss.nodes.at(static_cast<std::size_t>(m.from)).name,
                      truss.nodes.at(static_cast<std::size_t>(m.to)).name, dash);
}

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
