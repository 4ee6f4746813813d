/*
 * Checks that text bound for a terminal has its control characters and bidirectional controls
 * turned into visible escapes, while other characters pass unchanged. Bytes that are not valid
 * UTF-8 become replacement characters.
 */
#include "platform/terminaltext.h"

#include <gtest/gtest.h>

#include <string>

namespace trelicas {
namespace {

TEST(TerminalText, controlCharactersAreShownNotActedOn)
{
    struct Case
    {
        const char *name;
        // A std::string with an explicit length can carry a NUL; a plain literal would end at it.
        // That case counts 8 bytes, the NUL among them.
        std::string text;
        std::string shown;
        // By default a line feed is escaped as \x0a, so a name cannot break a line; a table sets
        // this to keep its own line ends.
        bool keepLineEnds = false;
    };
    const Case cases[] = {
        {"plain text and accents stay", "Ponte da equipe — ç ã ó", "Ponte da equipe — ç ã ó"},
        {"a title and a clear screen", "\x1b]0;pwned\x07\x1b[2J", "\\x1b]0;pwned\\x07\\x1b[2J"},
        {"NUL, tab, carriage return, DEL", std::string("a\0b\tc\rd\x7f", 8), "a\\x00b\\x09c\\x0dd\\x7f"},
        {"a line end in a name", "A\nB", "A\\x0aB"},
        {"line ends of a table kept", "A\nB\x1b\n", "A\nB\\x1b\n", true},
        {"C1 control sequence introducer",
         "x\xc2\x9b"
         "2J",
         "x\\u009b2J"},
        {"no-break space is not a control",
         "1\xc2\xa0"
         "000",
         "1\xc2\xa0"
         "000"},
        {"bytes that are not UTF-8", "a\xff\xc3(b\xe2\x82", "a\uFFFD\uFFFD(b\uFFFD\uFFFD"},
        {"an overlong encoding of ESC", "\xc0\x9b", "\uFFFD\uFFFD"},
        {"a surrogate", "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"a right-to-left override", "A\u202eB", "A\\u202eB"},
        {"every embedding and override", "\u202a\u202b\u202c\u202d", "\\u202a\\u202b\\u202c\\u202d"},
        {"every isolate", "\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},
        {"neighbours of the bidi controls stay", "\u2029\u202f\u2065\u206a\u2013", "\u2029\u202f\u2065\u206a\u2013"},
        {"four-byte characters stay", "\xf0\x9f\x8c\x89", "\xf0\x9f\x8c\x89"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Invalid input gives one U+FFFD for each byte: the cut \xe2\x82 gives two and the encoded
        // surrogate three. The overlong ESC is not decoded to \x1b either.
        EXPECT_EQ(escapeControlCharacters(c.text, c.keepLineEnds), c.shown);
    }
}

} // namespace
} // namespace trelicas
