#pragma once

#include "shapesearch.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace trelicas::shapesearch {

// The shape search's polish on the 0.01 cm grid by whole strand counts, and its kicks.

// splitmix64: the same numbers on every platform, unlike the standard distributions.
class Pseudorandom
{
public:
    std::uint64_t next()
    {
        m_state += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    double nextSigned() { return static_cast<double>(next() >> 11) * 0x1.0p-53 * 2 - 1; }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t m_state = 27;
};

struct Polished
{
    GridShape shape;
    bool complete = false; // polished until no single move improves it
};

// Single coordinate moves on the grid, from `steps` down to one step, each taken where it
// improves the score, until no move of any of those lengths does: then no single move
// of 0.01 cm improves it. False when the trials ran out first.
bool polish(ShapeSearch &search, GridShape &shape, long long steps);

// Round and polish a shape; none where the rounded shape breaks the rules.
std::optional<Polished> polishedFrom(ShapeSearch &search, const std::vector<double> &u, long long steps);

// Each local search's result polished on the grid, the best first, while trials remain.
void polishEach(ShapeSearch &search, const std::vector<Found> &found, std::vector<Polished> &shapes);

// Kicks: a shape kicked a pseudo-random way and polished again, until the round's trials
// are spent. They start from the best of `shapes`, the current shape, which moves to each
// result within a hair of it, so that they walk among nearly as good minima; each one
// better than all of `shapes` is added to them.
void kickWhileTrialsLast(ShapeSearch &search, std::vector<Polished> &shapes, Pseudorandom &pseudorandom);

} // namespace trelicas::shapesearch
