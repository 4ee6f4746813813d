#include "cli/texttable.h"

#include <gtest/gtest.h>

namespace trelicas {
namespace {

TEST(DisplayWidth, countsWhatATerminalShows)
{
    struct WidthCase
    {
        const char *name;
        const char *text;
        std::size_t width;
    };
    const WidthCase cases[] = {
        {"ASCII", "A-D", 3},
        {"an en dash", "A\u2013D", 3},
        {"accented letters", "Ação", 4},
        {"a combining accent", "e\u0301", 1},
        {"a wide character", "\u6865", 2},
        {"an emoji", "\U0001f309", 2},
        {"empty", "", 0},
        {"a stray continuation byte", "\x80x", 2},
    };
    for (const WidthCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayWidth(c.text), c.width);
    }
}

TEST(TextTable, columnsWidenToTheirWidestTextAndNeverTouch)
{
    TextTable table({{"#", 3}, {"Name", 6}, {"Value", 8, true}, {"Last"}});
    table.addRow({"1", "Ímã", "12345678901", "x"}, "  *");
    table.addRow({"2", "Very long name", "1", "y"});
    const std::string text = table.text();
    // "Value" widens to two more than its eleven digits, "Name" to two more than 14; a
    // left-aligned column after a right-aligned one starts two spaces on.
    EXPECT_EQ(text, "#  Name                    Value  Last\n"
                    "1  Ímã               12345678901  x  *\n"
                    "2  Very long name              1  y\n");
}

TEST(TextTable, aHeaderOfSeveralLinesStandsOverItsColumnFromTheTop)
{
    TextTable table({{"Name", 6}, {"Length\nbefore", 8, true}, {"\nafter", 6, true}, {"Strands\nbefore", 9, true}});
    table.addRow({"桥–A", "27.50", "1234567.25", "3"});
    // The first line leaves the empty columns at its end unwritten; 桥 takes two columns,
    // "after" widens to two more than its widest cell.
    EXPECT_EQ(table.text(), "Name    Length              Strands\n"
                            "        before       after   before\n"
                            "桥–A     27.50  1234567.25        3\n");
}

} // namespace
} // namespace trelicas
