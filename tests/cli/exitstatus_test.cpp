// The exit status of every refused combination of options (a usage error: 2, nothing on
// standard output, nothing written) and of every output that cannot be written (1, the
// exact text on standard error, and in JSON where JSON was asked for).
#include "calcrun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace trelicas {
namespace {

using testing::calc;
using testing::CalcRun;

// Replaces "@" in each argument with the folder, "TRUSS" with a team's truss file and
// "BEYOND" with the first model number past the catalogue.
QStringList inFolder(std::initializer_list<const char *> list, const QTemporaryDir &folder, const QString &truss)
{
    QStringList result;
    for (const char *a : list) {
        QString argument = QString::fromUtf8(a);
        argument.replace(QStringLiteral("TRUSS"), truss);
        argument.replace(QStringLiteral("BEYOND"), testing::beyondTheCatalogue());
        result << argument.replace(QLatin1Char('@'), folder.path() + QLatin1Char('/'));
    }
    return result;
}

TEST(ExitStatus, everyRefusedCombinationIsAUsageError)
{
    QTemporaryDir trussFolder;
    const QString truss = testing::exportedModel(trussFolder, 2);
    const std::initializer_list<const char *> cases[] = {
        // A team's truss goes without a model and its outputs.
        {"--truss", "TRUSS", "--model", "1", "--force", "10"},
        {"--truss", "TRUSS", "--check", "--force", "10"},
        {"--truss", "TRUSS", "--pdf", "@r.pdf", "--force", "10"},
        {"--truss", "TRUSS", "--export-truss", "@e.json", "--force", "10"},
        {"--truss", "TRUSS", "--force", "10", "--sweep", "1:2:1"},
        {"--truss", "TRUSS"},
        {"--truss", "TRUSS", "--force", "10", "--csv"},
        {"--truss", "TRUSS", "--force", "10", "--plot", "@p.png"},
        // An output without a name.
        {"--truss", "TRUSS", "--force", "10", "--optimize", "--output", ""},
        {"--truss", "TRUSS", "--force", "10", "--sheet", ""},
        // Exporting takes a model alone.
        {"--export-truss", "@e.json"},
        {"--model", "1", "--export-truss", "@e.json", "--force", "10"},
        {"--model", "1", "--export-truss", "@e.json", "--sweep", "1:2:1"},
        {"--model", "1", "--export-truss", "@e.json", "--plot", "@p.png"},
        {"--model", "1", "--export-truss", "@e.json", "--csv"},
        // A sweep goes without one load's options.
        {"--model", "1", "--sweep", "1:2:1", "--force", "10"},
        {"--model", "1", "--sweep", "1:2:1", "--check"},
        {"--model", "1", "--sweep", "1:2:1", "--pdf", "@r.pdf"},
        {"--model", "1", "--sweep", "1:2:1", "--sheet", "@s.pdf"},
        {"--model", "1", "--force", "10", "--csv"},
        {"--model", "1", "--force", "10", "--plot", "@p.png"},
        // Model 0 has nothing to check, sweep, draw or export.
        {"--model", "0", "--force", "10", "--check"},
        {"--model", "0", "--force", "10", "--sheet", "@s.pdf"},
        {"--model", "0", "--sweep", "1:2:1", "--plot", "@p.png"},
        {"--model", "0", "--export-truss", "@e.json"},
        // A model number out of range, with each mode.
        {"--model", "BEYOND", "--force", "10"},
        {"--model", "BEYOND", "--force", "10", "--check", "--json"},
        {"--model", "BEYOND", "--force", "10", "--sheet", "@s.pdf"},
        {"--model", "BEYOND", "--force", "10", "--pdf", "@r.pdf"},
        {"--model", "BEYOND", "--sweep", "1:2:1", "--plot", "@p.png"},
        {"--model", "-1", "--sweep", "1:2:1", "--csv"},
        {"--model", "10", "--export-truss", "@e.json"},
        {"--model", "", "--force", "10"},
        // Neither a model nor a truss.
        {"--force", "10", "--pdf", "@r.pdf"},
        {"--sweep", "1:2:1", "--plot", "@p.png"},
    };
    for (const auto &c : cases) {
        QTemporaryDir folder;
        const QStringList arguments = inFolder(c, folder, truss);
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const CalcRun run = calc(arguments);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.err.rfind("trelicas-calc: ", 0), 0U) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "an output was written";
    }
}

TEST(ExitStatus, everyOutputThatCannotBeWrittenIsARefusal)
{
    QTemporaryDir trussFolder;
    const QString truss = testing::exportedModel(trussFolder, 3);
    // Not even root may create files in /proc.
    const std::initializer_list<const char *> cases[] = {
        {"--model", "1", "--force", "10", "--pdf", "/proc/r.pdf"},
        {"--model", "1", "--force", "10", "--check", "--pdf", "/proc/r.pdf"},
        {"--model", "2", "--force", "10", "--sheet", "/proc/s.pdf"},
        {"--model", "2", "--force", "10", "--check", "--sheet", "/proc/s.pdf"},
        {"--model", "3", "--sweep", "1:5:1", "--plot", "/proc/p.png"},
        {"--model", "3", "--sweep", "1:5:1", "--plot", "/proc/p.pdf"},
        {"--model", "1", "--export-truss", "/proc/e.json"},
        {"--truss", "TRUSS", "--force", "10", "--sheet", "/proc/s.pdf"},
        {"--truss", "TRUSS", "--sweep", "1:5:1", "--plot", "/proc/p.png"},
    };
    for (const auto &c : cases) {
        QStringList arguments;
        for (const char *a : c) {
            arguments << QString::fromUtf8(a).replace(QStringLiteral("TRUSS"), truss);
        }
        const QString path = arguments.last();
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        // The message shows the path as the system writes it: backslashes on Windows.
        const std::string shown = QDir::toNativeSeparators(path).toStdString();
        const std::string failure = "Unable to create file \"" + shown + "\"";
        std::string escaped;
        for (char ch : shown) {
            escaped += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
        }
        // The message, then the system's reason on the same line.
        const auto withReason = [](const std::string &text, const std::string &before, const std::string &after) {
            return text.rfind(before + ": ", 0) == 0 && text.size() > before.size() + 2 + after.size() &&
                   text.compare(text.size() - after.size(), after.size(), after) == 0 &&
                   std::count(text.begin(), text.end(), '\n') == std::count(after.begin(), after.end(), '\n');
        };
        const CalcRun run = calc(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(withReason(run.err, failure, "\n")) << run.err;
        EXPECT_FALSE(QFileInfo::exists(path));
        if (arguments.contains(QStringLiteral("--export-truss"))) {
            continue; // it prints nothing, so it takes no --json
        }
        const CalcRun json = calc(arguments + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(json.status, 1);
        EXPECT_EQ(json.err, run.err);
        EXPECT_TRUE(withReason(json.out, "{\"error\":\"Unable to create file \\\"" + escaped + "\\\"", "\"}\n"))
            << json.out;
    }
}

} // namespace
} // namespace trelicas
