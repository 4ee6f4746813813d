#pragma once

#include "checked.h"
#include "modelcatalogue.h"
#include "strandrule.h"
#include "trussanalysis.h"
#include "trussvalidity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelicas {

// What a truss file may keep of its design besides the truss, each only where the file
// gives it: the load (kg, negative upwards), the safety factor, the fixed weights (g) and
// the stock the bridge is cut from (a stick's length in cm and mass in g, glue per joint in
// g).
struct TrussDesign
{
    std::optional<double> load;
    std::optional<double> safety;
    std::optional<std::int32_t> bar;
    std::optional<std::int32_t> pvc;
    std::optional<double> strandLength;
    std::optional<double> strandMass;
    std::optional<double> gluePerJoint;
    bool operator==(const TrussDesign &) const = default;
};

// Each key of the design with its value, in the order a truss file writes them: the one
// list both writers go through.
template<typename Visit>
void forEachDesignKey(const TrussDesign &design, Visit visit)
{
    visit("force", design.load);
    visit("safety", design.safety);
    visit("bar", design.bar);
    visit("pvc", design.pvc);
    visit("strandLength", design.strandLength);
    visit("strandMass", design.strandMass);
    visit("gluePerJoint", design.gluePerJoint);
}

// A team's own truss as read from a truss file, and what the file keeps of its design.
struct TeamTruss
{
    PlaneTruss truss;
    TrussDesign design;
};

inline constexpr std::size_t maximumTrussFileBytes = std::size_t{1024} * 1024;

// Reads a truss file's text. A refusal names `fileName` and is UTF-8 whatever the text
// holds; for bad JSON it gives the line, the column counted in characters and a short
// reason of its own (an unexpected character, an unterminated string, invalid UTF-8, the
// end of the file). Refused: bad JSON, unknown keys, unknown or duplicate nodes,
// duplicate members or members joining a node to itself, coordinates that are not
// finite, missing supports or load, too many nodes or members, a file over 1 MiB. Whether
// the truss stands is the analysis's to say (solveUnitStatics).
Checked<TeamTruss> readTrussFile(std::string_view text, std::string_view fileName);

// A built-in model in the truss file's format, so a team can start from it.
std::string trussFileOf(const ModelEntry &model);
// A team truss in the truss file's format; read back, it gives the same truss, node
// coordinates to the last bit.
std::string trussFileOf(const TeamTruss &truss);

} // namespace trelicas
