/*
 * Settles a run's figures by precedence: typed text first, then the truss file's value, then a
 * default. teamDesignOf takes the force, the safety factor, the two weights and last the stock
 * from readStrandStock, and returns the first rejection it meets, so a design comes back complete
 * or not at all.
 */
#include "designoptions.h"

#include "safetyfactor.h"
#include "truss/bridgeweight.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"

namespace trelicas {

namespace {

// A typed stock value, else the file's, else `fallback`.
Checked<double> stockValue(const std::string &typed, const std::optional<double> &inFile, double fallback,
                           const NumberSettings &settings)
{
    // Empty text means not typed. A file value of 0 is still a value and wins over the fallback.
    if (!typed.empty()) {
        return readForce(typed, settings);
    }
    return inFile.value_or(fallback);
}

// A flag marks the weight as typed, because the text is also read when the file has none: an
// untyped "20" gives way to a file's 35, a typed "20" does not.
Checked<std::int32_t> weightOf(bool typed, const std::string &text, const std::optional<std::int32_t> &inFile)
{
    if (typed || !inFile) {
        return readWeight(text);
    }
    return *inFile;
}

} // namespace

Checked<StrandStock> readStrandStock(const CalcOptions &options, const TrussDesign &file)
{
    // Its initial members serve as the defaults below, so they are read before the stock is
    // overwritten.
    StrandStock stock;
    const Checked<double> length =
        stockValue(options.strandLengthText, file.strandLength, stock.stickLength, options.settings);
    const Checked<double> mass = stockValue(options.strandMassText, file.strandMass, stock.stickMass, options.settings);
    const Checked<double> glue =
        stockValue(options.gluePerJointText, file.gluePerJoint, stock.gluePerJoint, options.settings);
    for (const Checked<double> *value : {&length, &mass, &glue}) {
        if (!value->accepted()) {
            return value->rejection();
        }
    }
    stock = {length.value(), mass.value(), glue.value()};
    // Judged on the merged values, so a figure from the file, which skipped readForce, is checked
    // too.
    if (std::optional<Rejection> refused = strandStockRefusal(stock)) {
        return *refused;
    }
    return stock;
}

Checked<TeamDesign> teamDesignOf(const CalcOptions &options, const TrussDesign &file)
{
    TeamDesign design;
    if (!options.input.loadText.empty()) {
        const Checked<double> force = readForce(options.input.loadText, options.settings);
        if (!force.accepted()) {
            return force.rejection();
        }
        design.force = force.value();
        design.forceText = options.input.loadText;
    } else if (file.load) {
        design.force = *file.load;
        design.forceText = formatGeneral(*file.load, options.settings.decimalSeparator);
    }
    if (!options.safetyText.empty() || !file.safety) {
        const Checked<double> safety = readSafety(options);
        if (!safety.accepted()) {
            return safety.rejection();
        }
        design.safety = safety.value();
    } else {
        design.safety = *file.safety;
    }
    const Checked<std::int32_t> bar = weightOf(options.barGiven, options.input.barWeightText, file.bar);
    const Checked<std::int32_t> pvc = weightOf(options.pvcGiven, options.input.pvcWeightText, file.pvc);
    if (!bar.accepted() || !pvc.accepted()) {
        return !bar.accepted() ? bar.rejection() : pvc.rejection();
    }
    // Widened before the sum: 2147483647 + 1 would overflow 32 bits.
    design.fixedWeights = std::int64_t{bar.value()} + pvc.value();
    const Checked<StrandStock> stock = readStrandStock(options, file);
    if (!stock.accepted()) {
        return stock.rejection();
    }
    design.stock = stock.value();
    return design;
}

} // namespace trelicas
