/*
 * Checks how text becomes a force (a double) or a weight (a 32-bit integer), and which message
 * comes back when it is refused. Both readers return a Checked, and the table tests ask accepted()
 * before they take value() or message(). Reading a force depends on the separators passed in
 * NumberSettings; reading a weight takes no settings. Separate tests cover what the tables do not
 * show, such as the sign of zero, the length limit and agreement with strtod.
 */
#include "tests/support/exactdecimal.h"
#include "truss/numberreading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace trelicas {
namespace {

// The decimal separator comes first, the thousands separator second.
const NumberSettings pointDecimal{".", ","};
const NumberSettings commaDecimal{",", "."};

struct ForceCase
{
    const char *name;
    const char *text;
    double value;
};

const ForceCase acceptedWithPoint[] = {
    {"plain 10", "10", 10},
    {"spaces around", " 10 ", 10},
    {"plus sign", "+10", 10},
    {"exponent", "1e1", 10},
    {"capital exponent with sign", "1E+1", 10},
    {"trailing point", "10.", 10},
    {"leading point", ".5", 0.5},
    {"negative", "-10", -10},
    {"tabs and newline around", "\t7\n", 7},
    {"negative exponent", "25e-1", 2.5},
    {"decimal 128.01 to nearest", "128.01", 128.01},
    {"decimal 2.675 to nearest", "2.675", 2.675},
    {"0.1 to nearest", "0.1", 0.1},
    {"many fraction digits", "0.16666666666666666666666", 0.16666666666666666},
    {"leading zeros", "007.50", 7.5},
    {"tiny beyond double range underflows to zero", "1e-400", 0.0},
    {"largest double", "1.7976931348623157e308", 1.7976931348623157e308},
};

// A thousands separator is refused rather than skipped, so "1,000" is no number here. Overflow is
// refused as well ("1e400"), while underflow is accepted as zero ("1e-400" in the table above).
const char *const rejectedWithPoint[] = {
    "",    " ",     "1e",     ".",     "abc", "1/2", "12,5", "1,000", "0x10",  "inf",
    "nan", "1e400", "-1e400", "1.2.3", "--1", "1e+", "e5",   "1 0",   "10 kg", "1e5.5",
};

TEST(ReadForce, acceptsNumbersWithAPoint)
{
    for (const ForceCase &c : acceptedWithPoint) {
        SCOPED_TRACE(c.name);
        const Checked<double> read = readForce(c.text, pointDecimal);
        ASSERT_TRUE(read.accepted());
        // Exact comparison, so a result one double away fails. It cannot tell 0.0 from -0.0;
        // keepsTheSignOfZero does that.
        EXPECT_EQ(read.value(), c.value);
    }
}

TEST(ReadForce, rejectsWithTheInvalidFloatText)
{
    for (const char *text : rejectedWithPoint) {
        SCOPED_TRACE(text);
        const Checked<double> read = readForce(text, pointDecimal);
        ASSERT_FALSE(read.accepted());
        // The message quotes the text as it was given: for " " the space stays between the quotes,
        // untrimmed.
        EXPECT_EQ(read.message(), std::string(1, '"').append(text).append("\" is an invalid float"));
    }
}

TEST(ReadForce, commaDecimalSeparator)
{
    EXPECT_EQ(readForce("12,5", commaDecimal).value(), 12.5);
    EXPECT_EQ(readForce(" -0,5e1 ", commaDecimal).value(), -5.0);
    EXPECT_FALSE(readForce("12.5", commaDecimal).accepted());
    EXPECT_FALSE(readForce("1.000", commaDecimal).accepted());
    EXPECT_FALSE(readForce("1,2,3", commaDecimal).accepted());
}

TEST(ReadForce, aPointOrAThousandsSeparatorIsRefusedWhateverTheOtherSeparator)
{
    struct SeparatorCase
    {
        const char *name;
        NumberSettings settings;
        const char *text;
    };
    // A space that serves as thousands separator refuses the text even at its ends, though " 10 "
    // is accepted where a comma groups. The separator therefore has to be looked for before the
    // text is trimmed.
    const SeparatorCase cases[] = {
        {"point where a comma is decimal and a space groups", {",", " "}, "1.5"},
        {"point where a comma is decimal and a no-break space groups", {",", "\u00a0"}, "12.5"},
        {"point where a comma is decimal and nothing groups", {",", ""}, "2.5"},
        {"space thousands separator inside", {",", " "}, "1 000"},
        {"space thousands separator before", {",", " "}, " 5"},
        {"space thousands separator after", {".", " "}, "5 "},
        {"narrow no-break space thousands separator", {",", "\u202f"}, "1\u202f000"},
    };
    for (const SeparatorCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readForce(c.text, c.settings).accepted());
    }
}

