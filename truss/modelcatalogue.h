#pragma once

#include "trussgeometry.h"
#include "trussmember.h"
#include "trussmodels.h"

#include <array>
#include <string>
#include <string_view>

namespace trelicas {

// Everything the program knows of one model: its number on the window's buttons, its
// member table as drawn, its shape as built and the picture shown beside its button.
struct ModelEntry
{
    int number;
    TrussModel table;
    TrussGeometry geometry;
    std::string_view picture; // Qt resource path
    // The picture as the window's box shows it. Model 1's box stretches its picture to
    // 432 × 224; that rendition is made once, with the picture, rather than at each start.
    std::string_view windowPicture;
};

inline constexpr std::array<ModelEntry, 3> modelCatalogue{{
    {1, model1, model1Geometry, ":/pictures/model1.pgm", ":/pictures/model1-stretched.pgm"},
    {2, model2, model2Geometry, ":/pictures/model2.pgm", ":/pictures/model2.pgm"},
    {3, model3, model3Geometry, ":/pictures/model3.pgm", ":/pictures/model3.pgm"},
}};

// The model numbered 1, 2 or 3; nothing for any other number (0 is "no model").
constexpr const ModelEntry *modelNumbered(int number)
{
    for (const ModelEntry &entry : modelCatalogue) {
        if (entry.number == number) {
            return &entry;
        }
    }
    return nullptr;
}

// A member's name from its node letters: "A–D" with an en dash, or with `dash`.
std::string memberName(const TrussMember &row, std::string_view dash = "\u2013");

} // namespace trelicas
