#pragma once

#include <QString>

namespace trelicas {

// The embedded model picture of `model` (1 to 3), the same bytes for the window and the report.
QString modelPicturePath(int model);

// The application icon.
QString applicationIconPath();

} // namespace trelicas