TEST(ReadForce, decimalsReadAsTheCompilersParserReadsThem)
{
    // strtod rounds the exact decimal once; the reading rounds to extended, then to
    // double, which may differ only where the exact value all but touches a midpoint.
    std::vector<std::string> texts = {"393.876970", "0.1", "128.01", "213.35", "426.7", "2.675", "8.534", "29990.68"};
    // The fixed seed and the unsigned arithmetic, which wraps modulo 2^64, give the same 20000
    // texts on every run, so a failure can be repeated.
    unsigned long long state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const unsigned long long whole = (state >> 33) % 100000;
        const unsigned long long fraction = (state >> 7) % 1000000;
        const int places = 1 + static_cast<int>((state >> 3) % 6);
        char text[64];
        // The fraction is cut to `places` digits by the modulo and padded to as many by %0*llu: 7
        // with three places is written .007, where an unpadded 7 would read as .7.
        std::snprintf(text, sizeof text, "%llu.%0*llu", whole, places,
                      fraction % static_cast<unsigned long long>(std::pow(10, places)));
        texts.emplace_back(text);
    }
    for (const std::string &text : texts) {
        const Checked<double> read = readForce(text, pointDecimal);
        ASSERT_TRUE(read.accepted()) << text;
        const double expected = std::strtod(text.c_str(), nullptr);
        if (read.value() != expected) {
            // nextafter steps one double from `expected` towards the value read, so equality means
            // that the two are neighbours. A larger difference fails even near a midpoint.
            ASSERT_EQ(read.value(), std::nextafter(expected, read.value())) << text;
            ASSERT_TRUE(testing::nearMidpoint(text, expected, read.value())) << text;
        }
    }
}

TEST(ReadForce, separatorsOfTheSameCharacter)
{
    // Where both separators are one character, it is only the decimal separator.
    EXPECT_EQ(readForce("12,5", NumberSettings{",", ","}).value(), 12.5);
    EXPECT_EQ(readForce("1000", NumberSettings{".", ""}).value(), 1000);
}

TEST(ReadForce, keepsTheSignOfZero)
{
    // signbit is needed because 0.0 == -0.0 holds, so comparing the values would pass with the
    // sign lost.
    EXPECT_FALSE(std::signbit(readForce("0", pointDecimal).value()));
    EXPECT_TRUE(std::signbit(readForce("-0", pointDecimal).value()));
    EXPECT_TRUE(std::signbit(readForce("-0.000e5", pointDecimal).value()));
}

TEST(ReadForce, rejectsTextsOf256CharactersOrMore)
{
    // 255 ones are about 1.1e254, and one more digit still fits a double, so only the length can
    // refuse the longer text.
    const std::string longest(255, '1');
    EXPECT_TRUE(readForce(longest, pointDecimal).accepted());
    EXPECT_FALSE(readForce(longest + "1", pointDecimal).accepted());
    // The limit counts after trimming.
    EXPECT_TRUE(readForce("  " + longest + "  ", pointDecimal).accepted());
}

TEST(ReadForce, hugeExponentsAreBoundedAndDecided)
{
    // These exponents do not fit 32 bits and must not wrap into a plausible one. Too large is
    // refused, too small gives zero, and a zero mantissa stays zero whatever the exponent.
    EXPECT_FALSE(readForce("1e999999999999999999", pointDecimal).accepted());
    EXPECT_EQ(readForce("1e-999999999999999999", pointDecimal).value(), 0.0);
    EXPECT_EQ(readForce("0e999999999999", pointDecimal).value(), 0.0);
}

struct WeightCase
{
    const char *name;
    const char *text;
    std::int32_t value;
};

// A sign goes before the base prefix, as in "-$64". Hexadecimal may fill all 32 bits and is taken
// as a bit pattern, so $FFFFFFFF is -1, whereas decimal 2147483648 is refused as too large.
const WeightCase acceptedWeights[] = {
    {"plain", "100", 100},
    {"leading space", " 100", 100},
    {"leading tab", "\t50", 50},
    {"dollar hexadecimal", "$64", 100},
    {"0x hexadecimal", "0x64", 100},
    {"0X hexadecimal", "0X64", 100},
    {"x hexadecimal", "x64", 100},
    {"hexadecimal letters either case", "$aBc", 0xABC},
    {"binary", "%1100100", 100},
    {"octal", "&144", 100},
    {"negative", "-100", -100},
    {"plus", "+100", 100},
    {"leading zeros", "000100", 100},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"hexadecimal 32-bit pattern", "$FFFFFFFF", -1},
    {"negative hexadecimal", "-$64", -100},
};

// Unlike a force, a weight may have space before it but not after it. "&8" and "%102" hold a digit
// their base lacks, and $100000000 is 2^32, one past the widest pattern.
const char *const rejectedWeights[] = {
    "",  "100 ", "1.5",  "2147483648", "-2147483649", "$100000000", "0x", "$",
    "-", "12a",  "%102", "&8",         "1e2",         "1 00",       " ",  "+-1",
};

TEST(ReadWeight, acceptsWholeNumbersInEveryBase)
{
    for (const WeightCase &c : acceptedWeights) {
        SCOPED_TRACE(c.name);
        const Checked<std::int32_t> read = readWeight(c.text);
        ASSERT_TRUE(read.accepted());
        EXPECT_EQ(read.value(), c.value);
    }
}

TEST(ReadWeight, rejectsWithTheInvalidIntegerText)
{
    for (const char *text : rejectedWeights) {
        SCOPED_TRACE(text);
        const Checked<std::int32_t> read = readWeight(text);
        ASSERT_FALSE(read.accepted());
        EXPECT_EQ(read.message(), std::string(1, '"').append(text).append("\" is an invalid integer"));
    }
}

TEST(ReadWeight, rejectsTextsOf256CharactersOrMore)
{
    // Both texts are worth 1, so the length alone decides: 255 characters pass and 256 do not.
    EXPECT_TRUE(readWeight(std::string(254, '0') + "1").accepted());
    EXPECT_FALSE(readWeight(std::string(255, '0') + "1").accepted());
}

} // namespace
} // namespace trelicas
