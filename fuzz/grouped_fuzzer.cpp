// The grouped whole number ("over 1,000"), against answers found another way: eight bytes
// are the number, the ninth picks the separator. The digits are the number's decimal
// digits, a minus sign first for a negative one; the separators, and only they, stand
// between groups of three counted from the right, the first group one to three digits.
#include "fuzzcommon.h"
#include "truss/numberformat.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

using trelicas::fuzzing::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8 && i < size; ++i) {
        bits |= static_cast<std::uint64_t>(data[i]) << (8 * i);
    }
    std::int64_t value = 0;
    std::memcpy(&value, &bits, sizeof value);
    static const std::array<std::string_view, 9> separators{",", ".", " ", "", "'", "\u00a0", "\u202f", "\u066c", "--"};
    const std::string_view separator = separators[size > 8 ? data[8] % separators.size() : 0];
    const std::string text = trelicas::formatGrouped(value, separator);

    // The digits, from the number itself, least significant first.
    std::string digits;
    std::uint64_t magnitude = value < 0 ? 0 - bits : bits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    std::string expected = value < 0 ? "-" : "";
    const std::size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    expected += digits.substr(0, head);
    for (std::size_t i = head; i < digits.size(); i += 3) {
        expected += separator;
        expected += digits.substr(i, 3);
    }
    check(text == expected);
    return 0;
}
