// The escaping's ranges to their ends: every C0 character, DEL and every C1 character
// (U+0080 to U+009F) escaped; the characters just outside them kept.
#include "platform/terminaltext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace trelicas {
namespace {

std::string utf8(char32_t c)
{
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else {
        text += static_cast<char>(0xc0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3f));
    }
    return text;
}

TEST(TerminalTextRanges, everyControlCharacterToBothEndsOfItsRangeIsEscaped)
{
    char expected[16];
    for (char32_t c = 0; c <= 0x1f; ++c) {
        SCOPED_TRACE(static_cast<int>(c));
        std::snprintf(expected, sizeof expected, "\\x%02x", static_cast<unsigned>(c));
        EXPECT_EQ(escapeControlCharacters("a" + utf8(c) + "b"), std::string("a") + expected + "b");
    }
    EXPECT_EQ(escapeControlCharacters("a\x7f"
                                      "b"),
              "a\\x7fb");
    for (char32_t c = 0x80; c <= 0x9f; ++c) {
        SCOPED_TRACE(static_cast<int>(c));
        std::snprintf(expected, sizeof expected, "\\u%04x", static_cast<unsigned>(c));
        EXPECT_EQ(escapeControlCharacters("a" + utf8(c) + "b"), std::string("a") + expected + "b");
    }
    // Just outside: the space, the tilde, the no-break space and the inverted exclamation mark.
    for (const char32_t kept : {char32_t{0x20}, char32_t{0x7e}, char32_t{0xa0}, char32_t{0xa1}, char32_t{0xff}}) {
        SCOPED_TRACE(static_cast<int>(kept));
        EXPECT_EQ(escapeControlCharacters("a" + utf8(kept) + "b"), "a" + utf8(kept) + "b");
    }
    // The line end, kept where line ends are, and only it.
    EXPECT_EQ(escapeControlCharacters("a\nb\rc", true), "a\nb\\x0dc");
}

} // namespace
} // namespace trelicas
