#include "modelpictures.h"

#include "resources/pictures.h"
#include "truss/modelcatalogue.h"

#include <algorithm>

namespace trelicas::report {

ModelPictures::ModelPictures()
{
    for (const ModelEntry &model : modelCatalogue) {
        for (std::string_view path : {model.picture, model.windowPicture}) {
            if (std::ranges::none_of(m_pictures, [path](const auto &taken) { return taken.first == path; })) {
                m_pictures.emplace_back(
                    path, embeddedGreymap(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))));
            }
        }
    }
}

const QImage &ModelPictures::at(std::string_view resource) const
{
    for (const auto &[path, picture] : m_pictures) {
        if (path == resource) {
            return picture;
        }
    }
    static const QImage none;
    return none;
}

} // namespace trelicas::report
