#pragma once

#include "checked.h"
#include "modelcatalogue.h"
#include "numbersettings.h"
#include "trussmember.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace trelicas {

// What "Calcular" reads: the texts of the three edit boxes as typed and the checked
// state of each model's button, one for every catalogue entry in catalogue order.
struct CalculationInput
{
    std::string loadText;
    std::array<bool, modelCatalogue.size()> checked{};
    std::string barWeightText = "100";
    std::string pvcWeightText = "50";

    // Only the button of model `number` checked (none for a number not in the catalogue).
    void checkOnlyModel(int number)
    {
        for (std::size_t i = 0; i < modelCatalogue.size(); ++i) {
            checked[i] = modelCatalogue[i].number == number;
        }
    }
};

// One member as the run worked it out.
struct MemberResult
{
    int index = 0; // 1-based row number in its model's table
    const TrussMember *row = nullptr;
    double esforco = 0;
    std::int32_t barras = 0;
    std::int32_t barrasi = 0; // penWidthClass(barras)
    std::string forceText;    // "e=…" in the row's forceFormat
    std::string countText;    // "b=…"
};

// The members of one checked model, in table order (which is also drawing order).
struct ModelRun
{
    const ModelEntry *model = &modelCatalogue.front(); // always a catalogue entry
    std::vector<MemberResult> members;
};

// The five report value fields, in the order RLLabel4, RLLabel9, RLLabel10, RLLabel11,
// RLLabel12: force, steel-bar weight, PVC weight, strand total, total weight.
using ReportTexts = std::array<std::string, 5>;

// A complete calculation. Nothing of it exists unless all three inputs were accepted.
struct Calculation
{
    double load = 0;
    std::vector<ModelRun> models; // at most one when the buttons form one group
    std::int32_t strandTotal = 0;
    std::int32_t barWeight = 0;   // g, the steel bar
    std::int32_t pvcWeight = 0;   // g
    std::int64_t totalWeight = 0; // strandTotal + fixedWeights(), without overflow
    std::string strandTotalText;
    std::string totalWeightText;
    ReportTexts report;

    // The weights that do not depend on the strands, in g.
    std::int64_t fixedWeights() const { return std::int64_t{barWeight} + pvcWeight; }
};

// The whole "Calcular" run without a window. The load, then the steel-bar weight, then
// the PVC weight are checked before anything is produced; the first refused gives its
// exact error text and no result. A load whose strand counts or total would pass
// 2147483647 is refused as out of range. Depends on its arguments alone.
Checked<Calculation> calculate(const CalculationInput &input, const NumberSettings &settings);

} // namespace trelicas
