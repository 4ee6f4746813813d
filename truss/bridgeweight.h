#pragma once

#include "checked.h"
#include "strandstock.h"
#include "trussanalysis.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace trelicas {

// What a bridge built of whole sticks weighs: every member cut from the stock's sticks, so
// its spaghetti is Σ strands × member length, plus the glue at its joints and the fixed
// weights (the bar and the PVC).
struct BridgeWeight
{
    double spaghettiLength = 0; // cm
    double spaghettiWeight = 0; // g
    double glueWeight = 0;      // g
    double fixedWeights = 0;    // g
    double totalWeight = 0;     // g, the three together
};

// Whose strands the bridge is built with: the published rule's, or a model's table's.
enum class BuiltWith { publishedStrands, tableStrands };

// The weight of the bridge `analysis` sizes, with `joints` glued nodes.
BridgeWeight bridgeWeightOf(const TrussAnalysis &analysis, std::size_t joints, std::int64_t fixedWeights,
                            const StrandStock &stock = defaultStrandStock,
                            BuiltWith strands = BuiltWith::publishedStrands);
// The weight of a bridge of `spaghettiLength` cm of strands (Σ strands × length) with
// `joints` glued nodes and `fixedWeights` g.
BridgeWeight bridgeWeightOf(double spaghettiLength, std::size_t joints, double fixedWeights,
                            const StrandStock &stock = defaultStrandStock);

// Whether a bridge keeps to a maximum weight (g), to the last bits of the sums.
bool withinWeight(const BridgeWeight &weight, double maxWeight);

// A bridge's efficiency: the load it fails at over its own weight, both in kg. Nothing
// when it has no failure load (no member carries force) or weighs nothing, or so little
// (a stick of 1e-160 g) that the quotient is not a finite number.
std::optional<double> efficiencyOf(const std::optional<FailureLoad> &failure, const BridgeWeight &weight);

// A bridge's weight and efficiency: its weight by length, the load it fails at over that
// weight, and, as a contest scores a bridge within a weight, the load its strands are
// sized to hold over that weight.
struct BridgeFigures
{
    BridgeWeight weight;
    std::optional<double> efficiency; // the failure load over the total weight, both in kg
    double load = 0;                  // kg the strands are sized to hold (load × safety by the rule), as given
    double loadEfficiency = 0;        // that load over the total weight, both in kg; 0 at no weight
};
// Built with the published rule's strands, the truss's nodes each a glued joint.
BridgeFigures bridgeFiguresOf(const PlaneTruss &truss, const TrussAnalysis &analysis, std::int64_t fixedWeights,
                              const StrandStock &stock = defaultStrandStock);
// A bridge of `weight` that fails at `failureLoad` (none: nowhere), its strands sized to
// hold `load`.
BridgeFigures bridgeFiguresOf(const BridgeWeight &weight, std::optional<double> failureLoad, double load);

// A model's two bridges weighed by length, built with the table's strands and with the
// published rule's, and the efficiency of the second.
struct ModelBridgeWeights
{
    BridgeWeight table;
    BridgeWeight published;
    std::optional<double> efficiency;
};
ModelBridgeWeights modelBridgeWeightsOf(const TrussAnalysis &analysis, std::size_t joints, std::int64_t fixedWeights,
                                        const StrandStock &stock = defaultStrandStock);

// Refuses a stock no bridge is built of: a stick length or mass not above zero, a glue
// mass below zero, any of them not a finite number or outside strandstock.h's bounds.
std::optional<Rejection> strandStockRefusal(const StrandStock &stock);

} // namespace trelicas
