#pragma once

#include "truss/trussfile.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace trelicas::editor {

// A team's truss as the editor holds it while it is being drawn: any state at all, from
// no nodes to a truss the analysis refuses. Coordinates in cm, x to the right, y up.
struct DraftNode
{
    std::string name;
    TrussPoint at;
    friend bool operator==(const DraftNode &, const DraftNode &) = default;
};

struct DraftMember
{
    int from = 0; // node indices
    int to = 0;
    friend bool operator==(const DraftMember &, const DraftMember &) = default;
};

// Tension capacity (kg), E' (kg/cm²) and radius (cm) of one strand.
struct DraftStrand
{
    double capacity = 0;
    double modulus = 0;
    double radius = 0;
    friend bool operator==(const DraftStrand &, const DraftStrand &) = default;
};

// What a truss file keeps of its design besides the truss: the truss file's own.
using DraftDesign = TrussDesign;

struct TrussDraft
{
    std::string name;
    std::vector<DraftNode> nodes;
    std::vector<DraftMember> members;
    int pin = -1; // node indices, or -1 where none is chosen yet
    int roller = -1;
    int load = -1;
    DraftStrand strand;
    friend bool operator==(const TrussDraft &, const TrussDraft &) = default;
};

// The first name of A, B, ..., Z, AA, AB, ... that no node has.
std::string freeNodeName(const TrussDraft &draft);

// The member joining nodes `a` and `b` either way round, or -1.
int memberBetween(const TrussDraft &draft, int a, int b);

// "A–D" from the member's nodes' names.
std::string memberName(const TrussDraft &draft, int member);

// The draft without the given nodes, their members and the given members; supports and
// the load node follow their nodes' new indices, or go with them.
TrussDraft withoutParts(const TrussDraft &draft, const std::set<int> &nodes, const std::set<int> &members);

} // namespace trelicas::editor
