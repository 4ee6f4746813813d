#pragma once

#include "shapeevaluation.h"
#include "strandrule.h"
#include "strandstock.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

namespace trelicas::shapesearch {

// How good a shape is by whole counts, smaller first: the spaghetti then the strands for
// the lightest; the load held (negated) then the spaghetti for the strongest.
struct Score
{
    double primary = std::numeric_limits<double>::infinity();
    double secondary = std::numeric_limits<double>::infinity();
    bool valid() const { return std::isfinite(primary); }
};

// Better by the first measure; within rounding, by the second.
bool better(const Score &a, const Score &b);

// Lighter by whole counts; within rounding, fewer strands.
bool lighter(const WholeShape &a, const WholeShape &b);

// What the search minimises, on continuous counts for the local searches and on whole
// counts for the polish and the result: the lightest shape for a design load, or with
// `maxWeight` (g, with `fixedWeights` of it fixed) the one that holds the most within it.
class Goal
{
public:
    Goal(std::optional<double> maxWeight, double fixedWeights, std::size_t joints, const StrandStock &stock,
         const StrandProperties &strand);

    bool strongest() const { return m_spaghettiWithin.has_value(); }
    // The weight leaves no room for any spaghetti.
    bool beyondReach() const { return m_spaghettiWithin && *m_spaghettiWithin < 0; }

    std::optional<double> smooth(const ShapeEvaluation &trial) const;
    Score whole(const ShapeEvaluation &trial) const;

private:
    StrandProperties m_strand;
    std::optional<double> m_spaghettiWithin;
};

} // namespace trelicas::shapesearch
