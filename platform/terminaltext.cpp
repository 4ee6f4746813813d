/*
 * Walks UTF-8 text from the front: sequenceLength measures and validates one sequence, and
 * escapeControlCharacters copies, escapes or replaces it, then drops it and goes on until nothing
 * is left.
 */
#include "terminaltext.h"

#include <cstdint>
#include <cstdio>

namespace trelicas {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(text[i]);
    };
    // Read without a size check, so the text must not be empty; the caller's loop condition sees
    // to that.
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
        // Three bytes begin at U+0800, so e0 80 would be an overlong form; the limits for f0 and
        // f4 likewise keep out overlong forms and anything above U+10FFFF.
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off at the end of the text is refused before its
    // second byte is read.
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

} // namespace

std::string escapeControlCharacters(std::string_view text, bool keepLineEnds)
{
    std::string shown;
    shown.reserve(text.size());
    char escape[8];
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        const auto lead = static_cast<std::uint8_t>(text[0]);
        if (length == 0) {
            // Only one byte is dropped, so a good character after a broken sequence survives: e2
            // 82 41 gives two U+FFFD and then A.
            shown += "\uFFFD";
            text.remove_prefix(1);
            continue;
        }
        if (length == 1 && (lead < 0x20 || lead == 0x7f) && !(keepLineEnds && lead == '\n')) {
            std::snprintf(escape, sizeof escape, "\\x%02x", lead);
            shown += escape;
        } else if (length == 2 && lead == 0xc2 && static_cast<std::uint8_t>(text[1]) < 0xa0) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<std::uint8_t>(text[1])));
            shown += escape;
        } else {
            shown.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return shown;
}

} // namespace trelicas
