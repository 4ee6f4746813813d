/*
 * Turns the --safety text into a factor with the reader used for the force, passing on that
 * reader's refusal and adding its own for values out of range.
 */
#include "safetyfactor.h"

#include "truss/numberreading.h"
#include "truss/rejections.h"

namespace trelicas {

Checked<double> readSafety(const CalcOptions &options)
{
    if (options.safetyText.empty()) {
        return 1.0;
    }
    const Checked<double> factor = readForce(options.safetyText, options.settings);
    if (!factor.accepted()) {
        return factor.rejection();
    }
    // Negated rather than written as <= 0, so that a NaN, which fails every comparison, would be
    // refused here too.
    if (!(factor.value() > 0)) {
        return refusal(translatable("SafetyFactor", "\"%1\" is not a safety factor: it must be above zero"),
                       {options.safetyText});
    }
    if (!safetyFactorFits(factor.value())) {
        return refusal(translatable("SafetyFactor", "\"%1\" is not a safety factor: it must be from 0.1 to 100"),
                       {options.safetyText});
    }
    return factor.value();
}

} // namespace trelicas
