#include "calculation.h"

#include "memberevaluation.h"
#include "numberformat.h"
#include "numberreading.h"
#include "rejections.h"
#include "trussmodels.h"

#include <limits>

namespace trelicas {

Checked<Calculation> calculate(const CalculationInput &input, const NumberSettings &settings)
{
    const Checked<double> forca = readForce(input.forceText, settings);
    if (!forca.accepted()) {
        return Rejection{forca.message()};
    }
    const Checked<std::int32_t> pbda = readWeight(input.barWeightText);
    if (!pbda.accepted()) {
        return Rejection{pbda.message()};
    }
    const Checked<std::int32_t> ppvc = readWeight(input.pvcWeightText);
    if (!ppvc.accepted()) {
        return Rejection{ppvc.message()};
    }

    Calculation result;
    result.forca = forca.value();
    result.pbda = pbda.value();
    result.ppvc = ppvc.value();

    const std::array<std::pair<bool, const TrussModel *>, 3> checked{{
        {input.modelo1, &model1},
        {input.modelo2, &model2},
        {input.modelo3, &model3},
    }};
    std::int64_t barrast = 0;
    for (std::size_t m = 0; m < checked.size(); ++m) {
        if (!checked[m].first) {
            continue;
        }
        ModelRun run{static_cast<int>(m + 1), checked[m].second, {}};
        int index = 0;
        for (const TrussMember &row : checked[m].second->members) {
            const MemberEvaluation member = evaluateMember(row, result.forca);
            if (!member.barras) {
                return outOfRange(input.forceText);
            }
            barrast += *member.barras;
            if (barrast > std::numeric_limits<std::int32_t>::max()) {
                return outOfRange(input.forceText);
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

    result.ttfios = static_cast<std::int32_t>(barrast);
    result.pt = std::int64_t{result.ttfios} + result.pbda + result.ppvc;
    result.label13 = formatDecimal(result.ttfios);
    result.label11 = formatDecimal(result.pt);
    result.report = {formatGeneral(result.forca, settings.decimalSeparator), formatDecimal(result.pbda),
                     formatDecimal(result.ppvc), result.label13, result.label11};
    return result;
}

} // namespace trelicas
