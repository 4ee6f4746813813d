#pragma once

#include "checked.h"
#include "shapeoptimizer.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace trelicas::shapesearch {

// What the shape search may move and how far: its variables, the boxes and the refusals
// of what it cannot search.

// One search variable: a node's displacement along one axis, carried over to its mirror
// image (x reversed, y as it is) where symmetry is kept.
struct Freedom
{
    std::size_t node;
    bool alongX;
    std::optional<std::size_t> mirror;
};

inline double &coordinate(TrussPoint &node, bool alongX)
{
    return alongX ? node.x : node.y;
}

inline double coordinateOf(const TrussPoint &node, bool alongX)
{
    return alongX ? node.x : node.y;
}

// The search's variables: the free coordinates, each once where a mirror image follows it;
// refused where there are none or too many.
Checked<std::vector<Freedom>> freedomsFor(const PlaneTruss &frame, const ShapeOptions &options,
                                          const std::optional<std::vector<std::size_t>> &mirror);

// The move limit asked for, or by default half the truss's height.
Checked<double> moveLimitOf(const std::vector<TrussPoint> &nodes, const ShapeOptions &options);

std::optional<Rejection> designLoadRefusal(const ShapeOptions &options);

} // namespace trelicas::shapesearch
