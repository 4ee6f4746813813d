#include "unit1/errorbox.h"

#include <gtest/gtest.h>

namespace trelicas {
namespace {

TEST(ErrorBoxText, appendsAFullStopAndTheTwoLines)
{
    EXPECT_EQ(errorBoxText(QStringLiteral("\"abc\" is an invalid float")),
              QStringLiteral("\"abc\" is an invalid float.\n\nPress OK to ignore and risk data corruption.\n"
                             "Press Cancel to kill the program."));
}

TEST(ErrorBoxText, keepsAnExistingFullStop)
{
    EXPECT_TRUE(errorBoxText(QStringLiteral("Done.")).startsWith(QStringLiteral("Done.\n\n")));
}

TEST(ErrorBoxTitle, isTheExecutablesNameWithoutExtension)
{
    EXPECT_EQ(errorBoxTitle(), QStringLiteral("unit1_tests"));
}

} // namespace
} // namespace trelicas
