/*
 * Checks how many bytes of a text can be written now when its end may hold an incomplete UTF-8
 * character.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

namespace trelicas {
namespace {

TEST(Console, aCharacterCutAtTheEndWaitsForTheRestOfIt)
{
    struct Case
    {
        const char *name;
        std::string text;
        // Counted in bytes, not characters: "macarr" is 6, ã takes 2 and o takes 1, so the whole
        // word gives 9, while the text cut after ã's first byte gives 6.
        std::size_t whole;
    };
    const Case cases[] = {
        {"nothing", "", 0},
        {"plain text", "Barra\n", 6},
        {"a whole ã", "macarr\xc3\xa3o", 9},
        {"ã cut after its first byte", "macarr\xc3", 6},
        {"– cut after one byte", "D\xe2", 1},
        {"– cut after two bytes", "D\xe2\x80", 1},
        {"a whole –", "D\xe2\x80\x93", 4},
        {"an emoji cut after three bytes", "a\xf0\x9f\x8c", 1},
        {"a whole emoji", "a\xf0\x9f\x8c\x89", 5},
        {"a stray continuation byte is written", "a\x80", 2},
        {"a byte that starts no character is written", "a\xff", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wholeUtf8Length(c.text), c.whole);
    }
}

} // namespace
} // namespace trelicas
