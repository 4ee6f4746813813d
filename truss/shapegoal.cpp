/*
 * Gives each trial shape a figure to minimise and orders those figures. A weight limit is turned
 * once, at construction, into a spaghetti length; both measures then take the load the shape holds
 * within that length and negate it, so that smaller stays better. Without a limit the figure is
 * the spaghetti itself.
 */
#include "shapegoal.h"

#include "strandstock.h"

#include <algorithm>

namespace trelicas::shapesearch {

namespace {

// The most spaghetti (cm) whose built weight is `grams` or less, found through the
// weight rule itself.
double spaghettiWithin(double grams, std::size_t joints, const StrandStock &stock)
{
    // The negated test sends a NaN limit here too; beyondReach looks for the negative length.
    if (!(builtWeight(0, joints, stock) <= grams)) {
        return -1;
    }
    double low = 0;
    double high = 1;
    // Keeps low at a length that fits: if 5 cm fit, this ends with low 4 and high 8.
    while (builtWeight(high, joints, stock) <= grams && std::isfinite(high)) {
        low = high;
        high *= 2;
    }
    // Ends early once no double lies between the two; low is the end known to fit.
    for (int halving = 0; halving < 200 && low < high; ++halving) {
        const double middle = low + (high - low) / 2;
        if (middle == low || middle == high) {
            break;
        }
        (builtWeight(middle, joints, stock) <= grams ? low : high) = middle;
    }
    return low;
}

} // namespace

bool better(const Score &a, const Score &b)
{
    if (!a.valid()) {
        return false;
    }
    if (!b.valid()) {
        return true;
    }
    // Relative: 4000 cm gives 4e-6. The absolute values are for negated loads, and infinite scores
    // have returned already.
    const double margin = 1e-9 * std::max(std::fabs(a.primary), std::fabs(b.primary));
    if (a.primary < b.primary - margin) {
        return true;
    }
    return a.primary <= b.primary + margin && a.secondary < b.secondary;
}

bool lighter(const WholeShape &a, const WholeShape &b)
{
    const double margin = 1e-9 * std::max(a.spaghetti, b.spaghetti);
    if (a.spaghetti < b.spaghetti - margin) {
        return true;
    }
    return a.spaghetti <= b.spaghetti + margin && a.strandTotal < b.strandTotal;
}

Goal::Goal(std::optional<double> maxWeight, double fixedWeights, std::size_t joints, const StrandStock &stock,
           const StrandProperties &strand)
    : m_strand(strand)
{
    if (maxWeight) {
        m_spaghettiWithin = spaghettiWithin(*maxWeight - fixedWeights, joints, stock);
    }
}

std::optional<double> Goal::smooth(const ShapeEvaluation &trial) const
{
    if (!trial.solvable) {
        return std::nullopt;
    }
    if (!m_spaghettiWithin) {
        return trial.spaghetti;
    }
    const std::optional<double> load = continuousDesignLoadWithin(trial, *m_spaghettiWithin, m_strand);
    return load ? std::optional<double>(-*load) : std::nullopt;
}

Score Goal::whole(const ShapeEvaluation &trial) const
{
    if (!trial.solvable) {
        return {};
    }
    if (!m_spaghettiWithin) {
        return {trial.wholeSpaghetti, static_cast<double>(trial.wholeStrands)};
    }
    const std::optional<double> load = wholeDesignLoadWithin(trial, *m_spaghettiWithin, m_strand);
    if (!load) {
        return {};
    }
    // The spaghetti needed at that load separates shapes that hold equally much.
    return {-*load, sizedFor(trial, *load, m_strand).wholeSpaghetti};
}

} // namespace trelicas::shapesearch
