// The whole calculation run on arbitrary texts, flags and separators: a refusal carries
// exactly one of the error texts, and an accepted run adds up.
#include "fuzzsettings.h"
#include "truss/calculation.h"
#include "truss/diagram.h"
#include "truss/numberformat.h"

#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

std::string quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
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
    input.forceText = texts[0];
    // Any combination of the three buttons, as the group cannot enforce one in the core.
    input.modelo1 = flags & 1;
    input.modelo2 = flags & 2;
    input.modelo3 = flags & 4;
    input.barWeightText = texts[1];
    input.pvcWeightText = texts[2];
    const trelicas::Checked<trelicas::Calculation> result = trelicas::calculate(input, settings);
    if (!result.accepted()) {
        const std::string &message = result.message();
        check(message == quoted(texts[0]) + " is an invalid float" ||
              message == quoted(texts[1]) + " is an invalid integer" ||
              message == quoted(texts[2]) + " is an invalid integer" ||
              message == quoted(texts[0]) + " is out of range: a member would need more than 2147483647 strands");
        return 0;
    }
    const trelicas::Calculation &c = result.value();
    long long total = 0;
    std::size_t members = 0;
    for (const trelicas::ModelRun &run : c.models) {
        for (const trelicas::MemberResult &m : run.members) {
            check(m.barras >= 1);
            check(m.barrasi == trelicas::penWidthClass(m.barras));
            check(m.countText == "b=" + std::to_string(m.barras));
            total += m.barras;
            ++members;
        }
    }
    check(total == c.strandTotal);
    check(c.totalWeight == static_cast<long long>(c.strandTotal) + c.barWeight + c.pvcWeight);
    check(c.strandTotalText == std::to_string(c.strandTotal) && c.totalWeightText == std::to_string(c.totalWeight));
    check(c.report[0] == trelicas::formatGeneral(c.forca, settings.decimalSeparator));
    check(trelicas::diagramOf(c).size() == 4 * members + c.models.size());
    // The same inputs give the same result.
    const trelicas::Checked<trelicas::Calculation> again = trelicas::calculate(input, settings);
    check(again.accepted() && again.value().strandTotal == c.strandTotal && again.value().report == c.report);
    return 0;
}
