#pragma once

#include "shapeevaluation.h"

#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace trelicas {

inline constexpr double minimumMemberLength = 5.0; // cm

// The rules a trial shape of the shape search keeps: every member at least 5 cm long
// (no shorter than at the start, where it was shorter), and no two members meeting that
// did not meet at the start.
class ShapeRules
{
public:
    explicit ShapeRules(const PlaneTruss &start);

    // How far the members fall short of their shortest, each over its shortest: 0 when none.
    double shortfall(const std::vector<TrussPoint> &nodes) const;
    // The same for one member: below 0 by how much longer than its shortest it is.
    double shortfallOf(const std::vector<TrussPoint> &nodes, std::size_t member) const;
    // The pairs of members that meet and did not at the start.
    std::size_t newCrossings(const std::vector<TrussPoint> &nodes) const;
    bool keptBy(const std::vector<TrussPoint> &nodes) const
    {
        return shortfall(nodes) == 0 && newCrossings(nodes) == 0;
    }

private:
    bool meet(const std::vector<TrussPoint> &nodes, std::size_t i, std::size_t j) const;

    std::vector<PlaneTruss::Member> m_members;
    std::vector<double> m_shortest;
    std::set<std::pair<std::size_t, std::size_t>> m_startCrossings;
};

} // namespace trelicas
