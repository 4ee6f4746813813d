/*
 * Pins the texts that numbers are written as, with a point or a comma for decimals and any
 * separator between thousands. Two tables hold a value beside its expected text for both decimal
 * separators, and one loop for each table feeds them to the general and the two-decimal format.
 * The exact format is also read back through readForce, so that writing and reading are held to
 * each other. The cases gather where a layout changes: ties, carries, signed zeros, infinities and
 * the ends of a type's range.
 */
#include "truss/numberformat.h"
#include "truss/numberreading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace trelicas {
namespace {

// One value and the two texts expected of it, so that a row shows the separator to be the only
// difference.
struct FormatCase
{
    const char *name;
    double value;
    const char *point;
    const char *comma;
};

// Fifteen significant digits, laid out positionally for decimal exponents from -5 to 14 and as E
// notation outside them. The layout has to follow the rounding: 999999999999999.9 has exponent 14,
// but at fifteen digits it carries to 10^15 and so reads 1E15.
const FormatCase generalCases[] = {
    {"whole 5", 5, "5", "5"},
    {"half 3.5", 3.5, "3.5", "3,5"},
    {"negative -10", -10, "-10", "-10"},
    {"sixteen digits rounded to 15", 0.166666666666666666, "0.166666666666667", "0,166666666666667"},
    {"exponent -5 stays positional", 0.00001, "0.00001", "0,00001"},
    {"exponent -6 goes scientific", 0.0000025, "2.5E-6", "2,5E-6"},
    {"10^15 scientific", 1e15, "1E15", "1E15"},
    {"fifteen digits positional", 123456789012345.0, "123456789012345", "123456789012345"},
    {"large with fraction", 1.5e20, "1.5E20", "1,5E20"},
    {"negative scientific", -2.5e-6, "-2.5E-6", "-2,5E-6"},
    {"zero", 0.0, "0", "0"},
    {"negative zero", -0.0, "-0", "-0"},
    {"tenth", 0.1, "0.1", "0,1"},
    {"12.5", 12.5, "12.5", "12,5"},
    {"carry to a new digit", 9.9999999999999995, "10", "10"},
    {"carry across exponent 14", 999999999999999.9, "1E15", "1E15"},
    {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E308", "1,79769313486232E308"},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324", "4,94065645841247E-324"},
    {"member force 64.005", 64.005, "64.005", "64,005"},
    {"infinity", std::numeric_limits<double>::infinity(), "INF", "INF"},
    {"-infinity", -std::numeric_limits<double>::infinity(), "-INF", "-INF"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
};

// Ties are judged on the double's exact value, not on the decimal it was typed as. 2.125 is exact
// in binary and goes away from zero to 2.13, while the double typed as 2.675 lies a little below
// the tie and gives 2.67. From 10^18 on the text is the general format's.
const FormatCase fixed2Cases[] = {
    {"7.0921985815602", 10 / 1.41, "7.09", "7,09"},
    {"ten", 10, "10.00", "10,00"},
    {"no grouping 1234.5", 1234.5, "1234.50", "1234,50"},
    {"exact tie 2.125 away from zero", 2.125, "2.13", "2,13"},
    {"exact tie -2.125 away from zero", -2.125, "-2.13", "-2,13"},
    {"double nearest 2.675 lies below", 2.675, "2.67", "2,67"},
    {"next double above 2.675", std::nextafter(2.675, 3.0), "2.68", "2,68"},
    {"zero", 0, "0.00", "0,00"},
    {"small negative keeps its sign", -0.004, "-0.00", "-0,00"},
    {"negative zero", -0.0, "-0.00", "-0,00"},
    {"rounds up to a cent", 0.005, "0.01", "0,01"},
    {"below a cent", 0.004, "0.00", "0,00"},
    {"carry into the integer", 9.999, "10.00", "10,00"},
    {"just below 10^18 stays fixed", 999999999999999872.0, "999999999999999872.00", "999999999999999872,00"},
    {"10^18 falls back to general", 1e18, "1E18", "1E18"},
    {"-13.76", -13.76, "-13.76", "-13,76"},
    // A figure that overflowed reads as what it is, never as a number it is not.
    {"infinity", std::numeric_limits<double>::infinity(), "INF", "INF"},
    {"-infinity", -std::numeric_limits<double>::infinity(), "-INF", "-INF"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
};

TEST(GeneralFormat, writesEachCaseWithBothSeparators)
{
    for (const FormatCase &c : generalCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatGeneral(c.value, "."), c.point);
        EXPECT_EQ(formatGeneral(c.value, ","), c.comma);
    }
}

// A number handed on as text, as the window hands a load to the editor: formatGeneral's text
// where that is the number, more digits only where it is not.
TEST(ExactFormat, readsBackAsTheNumberItself)
{
    // The comma text is the one tabled; the point is tried once after the loop.
    const struct
    {
        const char *name;
        double value;
        const char *comma;
    } cases[] = {
        {"a whole load stays short", 10.0, "10"},
        {"fifteen digits that are the number", 0.1, "0,1"},
        {"the next double after 10", 10.000000000000002, "10,000000000000002"},
        {"the double before 1, sixteen nines", 0.99999999999999989, "0,9999999999999999"},
        {"one third", 1.0 / 3.0, "0,3333333333333333"},
        {"large, in the scientific layout", 1.0000000000000002e20, "1,0000000000000002E20"},
        {"negative zero", -0.0, "-0"},
    };
    // The decimal separator comes first and the thousands separator second, so the text written
    // with a comma is read by the same convention.
    const NumberSettings comma{",", "."};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = formatExactly(c.value, ",");
        EXPECT_EQ(text, c.comma);
        const Checked<double> read = readForce(text, comma);
        ASSERT_TRUE(read.accepted());
        EXPECT_EQ(read.value(), c.value);
        // Equality takes -0.0 and 0.0 for the same number, so the sign is compared on its own.
        EXPECT_EQ(std::signbit(read.value()), std::signbit(c.value));
    }
    EXPECT_EQ(formatExactly(10.000000000000002, "."), "10.000000000000002");
    // An infinity has no digits to add, so it keeps the general format's word.
    EXPECT_EQ(formatExactly(std::numeric_limits<double>::infinity(), "."), "INF");
}

TEST(Fixed2Format, writesEachCaseWithBothSeparators)
{
    for (const FormatCase &c : fixed2Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatFixed2(c.value, "."), c.point);
        EXPECT_EQ(formatFixed2(c.value, ","), c.comma);
    }
}

