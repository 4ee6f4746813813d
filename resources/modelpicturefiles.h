#pragma once

#include "truss/modelcatalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace trelicas {

// Where the program embeds one model's pictures, and the box that shows it on the window.
struct ModelPictureFiles
{
    std::string_view picture;       // Qt resource path of the picture as drawn (and printed)
    std::string_view windowPicture; // the picture as the window's box shows it
    int boxWidth;                   // the window's box
    int boxHeight;
    // A box that stretches its picture gets a rendition made once, with the picture,
    // rather than at each start.
    bool stretched;
};

// One for each catalogue entry, in catalogue order.
inline constexpr std::array<ModelPictureFiles, modelCatalogue.size()> modelPictureFiles{{
    {":/pictures/model1.pgm", ":/pictures/model1-stretched.pgm", 432, 224, true},
    {":/pictures/model2.pgm", ":/pictures/model2.pgm", 400, 240, false},
    {":/pictures/model3.pgm", ":/pictures/model3.pgm", 416, 200, false},
}};
static_assert(std::ranges::none_of(modelPictureFiles,
                                   [](const ModelPictureFiles &files) { return files.windowPicture.empty(); }),
              "every catalogue model has its pictures");

// The pictures of a catalogue entry.
constexpr const ModelPictureFiles &picturesOf(const ModelEntry &model)
{
    return modelPictureFiles.at(static_cast<std::size_t>(&model - modelCatalogue.data()));
}

} // namespace trelicas
