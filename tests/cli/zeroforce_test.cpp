// A member that statics finds carries no force is printed as 0, never -0: in the check's
// column of the text table, in its JSON, and in a team truss's table and JSON, whatever
// the sign of the load. The JSON is read as raw text, since a JSON reader would turn a
// -0 into a plain zero.
#include "calcrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <vector>

namespace trelicas {
namespace {

using testing::args;
using testing::calc;
using testing::CalcRun;

// A number that is zero written with a minus sign: -0, -0.00, -0,00, -0.0, -0E5.
bool isNegativeZero(const std::string &token)
{
    static const std::regex negativeZero(R"(-0+([.,]0*)?([eE][+-]?[0-9]+)?)");
    return std::regex_match(token, negativeZero);
}

// The raw JSON's values of `field`, as written.
std::vector<std::string> rawValues(const std::string &json, const std::string &field)
{
    std::vector<std::string> values;
    const std::string key = "\"" + field + "\":";
    for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) {
        const std::size_t start = at + key.size();
        values.push_back(json.substr(start, json.find_first_of(",}]", start) - start));
    }
    return values;
}

// Column `column` (from 0, split at blanks) of each table line that starts with a row
// number.
std::vector<std::string> tableColumn(const std::string &table, std::size_t column)
{
    std::vector<std::string> values;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) {
            fields.push_back(word);
        }
        if (fields.size() > column && std::isdigit(static_cast<unsigned char>(fields[0][0]))) {
            values.push_back(fields[column]);
        }
    }
    return values;
}

const char *const forces[] = {"10", "0", "-0", "-3,7", "2,5"};

TEST(ZeroForce, theChecksZeroMembersCarryNoSign)
{
    for (const char *model : {"1", "2", "3"}) {
        for (const char *force : forces) {
            SCOPED_TRACE(std::string("model ") + model + " at " + force);
            const CalcRun json = calc(args({"--model", model, "--force", force, "--check", "--json",
                                            "--decimal-separator", ",", "--thousands-separator", "."}));
            ASSERT_EQ(json.status, 0) << json.err;
            const std::vector<std::string> statics = rawValues(json.out, "staticsForce");
            ASSERT_FALSE(statics.empty());
            for (const std::string &value : statics) {
                EXPECT_FALSE(isNegativeZero(value)) << value;
            }
            const CalcRun text = calc(args({"--model", model, "--force", force, "--check", "--decimal-separator", ",",
                                            "--thousands-separator", "."}));
            ASSERT_EQ(text.status, 0) << text.err;
            // The check's table: # member length table-force strands statics-force strands.
            const std::vector<std::string> column = tableColumn(text.out.substr(text.out.find("Length")), 5);
            ASSERT_FALSE(column.empty());
            for (const std::string &value : column) {
                EXPECT_FALSE(isNegativeZero(value)) << value;
            }
        }
    }
}

TEST(ZeroForce, aTeamTrussesZeroMembersCarryNoSign)
{
    QTemporaryDir folder;
    for (int model : {1, 2, 3}) {
        const QString file = testing::exportedModel(folder, model);
        for (const char *force : forces) {
            SCOPED_TRACE("exported model " + std::to_string(model) + " at " + force);
            const QStringList common{QStringLiteral("--truss"),
                                     file,
                                     QStringLiteral("--force"),
                                     QString::fromLatin1(force),
                                     QStringLiteral("--decimal-separator"),
                                     QStringLiteral(","),
                                     QStringLiteral("--thousands-separator"),
                                     QStringLiteral(".")};
            const CalcRun json = calc(common + QStringList{QStringLiteral("--json")});
            ASSERT_EQ(json.status, 0) << json.err;
            const std::vector<std::string> values = rawValues(json.out, "force");
            ASSERT_FALSE(values.empty());
            int zeros = 0;
            for (const std::string &value : values) {
                EXPECT_FALSE(isNegativeZero(value)) << value;
                zeros += std::stod(value) == 0 ? 1 : 0;
            }
            EXPECT_GT(zeros, 0);
            const CalcRun text = calc(common);
            ASSERT_EQ(text.status, 0) << text.err;
            // # member length force strands
            for (const std::string &value : tableColumn(text.out, 3)) {
                EXPECT_FALSE(isNegativeZero(value)) << value;
            }
        }
    }
}

} // namespace
} // namespace trelicas
