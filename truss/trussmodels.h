#pragma once

#include "trussmember.h"

#include <array>
#include <optional>

namespace trelicas {

namespace models {

using R = ForceRule;
using enum forceFormat;

// Model 1: parallel-chord truss of four panels, load at E.
inline constexpr std::array<TrussNode, 10> model1Nodes{{
    {'A', {50, 210}},  // bottom chord, left support
    {'B', {50, 45}},   // top chord, left end
    {'C', {200, 210}}, // bottom chord
    {'D', {200, 45}},  // top chord
    {'E', {350, 210}}, // bottom chord, middle, load P
    {'F', {350, 45}},  // top chord, middle
    {'G', {500, 210}}, // bottom chord
    {'H', {500, 45}},  // top chord
    {'I', {650, 210}}, // bottom chord, right support
    {'J', {650, 45}},  // top chord, right end
}};

// clang-format off
inline constexpr std::array<TrussMember, 17> model1Members{{
    //from to  force rule           format    forceLabelAt countLabelAt segment
    {'A', 'B', R::zero,             general, {30, 110},  {30, 130},  {{50, 210}, {50, 45}}},
    {'A', 'C', R::halfF,            general, {80, 220},  {120, 220}, {{50, 210}, {200, 210}}},
    {'C', 'E', R::halfF,            general, {230, 220}, {290, 220}, {{200, 210}, {350, 210}}},
    {'G', 'I', R::halfF,            general, {530, 220}, {590, 220}, {{500, 210}, {650, 210}}},
    {'E', 'G', R::halfF,            general, {380, 220}, {420, 220}, {{350, 210}, {500, 210}}},
    {'D', 'F', R::minusF,           general, {230, 20},  {270, 20},  {{200, 45}, {350, 45}}},
    {'F', 'H', R::minusF,           general, {370, 20},  {410, 20},  {{350, 45}, {500, 45}}},
    {'A', 'D', R::minusFOver1_41,   fixed2,  {125, 140}, {115, 160}, {{50, 210}, {200, 45}}},
    {'D', 'E', R::fOver1_41,        fixed2,  {270, 80},  {280, 100}, {{200, 45}, {350, 210}}},
    {'E', 'H', R::fOver1_41,        fixed2,  {425, 140}, {415, 160}, {{350, 210}, {500, 45}}},
    {'H', 'I', R::minusFOver1_41,   fixed2,  {560, 80},  {580, 100}, {{500, 45}, {650, 210}}},
    {'B', 'D', R::zero,             general, {130, 30},  {80, 30},   {{50, 45}, {200, 45}}},
    {'H', 'J', R::zero,             general, {530, 30},  {590, 30},  {{500, 45}, {650, 45}}},
    {'D', 'C', R::zero,             general, {210, 110}, {210, 130}, {{200, 45}, {200, 210}}},
    {'F', 'E', R::zero,             general, {360, 110}, {360, 130}, {{350, 45}, {350, 210}}},
    {'H', 'G', R::zero,             general, {510, 110}, {510, 130}, {{500, 45}, {500, 210}}},
    {'J', 'I', R::zero,             general, {660, 110}, {660, 130}, {{650, 45}, {650, 210}}},
}};
// clang-format on

// Model 2: triangular roof truss, apex E, load at D.
inline constexpr std::array<TrussNode, 8> model2Nodes{{
    {'A', {50, 230}},  // bottom chord, left support
    {'B', {200, 230}}, // bottom chord
    {'C', {200, 130}}, // left rafter, middle
    {'D', {350, 230}}, // bottom chord, middle, load P
    {'E', {350, 30}},  // apex
    {'F', {500, 230}}, // bottom chord
    {'G', {500, 130}}, // right rafter, middle
    {'H', {650, 230}}, // bottom chord, right support
}};

// clang-format off
inline constexpr std::array<TrussMember, 13> model2Members{{
    //from to  force rule                        format    forceLabelAt countLabelAt segment
    {'A', 'B', R::fTimes0_688,                   fixed2,  {85, 240},  {135, 240}, {{50, 230}, {200, 230}}},
    {'B', 'D', R::fTimes0_688,                   fixed2,  {235, 240}, {285, 240}, {{200, 230}, {350, 230}}},
    {'D', 'F', R::fTimes0_688,                   fixed2,  {385, 240}, {435, 240}, {{350, 230}, {500, 230}}},
    {'F', 'H', R::fTimes0_688,                   fixed2,  {535, 240}, {585, 240}, {{500, 230}, {650, 230}}},
    {'H', 'G', R::minusFOver1_176,               fixed2,  {580, 155}, {600, 170}, {{650, 230}, {500, 130}}},
    {'G', 'D', R::zero,                          general, {415, 160}, {390, 170}, {{500, 130}, {350, 230}}},
    {'G', 'E', R::minusHalfFTimes1_7006802721,   fixed2,  {460, 75},  {480, 90},  {{500, 130}, {350, 30}}},
    {'B', 'C', R::zero,                          general, {210, 170}, {210, 190}, {{200, 230}, {200, 130}}},
    {'D', 'E', R::f,                             fixed2,  {360, 100}, {360, 120}, {{350, 230}, {350, 30}}},
    {'F', 'G', R::zero,                          general, {510, 170}, {510, 190}, {{500, 230}, {500, 130}}},
    {'A', 'C', R::minusFOver1_176,               fixed2,  {75, 155},  {70, 170},  {{50, 230}, {200, 130}}},
    {'C', 'E', R::minusHalfFTimes1_7006802721,   fixed2,  {210, 75},  {200, 90},  {{200, 130}, {350, 30}}},
    {'C', 'D', R::zero,                          general, {265, 155}, {280, 170}, {{200, 130}, {350, 230}}},
}};
// clang-format on

// Model 3: trapezoid truss, top chord C–E–G, load at D.
inline constexpr std::array<TrussNode, 8> model3Nodes{{
    {'A', {50, 180}},  // bottom chord, left support
    {'B', {200, 180}}, // bottom chord
    {'C', {200, 35}},  // top chord, left end
    {'D', {350, 180}}, // bottom chord, middle, load P
    {'E', {350, 35}},  // top chord, middle
    {'F', {500, 180}}, // bottom chord
    {'G', {500, 35}},  // top chord, right end
    {'H', {650, 180}}, // bottom chord, right support
}};

// clang-format off
inline constexpr std::array<TrussMember, 13> model3Members{{
    //from to  force rule            format    forceLabelAt countLabelAt segment
    {'A', 'B', R::fTimes0_688,       fixed2,  {95, 195},  {135, 195}, {{50, 180}, {200, 180}}},
    {'B', 'D', R::fTimes0_688,       fixed2,  {245, 195}, {285, 195}, {{200, 180}, {350, 180}}},
    {'D', 'F', R::fTimes0_688,       fixed2,  {395, 195}, {435, 195}, {{350, 180}, {500, 180}}},
    {'F', 'H', R::fTimes0_688,       fixed2,  {545, 195}, {585, 195}, {{500, 180}, {650, 180}}},
    {'C', 'B', R::zero,              general, {210, 110}, {210, 130}, {{200, 35}, {200, 180}}},
    {'E', 'D', R::zero,              general, {360, 60},  {360, 75},  {{350, 35}, {350, 180}}},
    {'G', 'F', R::zero,              general, {510, 110}, {510, 130}, {{500, 35}, {500, 180}}},
    {'A', 'C', R::minusFOver1_176,   fixed2,  {60, 100},  {55, 115},  {{50, 180}, {200, 35}}},
    {'C', 'D', R::minusFOver1_176,   fixed2,  {285, 90},  {305, 105}, {{200, 35}, {350, 180}}},
    {'D', 'G', R::minusFOver1_176,   fixed2,  {357, 100}, {355, 115}, {{350, 180}, {500, 35}}},
    {'G', 'H', R::minusFOver1_176,   fixed2,  {595, 90},  {605, 105}, {{500, 35}, {650, 180}}},
    {'C', 'E', R::fTimesMinus1_376,  fixed2,  {225, 10},  {285, 10},  {{200, 35}, {350, 35}}},
    {'E', 'G', R::fTimesMinus1_376,  fixed2,  {375, 10},  {435, 10},  {{350, 35}, {500, 35}}},
}};
// clang-format on

} // namespace models

inline constexpr TrussModel model1{models::model1Nodes, models::model1Members};
inline constexpr TrussModel model2{models::model2Nodes, models::model2Members};
inline constexpr TrussModel model3{models::model3Nodes, models::model3Members};

// The node named `name` in `model`, if it has one.
constexpr std::optional<SurfacePoint> nodeAt(const TrussModel &model, char name)
{
    for (const TrussNode &node : model.nodes) {
        if (node.name == name) {
            return node.at;
        }
    }
    return std::nullopt;
}

} // namespace trelicas
