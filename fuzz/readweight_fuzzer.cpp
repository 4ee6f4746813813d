// Reading a weight, against a second reader written here another way: the refusal text,
// every base prefix, the sign, the 32-bit limits and the 255-character limit.
#include "fuzzcommon.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"

#include <charconv>
#include <optional>
#include <string>

using trelicas::fuzzing::check;

namespace {

// The weight rules read with std::from_chars for the digits.
std::optional<std::int32_t> expectedWeight(std::string_view text)
{
    if (text.empty() || text.size() > 255) {
        return std::nullopt;
    }
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(start);
    bool negative = false;
    if (rest.front() == '+' || rest.front() == '-') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    int base = 10;
    struct Prefix
    {
        std::string_view text;
        int base;
    };
    for (const Prefix &prefix : {Prefix{"0x", 16}, Prefix{"0X", 16}, Prefix{"$", 16}, Prefix{"x", 16}, Prefix{"X", 16},
                                 Prefix{"%", 2}, Prefix{"&", 8}}) {
        if (rest.substr(0, prefix.text.size()) == prefix.text) {
            base = prefix.base;
            rest.remove_prefix(prefix.text.size());
            break;
        }
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
    if (error != std::errc() || end != rest.data() + rest.size()) {
        return std::nullopt; // a stray character, or past 64 bits and so past every limit
    }
    if (base == 10) {
        if (negative ? magnitude > 2147483648ULL : magnitude > 2147483647ULL) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(negative ? -static_cast<long long>(magnitude)
                                                  : static_cast<long long>(magnitude));
    }
    if (magnitude > 4294967295ULL) {
        return std::nullopt;
    }
    // Other bases give a 32-bit pattern, then the sign negates it.
    std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    if (negative) {
        pattern = ~pattern + 1U;
    }
    return static_cast<std::int32_t>(pattern);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const trelicas::Checked<std::int32_t> read = trelicas::readWeight(text);
    const std::optional<std::int32_t> expected = expectedWeight(text);
    check(read.accepted() == expected.has_value());
    if (!read.accepted()) {
        check(read.message() == std::string(1, '"').append(text).append("\" is an invalid integer"));
        return 0;
    }
    check(read.value() == *expected);
    const trelicas::Checked<std::int32_t> again = trelicas::readWeight(trelicas::formatDecimal(read.value()));
    check(again.accepted() && again.value() == read.value());
    return 0;
}
