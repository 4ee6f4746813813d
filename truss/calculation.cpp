/*
 * Reads the three typed inputs, evaluates each member of the checked models and gathers results,
 * totals and report texts in one Calculation. The first refusal ends the run, so a partly filled
 * result never leaves it. The strand total runs on across all checked models; with none checked it
 * is zero and only the fixed weights remain.
 */
#include "calculation.h"

#include "memberevaluation.h"
#include "modelcatalogue.h"
#include "numberformat.h"
#include "numberreading.h"
#include "rejections.h"

#include <limits>

namespace trelicas {

Checked<Calculation> calculate(const CalculationInput &input, const NumberSettings &settings)
{
    const Checked<double> load = readForce(input.loadText, settings);
    if (!load.accepted()) {
        return load.rejection();
    }
    const Checked<std::int32_t> barWeight = readWeight(input.barWeightText);
    if (!barWeight.accepted()) {
        return barWeight.rejection();
    }
    const Checked<std::int32_t> pvcWeight = readWeight(input.pvcWeightText);
    if (!pvcWeight.accepted()) {
        return pvcWeight.rejection();
    }

    Calculation result;
    result.load = load.value();
    result.barWeight = barWeight.value();
    result.pvcWeight = pvcWeight.value();

    // Summed in 64 bits and tested after each member, so the limit is noticed before the total is
    // narrowed: 2147483000 + 1000 gives 2147484000, which is refused rather than wrapped.
    std::int64_t barrast = 0;
    for (std::size_t position = 0; position < modelCatalogue.size(); ++position) {
        if (!input.checked[position]) {
            continue;
        }
        const ModelEntry &entry = modelCatalogue[position];
        // The run points at the catalogue entry, and its members at that entry's rows, instead of
        // copying them.
        ModelRun run{&entry, {}};
        int index = 0;
        for (const TrussMember &row : entry.table.members) {
            const MemberEvaluation member = evaluateMember(row, result.load);
            // No count means no usable result for this member, and the whole calculation is
            // refused with the load as typed.
            if (!member.barras) {
                return outOfRange(input.loadText);
            }
            barrast += *member.barras;
            if (barrast > std::numeric_limits<std::int32_t>::max()) {
                return outOfRange(input.loadText);
            }
            MemberResult evaluated;
            evaluated.index = ++index;
            evaluated.row = &row;
            evaluated.esforco = member.esforco;
            evaluated.barras = *member.barras;
            evaluated.barrasi = penWidthClass(evaluated.barras);
            evaluated.forceText = "e=" + formatForce(member.esforco, row.format, settings.decimalSeparator);
            evaluated.countText = "b=" + formatDecimal(evaluated.barras);
            run.members.push_back(std::move(evaluated));
        }
        result.models.push_back(std::move(run));
    }

    // The test in the loop makes this narrowing lossless.
    result.strandTotal = static_cast<std::int32_t>(barrast);
    // Each strand counts as one gram; 97 strands with 100 g and 50 g give 247 g. fixedWeights() is
    // 64-bit, which makes the sum 64-bit too.
    result.totalWeight = result.strandTotal + result.fixedWeights();
    result.strandTotalText = formatDecimal(result.strandTotal);
    result.totalWeightText = formatDecimal(result.totalWeight);
    // The position in this list decides which report field shows the text, so the order must stay.
    result.report = {formatGeneral(result.load, settings.decimalSeparator), formatDecimal(result.barWeight),
                     formatDecimal(result.pvcWeight), result.strandTotalText, result.totalWeightText};
    return result;
}

} // namespace trelicas
