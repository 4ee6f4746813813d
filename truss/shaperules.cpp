/*
 * Measures how far a trial shape breaks the length and crossing rules, against limits taken once
 * from the starting truss. The constructor records each member's shortest length and the pairs
 * that already meet. Later checks get only node positions, which must stand in the start's node
 * order because members refer to them by index.
 */
#include "shaperules.h"

#include "length.h"

#include <algorithm>
#include <cmath>

namespace trelicas {

namespace {

using Nodes = std::vector<TrussPoint>;

// Twice the signed area of triangle o, a, b, and 0 when they lie on one line: (0,0), (2,0), (0,3)
// gives 2·3 − 0·0 = 6.
double cross(const TrussPoint &o, const TrussPoint &a, const TrussPoint &b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Tests only the box spanned by a and b, so it means "on the segment" only once cross has given 0
// for p.
bool within(const TrussPoint &a, const TrussPoint &b, const TrussPoint &p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

int sign(double v)
{
    return (v > 0) - (v < 0);
}

// Two members that share no node meet: they cross, or one touches the other.
bool segmentsMeet(const TrussPoint &a, const TrussPoint &b, const TrussPoint &c, const TrussPoint &d)
{
    const int d1 = sign(cross(c, d, a));
    const int d2 = sign(cross(c, d, b));
    const int d3 = sign(cross(a, b, c));
    const int d4 = sign(cross(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0) {
        return true;
    }
    // Members along one line have all four signs 0, so the box tests alone decide whether they
    // touch.
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
           (d4 == 0 && within(a, b, d));
}

// Two members from one node lie along each other.
bool overlapAtJoint(const TrussPoint &joint, const TrussPoint &b, const TrussPoint &c)
{
    const double lb = lengthBetween(joint, b);
    const double lc = lengthBetween(joint, c);
    const double dot = (b.x - joint.x) * (c.x - joint.x) + (b.y - joint.y) * (c.y - joint.y);
    // The cross product is lb · lc times the sine of the angle, so the bound is an angle near 1e-9
    // whatever the lengths. dot > 0 lets members leaving the joint in opposite directions pass.
    return std::fabs(cross(joint, b, c)) <= 1e-9 * lb * lc && dot > 0;
}

double lengthOf(const Nodes &nodes, const PlaneTruss::Member &m)
{
    return lengthBetween(nodes[static_cast<std::size_t>(m.from)], nodes[static_cast<std::size_t>(m.to)]);
}

} // namespace

ShapeRules::ShapeRules(const PlaneTruss &start) : m_members(start.members)
{
    const Nodes nodes = positionsOf(start);
    for (const PlaneTruss::Member &m : m_members) {
        // A member 3 cm long at the start may stay so; one of 8 cm may shrink to 5. The tiny
        // factor keeps rounding from failing an unchanged length.
        m_shortest.push_back(std::min(minimumMemberLength, lengthOf(nodes, m)) * (1 - 1e-12));
    }
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        for (std::size_t j = i + 1; j < m_members.size(); ++j) {
            if (meet(nodes, i, j)) {
                m_startCrossings.insert({i, j});
            }
        }
    }
}

double ShapeRules::shortfall(const Nodes &nodes) const
{
    double broken = 0;
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        const double length = lengthOf(nodes, m_members[i]);
        // Longer members add nothing, so they cannot offset a short one and keptBy can compare the
        // sum with exactly 0.
        if (length < m_shortest[i]) {
            broken += (m_shortest[i] - length) / m_shortest[i];
        }
    }
    return broken;
}

double ShapeRules::shortfallOf(const Nodes &nodes, std::size_t member) const
{
    return (m_shortest[member] - lengthOf(nodes, m_members[member])) / m_shortest[member];
}

std::size_t ShapeRules::newCrossings(const Nodes &nodes) const
{
    std::size_t crossings = 0;
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        for (std::size_t j = i + 1; j < m_members.size(); ++j) {
            // The start's pairs were stored lower index first; this loop must keep that order for
            // the lookup to match.
            if (meet(nodes, i, j) && !m_startCrossings.count({i, j})) {
                ++crossings;
            }
        }
    }
    return crossings;
}

bool ShapeRules::meet(const Nodes &nodes, std::size_t i, std::size_t j) const
{
    const PlaneTruss::Member &p = m_members[i];
    const PlaneTruss::Member &q = m_members[j];
    const auto at = [&](int k) -> const TrussPoint & {
        return nodes[static_cast<std::size_t>(k)];
    };
    // Members sharing a node always touch there, so for them only lying along each other counts as
    // meeting.
    if (p.from == q.from) {
        return overlapAtJoint(at(p.from), at(p.to), at(q.to));
    }
    if (p.from == q.to) {
        return overlapAtJoint(at(p.from), at(p.to), at(q.from));
    }
    if (p.to == q.from) {
        return overlapAtJoint(at(p.to), at(p.from), at(q.to));
    }
    if (p.to == q.to) {
        return overlapAtJoint(at(p.to), at(p.from), at(q.from));
    }
    return segmentsMeet(at(p.from), at(p.to), at(q.from), at(q.to));
}

} // namespace trelicas
