#pragma once

#include "trussmember.h"
#include "trusspoint.h"

#include <array>
#include <span>

namespace trelicas {

// A node of a model as built, in centimetres: x along the span from the pinned support,
// y upwards from the bottom chord.
struct GeometryNode
{
    char name;
    TrussPoint at;
};

// A model's real shape: its nodes, the pinned support, the roller support (vertical
// reaction only) and the node where the load F acts downwards.
struct TrussGeometry
{
    std::span<const GeometryNode> nodes;
    char pinned;
    char roller;
    char loaded;
};

namespace geometry {

// Four panels of 27.5 cm, 27.5 cm high.
inline constexpr std::array<GeometryNode, 10> model1Nodes{{
    {'A', {0, 0}},
    {'B', {0, 27.5}},
    {'C', {27.5, 0}},
    {'D', {27.5, 27.5}},
    {'E', {55, 0}},
    {'F', {55, 27.5}},
    {'G', {82.5, 0}},
    {'H', {82.5, 27.5}},
    {'I', {110, 0}},
    {'J', {110, 27.5}},
}};

// Four panels of 27.5 cm, apex E 40 cm high, C and G at 20 cm halving the rafters.
inline constexpr std::array<GeometryNode, 8> model2Nodes{{
    {'A', {0, 0}},
    {'B', {27.5, 0}},
    {'C', {27.5, 20}},
    {'D', {55, 0}},
    {'E', {55, 40}},
    {'F', {82.5, 0}},
    {'G', {82.5, 20}},
    {'H', {110, 0}},
}};

// Four panels of 27.5 cm, top chord C–E–G 20 cm high over the two middle panels.
inline constexpr std::array<GeometryNode, 8> model3Nodes{{
    {'A', {0, 0}},
    {'B', {27.5, 0}},
    {'C', {27.5, 20}},
    {'D', {55, 0}},
    {'E', {55, 20}},
    {'F', {82.5, 0}},
    {'G', {82.5, 20}},
    {'H', {110, 0}},
}};

} // namespace geometry

inline constexpr TrussGeometry model1Geometry{geometry::model1Nodes, 'A', 'I', 'E'};
inline constexpr TrussGeometry model2Geometry{geometry::model2Nodes, 'A', 'H', 'D'};
inline constexpr TrussGeometry model3Geometry{geometry::model3Nodes, 'A', 'H', 'D'};

} // namespace trelicas
