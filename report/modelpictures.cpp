/*
 * Decodes each distinct catalogue picture once, when the object is built, and then answers lookups
 * by path with references into that store.
 */
#include "modelpictures.h"

#include "resources/modelpicturefiles.h"
#include "resources/pictures.h"

#include <algorithm>

namespace trelicas::report {

ModelPictures::ModelPictures()
{
    for (const ModelPictureFiles &files : modelPictureFiles) {
        for (std::string_view path : {files.picture, files.windowPicture}) {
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
    // A static null image gives an unknown path something to refer to that outlives the call.
    static const QImage none;
    return none;
}

} // namespace trelicas::report
