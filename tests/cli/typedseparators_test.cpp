// Separators typed on the command line are the ones applied, to the force, a team
// truss's force and a sweep's range alike. Each input here is read one way under the
// typed separator and the other way without it, so an option read but then ignored
// shows: a space before or after the force is refused where a space groups thousands,
// and a comma or an apostrophe is the decimal point only where it was typed as one.
#include "calcrun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trelicas {
namespace {

using testing::calc;
using testing::CalcRun;

struct SeparatorCase
{
    const char *name;
    QStringList arguments; // "TRUSS" stands for a team's truss file
    int status;
    const char *said;             // on standard error where refused, in the output where done
    const char *locale = nullptr; // the tool itself run under LC_ALL=locale; else in this process
};

// One run of the case, as text or, with `extra` --json, as JSON.
CalcRun runCase(const SeparatorCase &c, const QStringList &extra)
{
    if (c.locale == nullptr) {
        return calc(c.arguments + extra);
    }
    const testing::ProcessRun run =
        testing::runCalc(c.arguments + extra, {},
                         {{QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale)}, {QStringLiteral("LANGUAGE"), {}}});
    return {run.status, run.out.toStdString(), run.err.toStdString()};
}

QStringList list(std::initializer_list<const char *> items)
{
    return testing::args(items);
}

TEST(TypedSeparators, areTheOnesApplied)
{
    QTemporaryDir folder;
    const QString truss = testing::exportedModel(folder, 1);
    const SeparatorCase cases[] = {
        {"a space before the force, spaces grouping thousands",
         list({"--model", "1", "--force", " 10", "--thousands-separator", " "}), 1, "\" 10\" is an invalid float"},
        {"a space after the force, spaces grouping thousands",
         list({"--model", "1", "--force", "10 ", "--thousands-separator", " "}), 1, "\"10 \" is an invalid float"},
        {"a space around the force, nothing grouping thousands",
         list({"--model", "1", "--force", " 10 ", "--thousands-separator", ""}), 0, "Total weight (g): 247"},
        {"a no-break space after the force, no-break spaces grouping",
         list({"--model", "1", "--force", "10\u00a0", "--thousands-separator", "\u00a0"}), 1,
         "\"10\u00a0\" is an invalid float"},
        {"a typed decimal comma",
         list({"--model", "1", "--force", "12,5", "--decimal-separator", ",", "--thousands-separator", "."}), 0,
         "\"12,5\""},
        {"a typed decimal comma refuses the point",
         list({"--model", "1", "--force", "12.5", "--decimal-separator", ",", "--thousands-separator", "."}), 1,
         "\"12.5\" is an invalid float"},
        {"a typed decimal apostrophe",
         list({"--model", "2", "--force", "12'5", "--decimal-separator", "'", "--thousands-separator", ""}), 0,
         "\"12'5\""},
        {"a team's force with a space before it, spaces grouping thousands",
         {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral(" 10"),
          QStringLiteral("--thousands-separator"), QStringLiteral(" ")},
         1,
         "\" 10\" is an invalid float"},
        {"a team's force with a typed decimal comma",
         {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("2,5"),
          QStringLiteral("--decimal-separator"), QStringLiteral(","), QStringLiteral("--thousands-separator"),
          QStringLiteral(".")},
         0,
         "A–B"},
        {"a sweep starting with a space, spaces grouping thousands",
         list({"--model", "1", "--sweep", " 1:2:1", "--thousands-separator", " "}), 2, "is an invalid float"},
        {"a sweep's step ending with a space, spaces grouping thousands",
         list({"--model", "3", "--sweep", "1:2:1 ", "--thousands-separator", " "}), 2, "is an invalid float"},
        {"a sweep in typed decimal commas",
         list({"--model", "1", "--sweep", "1,5:2,5:0,5", "--decimal-separator", ",", "--thousands-separator", "."}), 0,
         "\"force\":\"1,5\""},
        {"a team's sweep starting with a space, spaces grouping thousands",
         {QStringLiteral("--truss"), truss, QStringLiteral("--sweep"), QStringLiteral(" 1:2:1"),
          QStringLiteral("--thousands-separator"), QStringLiteral(" ")},
         2,
         "is an invalid float"},
        // One typed separator against the locale's other: a typed decimal separator sets the
        // locale's thousands one aside; a typed thousands one cannot set the decimal aside.
        {"a decimal comma alone where the comma groups thousands",
         list({"--model", "1", "--force", "1,5", "--decimal-separator", ","}), 0, "e=0,75", "C.UTF-8"},
        {"a decimal point alone where the point groups thousands",
         list({"--model", "1", "--force", "1.5", "--decimal-separator", "."}), 0, "e=0.75", "pt_BR.UTF-8"},
        {"a thousands point alone where the point is the decimal one",
         list({"--model", "1", "--force", "1.5", "--thousands-separator", "."}), 2,
         "--thousands-separator '.' is the decimal separator of the locale; give --decimal-separator too\n", "C.UTF-8"},
        {"a thousands comma alone where the comma is the decimal one",
         list({"--model", "1", "--force", "1,5", "--thousands-separator", ","}), 2,
         "--thousands-separator ',' é o separador decimal da configuração regional; indique também "
         "--decimal-separator\n",
         "pt_BR.UTF-8"},
        {"a thousands comma beside a typed decimal point where the comma is the decimal one",
         list({"--model", "1", "--force", "1.5", "--thousands-separator", ",", "--decimal-separator", "."}), 0,
         "e=0.75", "pt_BR.UTF-8"},
    };
    for (const SeparatorCase &c : cases) {
        SCOPED_TRACE(c.name);
#ifdef _WIN32
        if (c.locale != nullptr) {
            continue; // no variable of its environment changes a Windows program's regional settings
        }
#endif
        const CalcRun run = runCase(c, {QStringLiteral("--json")});
        const CalcRun text = runCase(c, {});
        EXPECT_EQ(text.status, c.status) << text.err;
        EXPECT_EQ(run.status, c.status) << run.err;
        // Done: a quoted text is looked for in the JSON, any other in the table.
        const std::string &where = c.status != 0 ? text.err : c.said[0] == '"' ? run.out : text.out;
        EXPECT_NE(where.find(c.said), std::string::npos) << where;
    }
}

TEST(TypedSeparators, aTeamsForceTypedWithACommaIsThatForce)
{
    QTemporaryDir folder;
    const QString truss = testing::exportedModel(folder, 2);
    const auto forces = [&](const QStringList &extra) {
        const CalcRun run = calc(QStringList{QStringLiteral("--truss"), truss, QStringLiteral("--json")} + extra);
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<double> values;
        for (const QJsonValue &member : QJsonDocument::fromJson(QByteArray::fromStdString(run.out))
                                            .object()[QStringLiteral("members")]
                                            .toArray()) {
            values.push_back(member.toObject()[QStringLiteral("force")].toDouble());
        }
        return values;
    };
    const std::vector<double> atOne = forces({QStringLiteral("--force"), QStringLiteral("1")});
    const std::vector<double> typed =
        forces({QStringLiteral("--force"), QStringLiteral("2,5"), QStringLiteral("--decimal-separator"),
                QStringLiteral(","), QStringLiteral("--thousands-separator"), QStringLiteral(".")});
    ASSERT_EQ(typed.size(), atOne.size());
    ASSERT_FALSE(typed.empty());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        EXPECT_NEAR(typed[i], 2.5 * atOne[i], 1e-12) << i;
    }
}

} // namespace
} // namespace trelicas
