#pragma once

#include "truss/trussfile.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace trelicas::editor {

// What a truss file keeps of its design besides the truss: the truss file's own.
using DraftDesign = TrussDesign;

// A team's truss as the editor holds it while it is being drawn: any state at all, from
// no nodes to a truss the analysis refuses; its supports and load node -1 until chosen.
struct TrussDraft : PlaneTruss
{
    TrussDraft() { pin = roller = load = -1; }
    explicit TrussDraft(PlaneTruss truss) : PlaneTruss(std::move(truss)) {}
    friend bool operator==(const TrussDraft &, const TrussDraft &) = default;
};

// The first name of A, B, ..., Z, AA, AB, ... that no node has.
std::string freeNodeName(const TrussDraft &draft);

// The member joining nodes `a` and `b` either way round, or -1.
int memberBetween(const TrussDraft &draft, int a, int b);

// The draft without the given nodes, their members and the given members; supports and
// the load node follow their nodes' new indices, or go with them.
TrussDraft withoutParts(const TrussDraft &draft, const std::set<int> &nodes, const std::set<int> &members);

} // namespace trelicas::editor
