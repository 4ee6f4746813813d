#pragma once

#include "truss/modelcatalogue.h"

#include <QImage>

#include <array>
#include <string_view>

namespace trelicas::report {

// The three model pictures, each decoded once. The window and the report page share
// one set: a copy shares the pixels, it does not decode again.
class ModelPictures
{
public:
    ModelPictures();

    // The picture stored at `resource`, a path from the model catalogue; a null
    // image for any other path.
    const QImage &at(std::string_view resource) const;

private:
    std::array<QImage, modelCatalogue.size()> m_pictures;
};

} // namespace trelicas::report
