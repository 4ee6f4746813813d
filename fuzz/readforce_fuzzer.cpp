// Reading the force: refusals carry the exact text; an accepted value is finite and its
// general text reads back to within the 15 significant digits that text keeps.
#include "fuzzsettings.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const trelicas::NumberSettings settings = trelicas::fuzzing::settingsFor(data[0]);
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    const trelicas::Checked<double> read = trelicas::readForce(text, settings);
    if (!read.accepted()) {
        if (read.message() != "\"" + text + "\" is an invalid float") {
            std::abort();
        }
        return 0;
    }
    const double value = read.value();
    if (!std::isfinite(value)) {
        std::abort();
    }
    const std::string general = trelicas::formatGeneral(value, settings.decimalSeparator);
    const trelicas::Checked<double> again = trelicas::readForce(general, settings);
    // Fifteen digits of the largest doubles round past the double range, so their text
    // is refused; such forces need too many strands to ever reach the report.
    if (std::fabs(value) > 1.79769313486231e308) {
        return 0;
    }
    if (!again.accepted() || std::signbit(again.value()) != std::signbit(value)) {
        std::abort();
    }
    // 15 significant digits, rounded: at most half a unit in the 15th digit, plus the
    // reading's own rounding.
    const double tolerance = (5e-15 + 4 * std::numeric_limits<double>::epsilon()) * std::fabs(value) +
                             2 * std::numeric_limits<double>::denorm_min();
    if (std::fabs(again.value() - value) > tolerance) {
        std::abort();
    }
    return 0;
}
