#pragma once

#include "calculation.h"
#include "designcheck.h"
#include "failureload.h"
#include "rejections.h"
#include "sheetworkbench.h"
#include "strandstock.h"
#include "trussanalysis.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trelicas {

// What a team needs at the workbench for one truss under one load: its shape in cm, every
// member's length, force and strands (by the table where there is one, and by the
// published rule), the totals, what each bridge would hold and the plausibility notes.
// Texts are ready to print, with the run's decimal separator, in the language `translate`
// gives (English without one).
using SheetNode = PlaneTruss::Node;

struct SheetMember
{
    std::string name; // "A–D"
    int from;         // node indices
    int to;
    std::string length;
    std::string tableForce; // empty where the truss has no table
    std::string tableStrands;
    std::string checkForce;
    std::string checkStrands;
    long long strands;    // drawn: the table's where there is one, else the published rule's
    bool fewerByTheTable; // the table gives fewer strands than the published rule
};

struct BuildSheet
{
    std::string title;
    bool hasTable = false;
    std::vector<SheetNode> nodes;
    std::vector<SheetMember> members;
    std::string tableTotals; // "97 strands, 247 g", empty without a table
    std::string checkTotals;
    // Built with the table's strands: by the table's own rule and by statics (models only).
    std::string tableFailure; // "10.68 kg (D–F)"
    std::string checkFailure;
    // Built with the published rule's strands.
    std::string publishedFailure;
    // The spaghetti by length, cut from whole sticks, and the total weight with the glue and
    // the fixed weights: "1234.56 cm, 49.38 g; total 199.38 g", by the table and by the
    // published rule where there is a table.
    std::string tableWeightByLength; // empty without a table
    std::string weightByLength;
    std::string efficiency;             // of the bridge built with the published rule's strands
    std::string safety;                 // "1,5", empty for a factor of 1
    bool upward = false;                // the load acts upwards
    std::vector<std::string> notes;     // plausibility
    std::string decimalSeparator = "."; // for the numbers the sheet's own words quote
    SheetWorkbench workbench;           // coordinates, forces in words, cut list, joints
};

// The one builder: any truss and its analysis. `tableForces` (kg, member order) and
// `tableRuleFailure` only where the truss has a table; `fixedWeights` the bar and PVC (g).
// The core marks the sheet's words with `translatable`; the caller's SheetTranslator
// turns them into the reader's language.

struct SheetInputs
{
    std::string loadText; // the load as typed back, a magnitude
    std::string decimalSeparator = ".";
    std::int64_t fixedWeights = 0;
    std::vector<double> tableForces;
    std::optional<FailureLoad> tableRuleFailure;
    SheetTranslator translate = nullptr;
    StrandStock stock = defaultStrandStock;       // for the cut list
    double strandRadius = publishedStrand.radius; // cm, for the bundles drawn at full size
};

// The inputs every path fills alike: the load in the title as its magnitude (which way it
// acts is the sheet's own line), in the reader's separator.
SheetInputs sheetInputsOf(double load, std::int64_t fixedWeights, const std::string &decimalSeparator,
                          SheetTranslator translate, const StrandProperties &strand = publishedStrand,
                          const StrandStock &stock = defaultStrandStock);

BuildSheet buildSheetOf(const PlaneTruss &truss, const TrussAnalysis &analysis, const SheetInputs &inputs);

// The sheet of one model of a complete calculation, with its design check and failure
// loads.
BuildSheet buildSheetOf(const Calculation &calculation, const DesignCheck &check, const FailureLoads &failure,
                        const std::string &decimalSeparator, SheetTranslator translate = nullptr,
                        const StrandStock &stock = defaultStrandStock);

} // namespace trelicas
