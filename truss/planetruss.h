#pragma once

#include "strandrule.h"
#include "trusspoint.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trelicas {

// Any plane pin-jointed truss: named nodes, two-force members between them, a pin (two
// reactions), a roller (vertical reaction), the node where the load acts vertically and
// the strand it is built of. The three models, a team's file, the shape search and the
// editor's draft are all one.
struct PlaneTruss
{
    struct Node
    {
        std::string name;
        TrussPoint at;
        friend bool operator==(const Node &, const Node &) = default;
    };
    struct Member
    {
        int from = 0; // node indices
        int to = 0;
        friend bool operator==(const Member &, const Member &) = default;
    };
    std::string name;
    std::vector<Node> nodes;
    std::vector<Member> members;
    // Node indices; the editor's draft keeps -1 where none is chosen yet.
    int pin = 0;
    int roller = 0;
    int load = 0;
    StrandProperties strand;
    friend bool operator==(const PlaneTruss &, const PlaneTruss &) = default;
};

// A member's name from its nodes' names: "A–D" with an en dash, or with `dash`. Every
// member's name shown or written is built here.
std::string memberName(std::string_view from, std::string_view to, std::string_view dash = "\u2013");
// The name of member `member` of `truss`.
std::string memberNameOf(const PlaneTruss &truss, std::size_t member, std::string_view dash = "\u2013");

// Where the truss's nodes stand, in their order: what the shape search moves.
std::vector<TrussPoint> positionsOf(const PlaneTruss &truss);

} // namespace trelicas
