// The whole calculation run on arbitrary texts, flags and separators, against answers
// found another way: the refusal is the one for the first bad input in the run's order;
// every force agrees with statics on the model's real geometry within the table's
// rounded coefficients; every count agrees with the strand rules done in doubles;
// mirror-image members agree exactly; −F flips every force; counts never fall as |F|
// grows; and the totals add up.
#include "fuzzcommon.h"
#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/diagram.h"
#include "truss/memberevaluation.h"
#include "truss/modelcatalogue.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/rejections.h"
#include "truss/statics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using trelicas::fuzzing::check;

namespace {

// Each member's statics force under 1 kg, per model, in table order.
const std::vector<double> &unitStaticsForces(const trelicas::ModelEntry &model)
{
    static const std::vector<std::vector<double>> forces = [] {
        std::vector<std::vector<double>> all;
        for (const trelicas::ModelEntry &entry : trelicas::modelCatalogue) {
            all.push_back(trelicas::modelUnitStatics(entry).unitForces);
        }
        return all;
    }();
    return forces[static_cast<std::size_t>(model.number - 1)];
}

// Model 3's table has its inner diagonals in compression where statics has tension.
bool tableSignDiffers(const trelicas::ModelEntry &model, const trelicas::TrussMember &row)
{
    const std::string name = trelicas::memberName(row, "-");
    return model.number == 3 && (name == "C-D" || name == "D-G");
}

// The strand rules in doubles; nothing where the quotient is too near a whole number
// for doubles to tell which side it lies on.
std::optional<long long> strandsInDoubles(double esforco)
{
    if (esforco == 0) {
        return 1;
    }
    const double quotient =
        esforco > 0 ? esforco / 4.267 : std::sqrt(27.5 * 27.5 * -esforco / (0.09 * 0.09 * 0.09 * 0.09 * 279056.0));
    if (std::fabs(quotient - std::round(quotient)) <= 1e-9 * std::fabs(quotient)) {
        return std::nullopt;
    }
    return static_cast<long long>(std::ceil(quotient));
}

const trelicas::TrussMember *mirrorOf(const trelicas::ModelEntry &model, const trelicas::TrussMember &row)
{
    const auto node = [&](char name) {
        for (const trelicas::GeometryNode &n : model.geometry.nodes) {
            if (n.name == name) {
                return n;
            }
        }
        return trelicas::GeometryNode{'?', {-1, -1}};
    };
    const auto mirrored = [&](char name) {
        const trelicas::GeometryNode n = node(name);
        for (const trelicas::GeometryNode &m : model.geometry.nodes) {
            if (std::fabs(m.at.x - (110.0 - n.at.x)) < 1e-9 && std::fabs(m.at.y - n.at.y) < 1e-9) {
                return m.name;
            }
        }
        return '?';
    };
    const char from = mirrored(row.from);
    const char to = mirrored(row.to);
    for (const trelicas::TrussMember &other : model.table.members) {
        if ((other.from == from && other.to == to) || (other.from == to && other.to == from)) {
            return &other;
        }
    }
    return nullptr;
}

void checkMember(const trelicas::ModelEntry &model, std::size_t index, const trelicas::MemberResult &m, double forca)
{
    const trelicas::TrussMember &row = *m.row;
    // Statics, within the table's rounded coefficients (1.41 for √2, 0.688, 1.176).
    const double statics = unitStaticsForces(model)[index] * forca;
    const double expected = tableSignDiffers(model, row) ? -statics : statics;
    check(std::fabs(m.esforco - expected) <= 0.003 * std::fabs(expected) + 1e-9 * std::fabs(forca) + 1e-300);
    if (const std::optional<long long> strands = strandsInDoubles(m.esforco)) {
        check(m.barras == *strands);
    }
    check(m.barrasi == trelicas::penWidthClass(m.barras));
    check(m.countText == "b=" + std::to_string(m.barras));
    check(m.forceText == "e=" + trelicas::formatForce(m.esforco, row.format, "."));
    if (const trelicas::TrussMember *mirror = mirrorOf(model, row)) {
        const trelicas::MemberEvaluation other = trelicas::evaluateMember(*mirror, forca);
        check(other.esforco == m.esforco && other.barras == m.barras);
    } else {
        check(false); // the three models are symmetric
    }
    const trelicas::MemberEvaluation flipped = trelicas::evaluateMember(row, -forca);
    check(flipped.esforco == -m.esforco || (m.esforco == 0 && flipped.esforco == 0));
    const trelicas::MemberEvaluation larger = trelicas::evaluateMember(row, forca * 1.001);
    check(!larger.barras || *larger.barras >= m.barras);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    static_assert(trelicas::modelCatalogue.size() <= 8, "one bit of the first byte a model button");
    const std::uint8_t flags = data[0];
    const trelicas::NumberSettings settings = trelicas::fuzzing::settingsFor(data[1]);
    // The three texts, separated by NUL bytes; missing ones keep the window's defaults.
    std::string texts[3] = {"", "100", "50"};
    std::size_t field = 0;
    std::string current;
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == 0) {
            texts[field] = current;
            current.clear();
            if (++field == 3) {
                break;
            }
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (field < 3) {
        texts[field] = current;
    }

    trelicas::CalculationInput input;
    input.loadText = texts[0];
    // Any combination of the buttons, as the group cannot enforce one in the core.
    for (std::size_t i = 0; i < input.checked.size(); ++i) {
        input.checked[i] = ((flags >> i) & 1U) != 0;
    }
    input.barWeightText = texts[1];
    input.pvcWeightText = texts[2];
    const trelicas::Checked<trelicas::Calculation> result = trelicas::calculate(input, settings);

    // The first bad input, in the order force, steel bar, PVC, refuses the run.
    const trelicas::Checked<double> force = trelicas::readForce(texts[0], settings);
    const trelicas::Checked<std::int32_t> bar = trelicas::readWeight(texts[1]);
    const trelicas::Checked<std::int32_t> pvc = trelicas::readWeight(texts[2]);
    if (!force.accepted() || !bar.accepted() || !pvc.accepted()) {
        const std::string &first = !force.accepted() ? force.message()
                                   : !bar.accepted() ? bar.message()
                                                     : pvc.message();
        check(!result.accepted() && result.message() == first);
        return 0;
    }
    if (!result.accepted()) {
        // Only a force far past any bridge needs more strands than an int holds.
        check(std::fabs(force.value()) > 1e6 && std::ranges::count(input.checked, true) != 0);
        check(result.message() == trelicas::outOfRange(texts[0]).message);
        return 0;
    }
    const trelicas::Calculation &c = result.value();
    check(c.load == force.value() && c.barWeight == bar.value() && c.pvcWeight == pvc.value());
    long long total = 0;
    std::size_t members = 0;
    for (const trelicas::ModelRun &run : c.models) {
        const trelicas::ModelEntry *entry = run.model;
        check(entry != nullptr);
        const trelicas::ModelEntry &model = *entry;
        check(run.members.size() == model.table.members.size());
        for (std::size_t i = 0; i < run.members.size(); ++i) {
            const trelicas::MemberResult &m = run.members[i];
            check(m.row == &model.table.members[i] && m.index == static_cast<int>(i) + 1);
            if (settings.decimalSeparator == ".") {
                checkMember(model, i, m, c.load);
            }
            total += m.barras;
            ++members;
        }
    }
    check(std::cmp_equal(c.models.size(), std::ranges::count(input.checked, true)));
    check(total == c.strandTotal);
    check(c.totalWeight == static_cast<long long>(c.strandTotal) + bar.value() + pvc.value());
    check(c.strandTotalText == std::to_string(c.strandTotal) && c.totalWeightText == std::to_string(c.totalWeight));
    check(c.report[0] == trelicas::formatGeneral(c.load, settings.decimalSeparator));
    check(c.report[1] == std::to_string(bar.value()) && c.report[2] == std::to_string(pvc.value()));
    check(trelicas::diagramOf(c).size() == 4 * members + c.models.size());
    return 0;
}
