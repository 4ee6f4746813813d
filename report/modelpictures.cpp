#include "modelpictures.h"

#include "resources/pictures.h"

namespace trelicas::report {

ModelPictures::ModelPictures()
{
    for (std::size_t i = 0; i < modelCatalogue.size(); ++i) {
        const std::string_view path = modelCatalogue[i].picture;
        m_pictures[i] =
            readEmbeddedPicture(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())), "pgm");
    }
}

const QImage &ModelPictures::at(std::string_view resource) const
{
    for (std::size_t i = 0; i < modelCatalogue.size(); ++i) {
        if (modelCatalogue[i].picture == resource) {
            return m_pictures[i];
        }
    }
    static const QImage none;
    return none;
}

} // namespace trelicas::report
