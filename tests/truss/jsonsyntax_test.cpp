// The truss file's JSON refusals: our own short reason, at the place counted in characters,
// for the typos people make (typographic quotes, a no-break space, an unquoted word, a
// Latin-1 letter), and the scan agreeing with the JSON reader on what is JSON at all.
#include "truss/jsonsyntax.h"
#include "truss/trussfile.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace trelicas {
namespace {

// Each text goes through readTrussFile, so the test covers the position and wording a user is
// shown, not just the scan. Columns count characters, not bytes: in the row with "ção" before the
// x, ç and ã take two bytes each, so x is at column 17 where a byte count would give 19.
TEST(JsonSyntax, eachTypoHasItsReasonAndItsPlaceInCharacters)
{
    struct Typo
    {
        const char *name;
        std::string text;
        const char *message; // after "t.json"
    };
    // A printable character is shown in quotes beside its code; a no-break space, U+202E or U+001B
    // appears as its code alone. An unclosed string is reported at its opening quote, a bad escape
    // at its backslash. In 01 the 0 is already a whole number, so the 1 at column 10 is the
    // unexpected character.
    const Typo cases[] = {
        {"typographic quotes", "{\"name\": \u201cA\u201d}",
         ":1:10: not valid JSON: unexpected character '\u201c' (U+201C)"},
        {"a no-break space before a value", "{\"name\":\u00a0\"A\"}",
         ":1:9: not valid JSON: unexpected character U+00A0"},
        {"an unquoted word with accents", "{\"nodes\": {\"A\": ção}}",
         ":1:17: not valid JSON: unexpected character 'ç' (U+00E7)"},
        {"a Latin-1 letter in a string", "{\"name\": \"Ponte \xe9\"}",
         ":1:17: not valid JSON: invalid UTF-8 (byte 0xE9)"},
        {"columns after accents count characters", "{\"name\": \"ção\", x}",
         ":1:17: not valid JSON: unexpected character 'x' (U+0078)"},
        {"the end of the file", "{\"name\": \"A\",\n", ":2:1: not valid JSON: unexpected end of file"},
        {"a string not closed, at its quote", "{\"name\": \"Ponte", ":1:10: not valid JSON: unterminated string"},
        {"a line break in a string", "{\"name\": \"A\nB\"}",
         ":1:12: not valid JSON: control character U+000A in a string"},
        {"an unknown escape", "{\"name\": \"A\\qB\"}", ":1:12: not valid JSON: invalid escape in a string"},
        {"a lone surrogate", "{\"name\": \"\\udc00\"}", ":1:11: not valid JSON: invalid escape in a string"},
        {"a trailing comma", "{\"name\": \"A\",}", ":1:14: not valid JSON: unexpected character '}' (U+007D)"},
        {"a leading zero", "{\"pin\": 01}", ":1:10: not valid JSON: unexpected character '1' (U+0031)"},
        {"a right-to-left override outside a string", "{\u202e}", ":1:2: not valid JSON: unexpected character U+202E"},
        {"an escape outside a string", "\x1b[2J", ":1:1: not valid JSON: unexpected character U+001B"},
    };
    for (const Typo &c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<TeamTruss> read = readTrussFile(c.text, "t.json");
        ASSERT_FALSE(read.accepted());
        EXPECT_EQ(read.message(), std::string("t.json") + c.message);
        // Must stop here on null, because the next line builds a std::string from this pointer.
        ASSERT_NE(read.rejection().source, nullptr);
        // The source is the message before its file, line and column are filled in. rfind from
        // position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(std::string(read.rejection().source).rfind("%1:%2:%3: not valid JSON", 0), 0U);
    }
}

// The table holds no expected verdicts: the JSON library decides each text, and the scan has to
// agree. A new row needs only the text.
TEST(JsonSyntax, theScanAcceptsWhatTheReaderAccepts)
{
    // Byte-level rows: EF BB BF is a whole byte order mark and EF BB a cut-off one; C3 lacks its
    // second byte; ED A0 80 encodes a surrogate; F4 90 80 80 lies above U+10FFFF.
    const std::string texts[] = {
        "{}",
        "[]",
        " {\"a\": [1, -0, 0.5, 1e5, 2E-3, -1.5e+7, true, false, null, \"x\\n\\u00e9\\ud83c\\udf09\"]} ",
        "\xEF\xBB\xBF{}",
        "\"ç\"",
        "0",
        "[[[[[]]]]]",
        "{\"a\": {\"b\": {}}}",
        // Refused by both.
        "",
        " ",
        "{",
        "[1,]",
        "[1 2]",
        "{\"a\" 1}",
        "{\"a\": }",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "tru",
        "nul",
        "[]]",
        "{}{}",
        "'a'",
        "\"\\u12\"",
        "\"\\ud800\"",
        "\"\\ud800\\u0041\"",
        "\"\xc3\"",
        "\"\xed\xa0\x80\"",
        "\"\t\"",
        "{\"a\":1,}",
        "\xEF\xBB{}",
        "[\"\xf4\x90\x80\x80\"]",
        "\"\x7f\xc2\x85\"",
    };
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        // accept returns false on bad input where parse would throw, so refused texts need no try
        // block.
        const bool readerAccepts = nlohmann::json::accept(text);
        EXPECT_EQ(!firstJsonSyntaxError(text).has_value(), readerAccepts);
    }
}

