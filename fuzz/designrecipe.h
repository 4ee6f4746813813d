#pragma once

// A team's design made from fuzz bytes, and what its weight and failure load must be,
// found here on their own: the weight and bridge targets share them.

#include "fuzzbytes.h"
#include "fuzzcommon.h"
#include "truss/bridgeweight.h"
#include "truss/length.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace trelicas::fuzzing {

// A strip of 1 to 6 triangles: the bottom chord's nodes B0…Bp, the top's T1…Tp over the
// middle of each panel at heights the bytes give (a flat one makes a mechanism), the whole
// scaled by 1e-300 to 1e300 where the bytes say; pin at B0, roller at Bp, the load at a
// bottom node the bytes pick. Determinate: 2p + 1 nodes, 4p − 1 members.
inline TeamTruss trussFrom(Bytes &bytes)
{
    TeamTruss team;
    PlaneTruss &t = team.truss;
    const int panels = 1 + bytes.next() % 6;
    const double scale = bytes.nextScale();
    const double width = (1 + bytes.next() % 40) * scale;
    for (int i = 0; i <= panels; ++i) {
        t.nodes.push_back({"B" + std::to_string(i), {width * i, 0}});
    }
    for (int i = 0; i < panels; ++i) {
        const double height = static_cast<std::int8_t>(bytes.next()) * scale;
        const double shift = static_cast<std::int8_t>(bytes.next()) / 64.0 * scale;
        t.nodes.push_back({"T" + std::to_string(i + 1), {width * (i + 0.5) + shift, height}});
    }
    const auto top = [&](int i) {
        return panels + 1 + i;
    };
    for (int i = 0; i < panels; ++i) {
        t.members.push_back({i, i + 1});
        t.members.push_back({i, top(i)});
        t.members.push_back({top(i), i + 1});
        if (i + 1 < panels) {
            t.members.push_back({top(i), top(i + 1)});
        }
    }
    t.pin = 0;
    t.roller = panels;
    t.load = bytes.next() % (panels + 1);
    t.name = bytes.next() % 4 == 0 ? "" : "Strip " + std::to_string(panels);
    if (bytes.next() >= 128) {
        team.truss.strand = {4.267 * bytes.nextScale(), 279056.0 * bytes.nextScale(), 0.09 * bytes.nextScale()};
    }
    return team;
}

// A load of any kind: ordinary, zero either way, up, tiny or past what a count holds.
inline double loadFrom(Bytes &bytes)
{
    const std::uint8_t kind = bytes.next();
    const double magnitude = (1 + bytes.next()) * 0.25 * bytes.nextScale();
    switch (kind % 8) {
    case 0:
        return 0.0;
    case 1:
        return -0.0;
    case 2:
        return -magnitude;
    default:
        return magnitude;
    }
}

// A stock of any kind: the defaults, ordinary ones, or any doubles at all.
inline StrandStock stockFrom(Bytes &bytes)
{
    const std::uint8_t kind = bytes.next();
    if (kind < 96) {
        return defaultStrandStock;
    }
    if (kind < 224) {
        return {(1 + bytes.next()) * 0.5 * bytes.nextScale(), (1 + bytes.next()) * 0.05 * bytes.nextScale(),
                bytes.next() * 0.01 * bytes.nextScale()};
    }
    return {bytes.nextDouble(), bytes.nextDouble(), bytes.nextDouble()};
}

// Fixed weights of any size, mostly the usual bar and PVC.
inline std::int64_t fixedWeightsFrom(Bytes &bytes)
{
    const std::uint8_t kind = bytes.next();
    if (kind < 128) {
        return 150;
    }
    if (kind < 192) {
        return static_cast<std::int8_t>(bytes.next()) * 10;
    }
    return static_cast<std::int64_t>(bytes.next64());
}

inline bool closeTo(double value, double expected, double scale = 0)
{
    if (std::isinf(expected) || std::isinf(value)) {
        return value == expected;
    }
    return std::fabs(value - expected) <= 1e-12 * std::max({std::fabs(expected), std::fabs(value), scale}) +
                                              4 * std::numeric_limits<double>::denorm_min();
}

