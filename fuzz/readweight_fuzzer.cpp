// Reading a weight: refusals carry the exact text; plain decimal texts agree with the
// standard library's reading and range; every accepted value writes back and reads again.
#include "truss/numberformat.h"
#include "truss/numberreading.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

bool isPlainDecimal(const std::string &text)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) {
        return false;
    }
    if (text[i] == '+' || text[i] == '-') {
        ++i;
    }
    return i < text.size() && text.find_first_not_of("0123456789", i) == std::string::npos &&
           !(text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const trelicas::Checked<std::int32_t> read = trelicas::readWeight(text);
    if (!read.accepted() && read.message() != "\"" + text + "\" is an invalid integer") {
        std::abort();
    }
    if (isPlainDecimal(text) && text.size() < 256) {
        errno = 0;
        const long long expected = std::strtoll(text.c_str(), nullptr, 10);
        const bool inRange = errno != ERANGE && expected >= INT32_MIN && expected <= INT32_MAX;
        if (read.accepted() != inRange || (inRange && read.value() != expected)) {
            std::abort();
        }
    }
    if (read.accepted()) {
        const trelicas::Checked<std::int32_t> again = trelicas::readWeight(trelicas::formatDecimal(read.value()));
        if (!again.accepted() || again.value() != read.value()) {
            std::abort();
        }
    }
    return 0;
}
