/*
 * Recognises one UTF-8 sequence at the front of a text and decodes it. The decoder takes both
 * validity and length from the recogniser, so it reads no byte that was not checked.
 */
#include "utf8.h"

namespace trelicas {

std::size_t utf8SequenceLength(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(text[i]);
    };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xbf;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // After e0, a second byte below a0 would spell a value under 0x800, which two bytes can
        // hold.
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The size test comes first, so byte(1) is read only where it exists.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) {
            return 0;
        }
    }
    return length;
}

std::uint32_t utf8CodePoint(std::string_view text)
{
    const std::size_t length = utf8SequenceLength(text);
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[i]));
    };
    if (length <= 1) {
        return length == 1 ? byte(0) : 0xfffd;
    }
    // At length 3 the mask is 0x0f: e2 82 ac gives 0x2, then 0x82, then 0x20ac.
    std::uint32_t point = byte(0) & (0x7fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (byte(i) & 0x3fu);
    }
    return point;
}

} // namespace trelicas
