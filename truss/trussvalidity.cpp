/*
 * Screens a truss in stages, size limits, then member count, then each member's length, and
 * returns at the first fault found, so later ones stay unreported.
 */
#include "trussvalidity.h"

#include "length.h"

#include <cmath>

namespace trelicas {

std::size_t membersNeeded(std::size_t nodes)
{
    // Testing before subtracting keeps the unsigned result from wrapping: 1 node gives 0, 2 give
    // 1, 8 give 13.
    return 2 * nodes >= 3 ? 2 * nodes - 3 : 0;
}

std::optional<TrussFault> limitFault(std::size_t nodes, std::size_t members)
{
    if (nodes > maximumTrussNodes) {
        return TrussFault{TrussFault::Kind::tooManyNodes, nodes, maximumTrussNodes};
    }
    if (members > maximumTrussMembers) {
        return TrussFault{TrussFault::Kind::tooManyMembers, members, maximumTrussMembers};
    }
    return std::nullopt;
}

std::optional<TrussFault> trussFault(const PlaneTruss &truss)
{
    const std::size_t members = truss.members.size();
    if (std::optional<TrussFault> over = limitFault(truss.nodes.size(), members)) {
        return over;
    }
    const std::size_t needed = membersNeeded(truss.nodes.size());
    // An empty truss needs 0 members, so it passes with no fault.
    if (members != needed) {
        return TrussFault{members < needed ? TrussFault::Kind::membersMissing : TrussFault::Kind::membersTooMany,
                          members, needed};
    }
    for (std::size_t i = 0; i < members; ++i) {
        // The indices are not checked here: each must already lie within truss.nodes.
        const double length = lengthBetween(truss.nodes[static_cast<std::size_t>(truss.members[i].from)].at,
                                            truss.nodes[static_cast<std::size_t>(truss.members[i].to)].at);
        if (length == 0) {
            return TrussFault{TrussFault::Kind::zeroLength, 0, 0, i};
        }
        // NaN compares unequal to 0, so it gets past the test above and is caught here along with
        // infinity.
        if (!std::isfinite(length)) {
            return TrussFault{TrussFault::Kind::lengthNotFinite, 0, 0, i};
        }
    }
    return std::nullopt;
}

} // namespace trelicas
