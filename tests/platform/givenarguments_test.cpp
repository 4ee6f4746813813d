/*
 * Checks how command line arguments become text, and how those left after Qt has taken its own are
 * matched to the ones first given. Bytes that do not decode are shown as escapes and the argument
 * is marked inexact, so a caller can find the first such argument and name it.
 */
#include "platform/givenarguments.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace trelicas {
namespace {

#ifndef _WIN32
// Qt 6 reads file names as UTF-8 on every Linux locale, so these are the bytes the
// system's encoding refuses.
TEST(GivenArguments, bytesThatAreNotTextAreShownEscapedAndMarked)
{
    struct Case
    {
        const char *name;
        const char *bytes;
        const char *shown;
        // False once a byte had to be escaped. A replacement character that was itself encoded in
        // the argument stays exact, so its presence in the text is no sign of a failed decoding.
        bool exact;
    };
    const Case cases[] = {
        {"plain", "ponte.json", "ponte.json", true},
        {"accents and a π", "ponte-s\xc3\xa3o-\xcf\x80.json", "ponte-s\xc3\xa3o-\xcf\x80.json", true},
        {"an emoji", "\xf0\x9f\x8c\x89.json", "\xf0\x9f\x8c\x89.json", true},
        {"a Latin-1 ó alone", "\xf3.json", "\\xf3.json", false},
        {"a Latin-1 ã inside", "ponte-s\xe3o.json", "ponte-s\\xe3o.json", false},
        {"a cut UTF-8 character at the end", "a\xc3", "a\\xc3", false},
        {"an encoded replacement character is text", "\xef\xbf\xbd.json", "\xef\xbf\xbd.json", true},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const GivenArgument argument = decodedArgument(c.bytes);
        EXPECT_EQ(argument.text.toStdString(), std::string(c.shown));
        EXPECT_EQ(argument.exact, c.exact);
    }
}
#endif

TEST(GivenArguments, whatQtLeavesIsFoundByItsPointer)
{
    std::string name = "trelicas";
    std::string style = "-style";
    std::string fusion = "fusion";
    std::string file = "ponte.trelica.json";
    std::array<char *, 5> argv{name.data(), style.data(), fusion.data(), file.data(), nullptr};
    // Taken before the pointers move, while all four arguments are still in place. The array
    // points into the strings above, so they must outlive it.
    const GivenArguments given(4, argv.data());
    // Qt takes "-style fusion" out by moving the pointers after them.
    argv[1] = argv[3];
    // The list now holds two arguments, the program's name and the file, and ends with a null
    // pointer as argv does.
    argv[2] = nullptr;
    const std::vector<GivenArgument> left = given.left(2, argv.data());
    ASSERT_EQ(left.size(), 2U);
    EXPECT_EQ(left[1].text, QStringLiteral("ponte.trelica.json"));
    EXPECT_TRUE(left[1].exact);
    EXPECT_EQ(textsOf(left).size(), 2);
    EXPECT_FALSE(firstInexact(left));
}

TEST(GivenArguments, theFirstInexactArgumentIsNamed)
{
    const std::vector<GivenArgument> arguments{
        {QStringLiteral("a"), true}, {QStringLiteral("\\xf3"), false}, {QStringLiteral("\\xe3"), false}};
    // Two arguments are inexact; the earlier one in the list is the answer.
    EXPECT_EQ(firstInexact(arguments), QStringLiteral("\\xf3"));
}

} // namespace
} // namespace trelicas
