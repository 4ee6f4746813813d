/*
 * Checks how numbered placeholders are filled into a message, and that a refusal keeps its
 * unfilled source, context and arguments beside the finished English text, so that a translation
 * can be filled with the same arguments.
 */
#include "truss/rejections.h"

#include <gtest/gtest.h>

namespace trelicas {
namespace {

TEST(FilledIn, replacesEachPlaceholderOnceInOnePass)
{
    struct FillCase
    {
        const char *name;
        const char *text;
        std::vector<std::string> arguments;
        const char *expected;
    };
    // The third case shows why one pass matters: its first argument is itself "%2", and filling
    // one number after the other would turn "%2 and x" into "x and x". A number without an
    // argument stays as written, as does a percent sign with no number after it.
    const FillCase cases[] = {
        {"one argument", "%1: too large", {"ponte.json"}, "ponte.json: too large"},
        {"in another order", "%2 before %1", {"a", "b"}, "b before a"},
        {"an argument holding a placeholder", "%1 and %2", {"%2", "x"}, "%2 and x"},
        {"a number without an argument", "%1 of %3", {"a"}, "a of %3"},
        {"a percent sign of its own", "100% of %1", {"a"}, "100% of a"},
        {"a trailing percent sign", "%1%", {"a"}, "a%"},
        {"no arguments", "nothing to fill", {}, "nothing to fill"},
    };
    for (const FillCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(filledIn(c.text, c.arguments), c.expected);
    }
}

TEST(Refusal, keepsItsSourceForTranslationBesideTheEnglishText)
{
    const Rejection rejection = refusal(translatable("Test", "%1 is not %2"), {"A", "B"});
    EXPECT_EQ(rejection.message, "A is not B");
    EXPECT_STREQ(rejection.context, "Test");
    EXPECT_STREQ(rejection.source, "%1 is not %2");
    EXPECT_EQ(rejection.arguments, (std::vector<std::string>{"A", "B"}));
    // The run time's texts carry none.
    EXPECT_EQ(invalidFloat("x").source, nullptr);
}

} // namespace
} // namespace trelicas
