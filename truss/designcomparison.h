#pragma once

#include "bridgeweight.h"
#include "buildsheet.h"
#include "checked.h"
#include "strandstock.h"
#include "trussfile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trelicas {

// What a team compares of one design under one load: its shape, its strands by the
// published rule, its weight by length, its failure load with every member that fails at
// it, and its efficiency.
struct DesignSummary
{
    std::string name;
    double load = 0;   // kg, negative upwards
    double safety = 1; // the strands are sized for load × safety
    double span = 0;   // cm, pin to roller
    double height = 0; // cm, highest node over lowest
    std::size_t members = 0;
    long long strands = 0;
    BridgeWeight weight;
    std::optional<FailureLoad> failure;
    std::vector<std::string> failingMembers;           // "A–D", the first to fail first
    std::vector<std::string> failingMembersHyphenated; // the same as "A-D", for JSON
    std::optional<double> efficiency;
};

// The design a comparison weighs a truss with.
struct ComparedDesign
{
    double load = 0;
    double safety = 1;
    std::int64_t fixedWeights = 150;
    StrandStock stock;
};

// Sizes `truss` under the design; refuses a stock no bridge is cut from, and as its
// analysis refuses.
Checked<DesignSummary> summariseDesign(const TeamTruss &truss, const ComparedDesign &design);

// The designs side by side as text cells: a header row (an empty corner, then each
// design's name), then one row per figure, its label first; numbers with
// `decimalSeparator`, the labels in the language `translate` gives (English without one).
std::vector<std::vector<std::string>> comparisonTable(const std::vector<DesignSummary> &designs,
                                                      const std::string &decimalSeparator,
                                                      SheetTranslator translate = nullptr);

} // namespace trelicas
