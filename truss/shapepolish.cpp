/*
 * Improves shapes on the integer grid by moving one coordinate at a time, with steps that halve
 * down to 1. The local searches' results are rounded to the grid and polished first; the best
 * shape is then displaced at random and polished again until the budget is spent. Each polished
 * shape carries a flag telling whether its polish ran to the end, and the cap on trials counts
 * from the round's start held by the search.
 */
#include "shapepolish.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace trelicas::shapesearch {

namespace {

// The polish may pass the round's budget to finish, but not by more than this many times it.
constexpr long polishOverrun = 10;
// A kick's result within this fraction of the current shape becomes the current shape.
constexpr double kickAcceptance = 3e-4;

// One pass over the coordinates, each moved `step` either way where that improves the
// shape; whether any did.
bool movedEachCoordinate(ShapeSearch &search, GridShape &shape, long long step)
{
    bool improved = false;
    // The first improving direction is taken at once, so later coordinates are tried from the
    // moved shape.
    for (std::size_t k = 0; k < shape.grid.size() && !search.stopped(); ++k) {
        for (const long long direction : {1LL, -1LL}) {
            Grid moved = shape.grid;
            // The box edge shortens a move: 3 steps from the edge, a step of 8 moves 3. At the
            // edge itself nothing changes, and no trial is spent.
            moved[k] = std::clamp(moved[k] + direction * step, search.low()[k], search.high()[k]);
            if (moved[k] == shape.grid[k]) {
                continue;
            }
            const Score score = search.scoreOn(moved);
            if (better(score, shape.score)) {
                shape = {std::move(moved), score};
                improved = true;
                break;
            }
        }
    }
    return improved;
}

// `grid` moved a pseudo-random way in a few coordinates, within `reach` steps.
Grid kicked(const ShapeSearch &search, const Grid &grid, long long reach, Pseudorandom &pseudorandom)
{
    Grid moved = grid;
    const std::size_t count = 1 + pseudorandom.below(std::min<std::size_t>(3, grid.size()));
    for (std::size_t c = 0; c < count; ++c) {
        // A coordinate may be drawn more than once; its displacements then add up, within the box.
        const std::size_t k = pseudorandom.below(grid.size());
        const auto by = static_cast<long long>(std::llround(pseudorandom.nextSigned() * static_cast<double>(reach)));
        moved[k] = std::clamp(moved[k] + by, search.low()[k], search.high()[k]);
    }
    return moved;
}

// Needs at least one shape, as the iterator is dereferenced unchecked.
const Polished &bestOf(const std::vector<Polished> &shapes)
{
    return *std::min_element(shapes.begin(), shapes.end(),
                             [](const Polished &a, const Polished &b) { return better(a.shape.score, b.shape.score); });
}

} // namespace

bool polish(ShapeSearch &search, GridShape &shape, long long steps)
{
    const long cap = search.roundStart() + search.budget() * polishOverrun;
    // From 16 the steps run 16, 8, 4, 2, 1, each repeated until a whole pass improves nothing.
    // Only such a pass at step 1, not cut short by a stop, counts as complete.
    for (long long step = steps; step >= 1 && !search.stopped(); step /= 2) {
        while (movedEachCoordinate(search, shape, step)) {
            if (search.evaluations() > cap) {
                return false;
            }
        }
        if (step == 1 && !search.stopped()) {
            return true;
        }
    }
    return false;
}

std::optional<Polished> polishedFrom(ShapeSearch &search, const std::vector<double> &u, long long steps)
{
    GridShape shape{search.gridOf(u), {}};
    shape.score = search.scoreOn(shape.grid);
    if (!shape.score.valid()) {
        return std::nullopt;
    }
    const bool complete = polish(search, shape, steps);
    return Polished{std::move(shape), complete};
}

void polishEach(ShapeSearch &search, const std::vector<Found> &found, std::vector<Polished> &shapes)
{
    const long long across = std::max(1LL, search.stepsAcross());
    std::set<Grid> seen;
    for (const Found &result : found) {
        // While there is no shape at all, a spent budget does not end the loop, so that the round
        // can still yield one.
        if (search.stopped() || (!shapes.empty() && search.spent())) {
            break;
        }
        // Local searches that end on the same grid point are polished once.
        if (!seen.insert(search.gridOf(result.u)).second) {
            continue;
        }
        if (std::optional<Polished> polished = polishedFrom(search, result.u, std::min(across / 4, 64LL))) {
            shapes.push_back(std::move(*polished));
        }
    }
}

void kickWhileTrialsLast(ShapeSearch &search, std::vector<Polished> &shapes, Pseudorandom &pseudorandom)
{
    if (shapes.empty()) {
        return;
    }
    const long long across = std::max(1LL, search.stepsAcross());
    const long long reach = std::max(2LL, across / 10);
    Polished current = bestOf(shapes);
    while (!search.spent()) {
        GridShape shape{kicked(search, current.shape.grid, reach, pseudorandom), {}};
        shape.score = search.scoreOn(shape.grid);
        if (!shape.score.valid()) {
            continue;
        }
        const bool complete = polish(search, shape, std::min(across / 8, 16LL));
        const Score &was = current.shape.score;
        // A slightly worse shape may take over, so that kicks can leave a local minimum: from
        // 4000, up to 4001.2 is accepted.
        if (shape.score.primary <= was.primary + kickAcceptance * std::fabs(was.primary)) {
            current = {shape, complete};
        }
        // Only a new best is kept, whatever the kicks have wandered through.
        if (better(shape.score, bestOf(shapes).shape.score)) {
            shapes.push_back({std::move(shape), complete});
        }
    }
}

} // namespace trelicas::shapesearch
