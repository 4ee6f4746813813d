#include "strongestshape.h"

#include <algorithm>
#include <cmath>

namespace trelicas {

namespace {

// The load a strongest shape holds is given to 0.01 kg: the start's too.
constexpr double loadSteps = 100;
// Past this load (kg) a spaghetti bridge holding it within the weight is a weight's fault:
// the bracket stops growing there.
constexpr long long mostLoadSteps = 1LL << 40;

} // namespace

Checked<double> loadHeldWithin(const TeamTruss &start, const ShapeOptions &options)
{
    const std::size_t joints = start.truss.nodes.size();
    const auto loadAt = [](long long steps) {
        // Divided last, so the double is the nearest to the decimal and prints as it.
        return static_cast<double>(steps) / loadSteps;
    };
    // Whether the start sized for `steps` keeps to the weight; a load the analysis refuses
    // (more strands than a member takes) does not.
    const auto fits = [&](long long steps) -> Checked<bool> {
        const double load = loadAt(steps);
        const Checked<WholeShape> whole = wholeShape(start, load, options.safety);
        if (!whole.accepted()) {
            return whole.rejection();
        }
        return withinWeight(strengthOf(whole.value(), load, joints, options.stock, options.fixedWeights).weight,
                            options.maxWeight.value_or(0));
    };
    long long low = std::max(1LL, static_cast<long long>(std::ceil(smallestDesignLoad / options.safety * loadSteps)));
    while (loadAt(low) * options.safety < smallestDesignLoad) {
        ++low;
    }
    const Checked<bool> fitsAtLeast = fits(low);
    if (!fitsAtLeast.accepted()) {
        return fitsAtLeast.rejection();
    }
    if (!fitsAtLeast.value()) {
        return loadAt(low);
    }
    // The weight grows with the load, strand by strand: double it past the weight, then halve.
    long long high = 2 * low;
    for (;;) {
        const Checked<bool> fitsHigh = fits(high);
        if (!fitsHigh.accepted() || !fitsHigh.value()) {
            break;
        }
        low = high;
        if (high >= mostLoadSteps) {
            return loadAt(low);
        }
        high *= 2;
    }
    while (high - low > 1) {
        const long long middle = low + (high - low) / 2;
        const Checked<bool> fitsMiddle = fits(middle);
        (fitsMiddle.accepted() && fitsMiddle.value() ? low : high) = middle;
    }
    return loadAt(low);
}

Checked<ShapeResult> optimizeStrongest(const TeamTruss &start, ShapeOptions options)
{
    const Checked<double> load = loadHeldWithin(start, options);
    if (!load.accepted()) {
        return load.rejection();
    }
    options.load = load.value();
    Checked<ShapeResult> found = optimizeShape(start, options);
    if (!found.accepted()) {
        return found;
    }
    ShapeResult result = found.value();
    // The search finds the start's own load by its own rounding; where that gave less than
    // the start holds, the start as it is holds more.
    const std::size_t joints = start.truss.nodes.size();
    if (result.load < options.load &&
        withinWeight(strengthOf(result.before, options.load, joints, options.stock, options.fixedWeights).weight,
                     *options.maxWeight)) {
        result.truss = start;
        result.after = result.before;
        result.load = options.load;
        result.strengthAfter = result.strengthBefore;
    }
    return result;
}

} // namespace trelicas
