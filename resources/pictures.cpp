#include "pictures.h"

namespace trelicas {

QString applicationIconPath()
{
    return QStringLiteral(":/icons/trelicas.ico");
}

} // namespace trelicas
