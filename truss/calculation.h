#pragma once

#include "checked.h"
#include "numbersettings.h"
#include "trussmember.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace trelicas {

// What "Calcular" reads: the texts of the three edit boxes as typed and the checked
// states of the three model buttons.
struct CalculationInput
{
    std::string forceText;
    bool modelo1 = false;
    bool modelo2 = false;
    bool modelo3 = false;
    std::string barWeightText = "100";
    std::string pvcWeightText = "50";

    // Only the button of model `number` checked (none for a number other than 1 to 3).
    void checkOnlyModel(int number)
    {
        modelo1 = number == 1;
        modelo2 = number == 2;
        modelo3 = number == 3;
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
    int modelNumber = 0;
    std::vector<MemberResult> members;
};

// The five report value fields, in the order RLLabel4, RLLabel9, RLLabel10, RLLabel11,
// RLLabel12: force, steel-bar weight, PVC weight, strand total, total weight.
using ReportTexts = std::array<std::string, 5>;

// A complete calculation. Nothing of it exists unless all three inputs were accepted.
struct Calculation
{
    double forca = 0;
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

// The whole "Calcular" run without a window. The force, then the steel-bar weight, then
// the PVC weight are checked before anything is produced; the first refused gives its
// exact error text and no result. A force whose strand counts or total would pass
// 2147483647 is refused as out of range. Depends on its arguments alone.
Checked<Calculation> calculate(const CalculationInput &input, const NumberSettings &settings);

} // namespace trelicas
