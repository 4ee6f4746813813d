#pragma once

#include "calculation.h"
#include "designcheck.h"
#include "failureload.h"

#include <optional>
#include <string>
#include <vector>

namespace trelicas {

// What a team needs at the workbench for one truss under one load: its shape in cm, every
// member's length, force and strands by the table and by the check, the totals and the
// predicted failure loads. Texts are ready to print, with the run's decimal separator.
struct SheetNode
{
    std::string name;
    double x; // cm, to the right
    double y; // cm, upwards
};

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
    long long strands;    // drawn: the table's where there is one, else the check's
    bool fewerByTheTable; // the table gives fewer strands than the check
};

struct BuildSheet
{
    std::string title;
    std::vector<SheetNode> nodes;
    std::vector<SheetMember> members;
    std::string tableTotals; // "97 fios, 247 g", empty without a table
    std::string checkTotals;
    std::string tableFailure; // "10,68 kg (D–F)"
    std::string checkFailure;
};

struct TeamTruss;
struct TeamAnalysis;

// The sheet of a team's own truss: no table, so the table's columns stay empty.
BuildSheet buildSheetOf(const TeamTruss &truss, const TeamAnalysis &analysis, const std::string &loadText,
                        const std::string &decimalSeparator);

// The sheet of one model of a complete calculation, with its design check and failure
// loads.
BuildSheet buildSheetOf(const Calculation &calculation, const DesignCheck &check, const FailureLoads &failure,
                        const std::string &decimalSeparator);

} // namespace trelicas