TEST(ForceFormat, picksTheRowsFormat)
{
    // The same 10 in both formats, so the texts can differ by the format picked and nothing else.
    EXPECT_EQ(formatForce(10, forceFormat::general, "."), "10");
    EXPECT_EQ(formatForce(10, forceFormat::fixed2, "."), "10.00");
}

TEST(DecimalFormat, writesIntegersWithoutGrouping)
{
    EXPECT_EQ(formatDecimal(0), "0");
    EXPECT_EQ(formatDecimal(-47), "-47");
    // Three times 2147483647, the largest signed 32-bit integer: a narrower type on the way would
    // lose it.
    EXPECT_EQ(formatDecimal(6442450941), "6442450941");
}

TEST(GroupedFormat, groupsThreesFromTheRightWithAnySeparator)
{
    struct GroupedCase
    {
        std::int64_t value;
        const char *separator;
        const char *text;
    };
    // The sign is no digit to count: -123456 has one separator, not one after the minus as well.
    // The no-break space is two bytes in UTF-8, so a separator may be longer than one char. The
    // least 64-bit integer has no positive counterpart, so negating it in its own type would
    // overflow.
    const GroupedCase cases[] = {
        {0, ",", "0"},
        {999, ",", "999"},
        {1000, ",", "1,000"},
        {1000, ".", "1.000"},
        {1000, "", "1000"},
        {100000, "\u00a0", "100\u00a0000"},
        {-1234567, ",", "-1,234,567"},
        {-123456, "'", "-123'456"},
        {std::numeric_limits<std::int64_t>::min(), ".", "-9.223.372.036.854.775.808"},
    };
    for (const GroupedCase &c : cases) {
        EXPECT_EQ(formatGrouped(c.value, c.separator), c.text) << c.value << " with '" << c.separator << "'";
    }
}

} // namespace
} // namespace trelicas
