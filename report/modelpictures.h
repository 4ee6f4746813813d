#pragma once

#include <QImage>

#include <string_view>
#include <utility>
#include <vector>

namespace trelicas::report {

// The model pictures, each taken once from where the program stores it; the window
// and the report page share one set, and a copy of an image shares its pixels.
class ModelPictures
{
public:
    ModelPictures();

    // The picture stored at `resource`, a picture or window picture path of the model
    // catalogue; a null image for any other path.
    const QImage &at(std::string_view resource) const;

private:
    std::vector<std::pair<std::string_view, QImage>> m_pictures;
};

} // namespace trelicas::report
