#pragma once

#include "planetruss.h"
#include "trussgeometry.h"
#include "trussmember.h"
#include "trussmodels.h"

#include <array>
#include <string>
#include <string_view>

namespace trelicas {

// Everything the core knows of one model: its number on the window's buttons, its
// member table as drawn and its shape as built. Its pictures are in resources/.
struct ModelEntry
{
    int number;
    TrussModel table;
    TrussGeometry geometry;
};

inline constexpr std::array<ModelEntry, 3> modelCatalogue{{
    {1, model1, model1Geometry},
    {2, model2, model2Geometry},
    {3, model3, model3Geometry},
}};

// The catalogue's model of that number; nothing for any other number (0 is "no model").
constexpr const ModelEntry *modelNumbered(int number)
{
    for (const ModelEntry &entry : modelCatalogue) {
        if (entry.number == number) {
            return &entry;
        }
    }
    return nullptr;
}

// Model `model` as a plane truss, built once, with the published strand.
const PlaneTruss &modelTruss(const ModelEntry &model);

// A model member's name from its node letters, as memberName builds it.
std::string memberName(const TrussMember &row, std::string_view dash = "\u2013");

} // namespace trelicas
