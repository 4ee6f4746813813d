#pragma once

#include "commandio.h"
#include "outputtargets.h"
#include "truss/calculation.h"
#include "truss/modelcatalogue.h"
#include "truss/numbersettings.h"
#include "truss/sweep.h"
#include "truss/template.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace trelicas {

// What --optimize asks for beside the options it shares; the run reads its texts.
struct ShapeSearchOptions
{
    std::optional<std::string> moveLimitText;
    QStringList fixed;
    bool keepSymmetry = true;
    std::optional<QString> outputPath;
    std::optional<std::string> effortText;
    std::optional<std::string> maxWeightText; // the strongest shape within this weight (g)
};

// What the command line asked for, once it has been found consistent.
struct CalcOptions
{
    const ModelEntry *model = nullptr; // none for model 0
    CalculationInput input;
    NumberSettings settings;
    bool json = false;
    bool csv = false;
    bool check = false;
    std::optional<QString> pdfPath;
    std::optional<QString> sheetPath;
    std::optional<QString> templatePath;
    TemplatePaper paper = TemplatePaper::a4;
    std::optional<QString> plotPath;
    std::optional<QString> trussPath;
    std::optional<QString> exportTrussPath;
    std::optional<SweepRange> sweep;
    std::string safetyText; // as typed; empty for a factor of 1
    std::optional<ShapeSearchOptions> optimize;
    // A truss file's own design stands where these were not typed.
    bool barGiven = false;
    bool pvcGiven = false;
    // The stock's texts as typed, read like the force; empty when not given.
    std::string strandLengthText;
    std::string strandMassText;
    std::string gluePerJointText;
    // --compare's truss files, in the order given.
    std::optional<QStringList> comparePaths;
};

struct Parsed
{
    std::optional<CalcOptions> options;
    int status = exitDone; // when there are no options: done (help, version) or a usage error
};

// Reads the command line (the program name first). Help and the version go to `io.out`;
// a usage error, with its text on `io.err`, leaves no options and status exitUsage.
Parsed parseOptions(const QStringList &arguments, const Streams &io);

// Every file a run would write, with the option that names it, in the order they are written.
std::vector<NamedFile> outputFilesOf(const CalcOptions &options);

} // namespace trelicas