// The reader refuses a number too large for a double; the scan names the one it refuses.
TEST(JsonSyntax, theFirstNumberTooLargeIsTheOneTheReaderRefuses)
{
    struct Case
    {
        const char *text;
        std::optional<std::string> tooLarge;
    };
    // The exponent alone can't decide: 0.001e311 is 1e308 and fits, 0.001e312 is 1e309 and
    // doesn't, while 223456789e300 is about 2.23e308, past the largest double of about 1.80e308. A
    // zero mantissa stays zero under any exponent, and a tiny number is not too large. The
    // twenty-digit exponents would overflow a 64-bit integer.
    const Case cases[] = {
        {"[1e999]", "1e999"},
        {"[1, -2E+400]", "-2E+400"},
        {"[1e-400, 3e999, 4e999]", "3e999"},
        {"[0.0000e999]", std::nullopt},
        {"[0e99999999999999999999]", std::nullopt},
        {"[223456789e300]", "223456789e300"},
        {"[1.7976931348623157e308]", std::nullopt},
        {"[1.8e308]", "1.8e308"},
        {"[0.001e311]", std::nullopt},
        {"[0.001e312]", "0.001e312"},
        {"[1e-99999999999999999999]", std::nullopt},
        {"{\"1e999\": 2e999}", "2e999"},
        {"[100000000000000000000000000000]", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string_view> found = firstNumberTooLarge(c.text);
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.tooLarge);
        try {
            EXPECT_TRUE(nlohmann::json::parse(c.text).is_array());
            // Reached only when parse did not throw, so the row must name no number.
            EXPECT_FALSE(c.tooLarge.has_value());
        } catch (const nlohmann::json::out_of_range &error) {
            ASSERT_TRUE(c.tooLarge.has_value());
            // The quotes around the number make the match cover all of it, not the tail of a
            // longer one.
            EXPECT_NE(std::string(error.what()).find("'" + *c.tooLarge + "'"), std::string::npos) << error.what();
        }
    }
}

// A scan calling itself for each bracket would need 200000 nested calls here and could exhaust the
// stack.
TEST(JsonSyntax, deepNestingIsScannedWithoutRecursion)
{
    const std::size_t depth = 200000;
    const std::string open(depth, '[');
    EXPECT_FALSE(firstJsonSyntaxError(open + std::string(depth, ']')).has_value());
    const auto error = firstJsonSyntaxError(open);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fault, JsonFault::endOfFile);
    // Byte offsets count from 0, so the end of the file is at the text's length, one past the last
    // bracket.
    EXPECT_EQ(error->byte, depth);
}

} // namespace
} // namespace trelicas
