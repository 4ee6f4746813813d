#pragma once

#include "checked.h"
#include "modelcatalogue.h"
#include "statics.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelicas {

// A strand's properties: tension capacity (kg), E' (kg/cm²) and radius (cm). The
// defaults are the published ones.
struct StrandProperties
{
    double capacity = 4.267;
    double modulus = 279056.0;
    double radius = 0.09;
};

// A team's own plane pin-jointed truss, as read from a truss file: coordinates in cm,
// x to the right and y up, the load hanging downwards at one node.
struct TeamTruss
{
    std::string name;
    std::vector<std::string> nodeNames;
    PlaneTruss truss; // its one load is 1 kg downwards at the load node
    StrandProperties strand;
    StaticsSolution unit; // solved once, under that 1 kg
};

inline constexpr std::size_t maximumTrussFileBytes = 1024 * 1024;
inline constexpr std::size_t maximumTrussNodes = 500;
inline constexpr std::size_t maximumTrussMembers = 2000;

// Reads a truss file's text. A refusal names `fileName`, and the line and column where
// the JSON reader gives them: bad JSON, unknown keys, unknown or duplicate nodes,
// duplicate members or members joining a node to itself, zero lengths, coordinates that
// are not finite, missing supports or load, too many nodes or members, a file over 1 MiB,
// and a truss that is unstable or statically indeterminate, said in words.
Checked<TeamTruss> readTrussFile(std::string_view text, std::string_view fileName);

// A built-in model in the truss file's format, so a team can start from it.
std::string trussFileOf(const ModelEntry &model);

// One member of a team truss under a load: its length, force by statics (tension
// positive) and strands by the published rule with the truss's strand properties.
struct TeamMember
{
    std::string name; // "A–D"
    double length = 0;
    double force = 0;
    long long strands = 0;
};

struct TeamAnalysis
{
    std::vector<TeamMember> members;
    long long strandTotal = 0;
    // The load at which the truss built with those strands fails, and the member that
    // fails first (its index); none when no member carries a force.
    std::optional<double> failureLoad;
    std::size_t failingMember = 0;
};

// The truss under `force` kg downwards at its load node.
Checked<TeamAnalysis> analyseTeamTruss(const TeamTruss &truss, double force);

} // namespace trelicas