// The weight of a bridge of the given strands, found again: Σ strands × length of the
// nodes' own distances, cut from sticks of the stock's length and mass, the glue at each
// joint, the fixed weights.
inline void checkWeight(const BridgeWeight &weight, const PlaneTruss &truss, const std::vector<long long> &strands,
                        std::size_t joints, std::int64_t fixedWeights, const StrandStock &stock)
{
    double length = 0;
    for (std::size_t i = 0; i < truss.members.size(); ++i) {
        const auto &a = truss.nodes[static_cast<std::size_t>(truss.members[i].from)];
        const auto &b = truss.nodes[static_cast<std::size_t>(truss.members[i].to)];
        length += static_cast<double>(strands[i]) * lengthBetween(a.at, b.at);
    }
    check(closeTo(weight.spaghettiLength, length));
    check(closeTo(weight.spaghettiWeight, length / stock.stickLength * stock.stickMass));
    check(closeTo(weight.glueWeight, static_cast<double>(joints) * stock.gluePerJoint));
    check(weight.fixedWeights == static_cast<double>(fixedWeights));
    const double largest =
        std::max({std::fabs(weight.spaghettiWeight), std::fabs(weight.glueWeight), std::fabs(weight.fixedWeights)});
    check(closeTo(weight.totalWeight, weight.spaghettiWeight + weight.glueWeight + weight.fixedWeights, largest));
}

// The efficiency: the failure load over the total weight in kg, and finite, where there is
// a failure load and a weight above zero; else none.
inline void checkEfficiency(const std::optional<double> &efficiency, const std::optional<FailureLoad> &failure,
                            const BridgeWeight &weight)
{
    if (!failure || !(weight.totalWeight > 0)) {
        check(!efficiency);
        return;
    }
    if (!efficiency) {
        // Only a quotient past what a double holds may be left out.
        check(!std::isfinite(failure->load / (weight.totalWeight / 1000)));
        return;
    }
    check(std::isfinite(*efficiency));
    check(closeTo(*efficiency, failure->load / (weight.totalWeight / 1000)));
}

// The failure load, found again from the unit forces: each member's load, n × capacity in
// tension, n² · E' · r⁴ / l² in compression over its force a kg; the least of them, and
// every member within 1e-9 of it listed, the one named first, the others in member order.
inline void checkFailure(const std::optional<FailureLoad> &found, double load, const std::vector<long long> &strands,
                         const PlaneTruss &truss, const UnitStatics &unit, const StrandProperties &strand)
{
    const double direction = std::signbit(load) ? -1.0 : 1.0;
    std::vector<std::optional<double>> loads(truss.members.size());
    double least = std::numeric_limits<double>::infinity();
    // Where E' · r⁴ or a member's l² leaves the range of doubles, the analysis's failure loads
    // are its rounding's (0 or infinite, members past 1e154 cm): nothing to say of them.
    bool countable = std::isnormal(strand.bucklingStiffness());
    for (std::size_t i = 0; i < truss.members.size(); ++i) {
        const double perKilogram = unit.unitForces[i] * direction;
        if (std::fabs(perKilogram) <= 1e-12 * unit.largestUnitForce) {
            continue; // a zero-force member never governs
        }
        // In long doubles, whose range no product of doubles here leaves.
        const auto n = static_cast<long double>(strands[i]);
        const auto l = static_cast<long double>(unit.lengths[i]);
        countable = countable && std::isnormal(unit.lengths[i] * unit.lengths[i]) &&
                    std::isfinite(static_cast<double>(strands[i]) * static_cast<double>(strands[i]) *
                                  strand.bucklingStiffness());
        const auto wide = [](double value) {
            return static_cast<long double>(value);
        };
        const long double capacity = perKilogram > 0
                                         ? n * wide(strand.capacity)
                                         : n * n * wide(strand.modulus) * std::pow(wide(strand.radius), 4) / (l * l);
        loads[i] = static_cast<double>(capacity / wide(std::fabs(perKilogram)));
        least = std::min(least, *loads[i]);
    }
    if (!found) {
        check(least == std::numeric_limits<double>::infinity());
        return;
    }
    const FailureLoad &failure = *found;
    check(failure.upward == std::signbit(load));
    // Near the edge of a double, or of one member's rounding, say nothing.
    if (!countable || !(least > 1e-290 && least < 1e290)) {
        return;
    }
    check(std::fabs(failure.load - least) <= 1e-9 * least);
    check(!failure.members.empty() && failure.members.front() == failure.member);
    const auto listed = [&](std::size_t i) {
        return std::find(failure.members.begin(), failure.members.end(), i) != failure.members.end();
    };
    for (std::size_t i = 0; i < truss.members.size(); ++i) {
        if (!loads[i]) {
            check(!listed(i));
            continue;
        }
        const double apart = std::fabs(*loads[i] - failure.load);
        if (listed(i)) {
            check(apart <= 1.000001e-9 * failure.load);
        } else {
            check(apart > 0.999999e-9 * failure.load);
        }
    }
    check(std::is_sorted(failure.members.begin() + 1, failure.members.end()));
}

} // namespace trelicas::fuzzing
