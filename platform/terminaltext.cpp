/*
 * Walks UTF-8 text one sequence at a time and copies each one, or puts a visible escape in its
 * place. The length found for a sequence decides which test applies, and also how far the walk
 * moves on.
 */
#include "terminaltext.h"

#include "truss/utf8.h"

#include <cstdint>
#include <cstdio>

namespace trelicas {

namespace {

// The bidirectional embeddings, overrides and isolates, which reorder the text after them
// on the screen: LRE, RLE, PDF, LRO, RLO (U+202A to U+202E) and LRI, RLI, FSI, PDI (U+2066
// to U+2069).
bool isBidiControl(std::string_view sequence)
{
    // All nine controls are three bytes long and begin with 0xe2, so the size test also guards the
    // reads of the second and third bytes.
    if (sequence.size() != 3 || static_cast<std::uint8_t>(sequence[0]) != 0xe2) {
        return false;
    }
    const auto second = static_cast<std::uint8_t>(sequence[1]);
    const auto third = static_cast<std::uint8_t>(sequence[2]);
    return (second == 0x80 && third >= 0xaa && third <= 0xae) || (second == 0x81 && third >= 0xa6 && third <= 0xa9);
}

} // namespace

std::string escapeControlCharacters(std::string_view text, bool keepLineEnds)
{
    std::string shown;
    shown.reserve(text.size());
    char escape[8];
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        const auto lead = static_cast<std::uint8_t>(text[0]);
        // No valid sequence starts here: one byte is replaced and skipped, so the loop still
        // advances and reading resumes at the next byte.
        if (length == 0) {
            shown += "\uFFFD";
            text.remove_prefix(1);
            continue;
        }
        if (length == 1 && (lead < 0x20 || lead == 0x7f) && !(keepLineEnds && lead == '\n')) {
            std::snprintf(escape, sizeof escape, "\\x%02x", lead);
            shown += escape;
        } else if (length == 2 && lead == 0xc2 && static_cast<std::uint8_t>(text[1]) < 0xa0) {
            // After the lead byte 0xc2 the second byte equals the code point: c2 9b is U+009B.
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<std::uint8_t>(text[1])));
            shown += escape;
        } else if (isBidiControl(text.substr(0, length))) {
            // Puts the code point together from its bytes: e2 81 a6 gives 0x2000 | 1 << 6 | 0x26,
            // which is 0x2066.
            std::snprintf(escape, sizeof escape, "\\u%04x",
                          static_cast<unsigned>(0x2000 | ((static_cast<std::uint8_t>(text[1]) & 0x3f) << 6) |
                                                (static_cast<std::uint8_t>(text[2]) & 0x3f)));
            shown += escape;
        } else {
            shown.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return shown;
}

} // namespace trelicas
