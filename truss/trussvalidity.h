#pragma once

#include "trussanalysis.h"

#include <cstddef>
#include <optional>

namespace trelicas {

// The most nodes and members a truss file holds: the reader refuses more, and the editor
// will not draw what it could not save.
inline constexpr std::size_t maximumTrussNodes = 500;
inline constexpr std::size_t maximumTrussMembers = 2000;

// Why a truss cannot go to statics, told apart for each place to word it.
struct TrussFault
{
    enum class Kind {
        tooManyNodes,    // `count` nodes, over `limit`
        tooManyMembers,  // `count` members, over `limit`
        membersMissing,  // `count` members, fewer than the `limit` = 2n − 3 statics needs
        membersTooMany,  // `count` members, more than 2n − 3: statically indeterminate
        zeroLength,      // `member`'s two nodes stand at the same place
        lengthNotFinite, // `member` is too long to measure
    };
    Kind kind;
    std::size_t count = 0;
    std::size_t limit = 0;
    std::size_t member = 0;
};

// The members a plane truss of `nodes` joints on 3 support reactions needs to be
// statically determinate: 2n − 3 (none for fewer than two joints).
std::size_t membersNeeded(std::size_t nodes);

// Over the file's limits: nodes first, then members.
std::optional<TrussFault> limitFault(std::size_t nodes, std::size_t members);

// The first fault of the truss in the order a student meets them: over a limit, a member
// count statics cannot solve, then the first member of zero or unmeasurable length.
std::optional<TrussFault> trussFault(const PlaneTruss &truss);

} // namespace trelicas
