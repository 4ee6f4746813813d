#include "pictures.h"

namespace trelicas {

QString modelPicturePath(int model)
{
    return QStringLiteral(":/pictures/model%1.jpg").arg(model);
}

QString applicationIconPath()
{
    return QStringLiteral(":/icons/trelicas.ico");
}

} // namespace trelicas
