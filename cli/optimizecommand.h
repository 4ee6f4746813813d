#pragma once

#include "truss/numbersettings.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>
#include <string>

class QCommandLineParser;

namespace trelicas {

// What --optimize asked for, its texts not yet read.
struct OptimizeRequest
{
    QString trussPath;
    std::string forceText;
    std::string safetyText = "1";
    std::optional<std::string> moveLimitText;
    QStringList fixed;
    bool keepSymmetry = true;
    std::optional<QString> outputPath;
    std::optional<QString> sheetPath;
    std::string barWeightText;
    std::string pvcWeightText;
    NumberSettings settings;
    bool json = false;
};

// --optimize and the options that go only with it, in the tool's one parser.
class OptimizeOptions
{
public:
    OptimizeOptions();
    void addTo(QCommandLineParser &parser) const;
    bool requested(const QCommandLineParser &parser) const;
    // The usage error of these options beside the others, or nothing.
    std::optional<QString> usageProblem(const QCommandLineParser &parser) const;
    // The optimiser's own options into `request`; the caller fills in the shared ones.
    OptimizeRequest read(const QCommandLineParser &parser) const;

private:
    QCommandLineOption m_optimize;
    QCommandLineOption m_safety;
    QCommandLineOption m_fixed;
    QCommandLineOption m_moveLimit;
    QCommandLineOption m_noSymmetry;
    QCommandLineOption m_output;
};

// Reads the team truss, moves its free nodes to save spaghetti and prints the start and
// the result side by side (or as JSON), writing the new truss file and the build sheet
// where asked. Ctrl+C ends the search with the best shape so far. Returns the exit status:
// 0 done, 1 refused.
int runOptimizeCommand(const OptimizeRequest &request, std::ostream &out, std::ostream &err);

} // namespace trelicas
