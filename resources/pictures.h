#pragma once

#include <QString>

namespace trelicas {

// The application icon.
QString applicationIconPath();

} // namespace trelicas
