#pragma once

#include <QSize>
#include <QSizeF>

#include <optional>

namespace trelicas {

// The factor, below 1, by which a window whose client area is `client` device-independent
// pixels, inside a frame of `frame` device pixels, must be drawn smaller to fit a work area
// of `workArea` device pixels at the display's scaling `displayScale` (1.5 at 150 %);
// nothing when it fits as it is. The whole scaling it leaves is a multiple of a quarter
// where that is at least 1.
std::optional<double> shrinkToFit(QSizeF client, QSizeF frame, QSizeF workArea, double displayScale);

// Where the main window at the user's display scaling would not fit the primary screen's
// work area (a fixed 1262 × 690 form at 150 % on a 1920 × 1080 screen), draws every window
// of the program smaller by the factor that makes it fit, through QT_SCALE_FACTOR, so that
// every control stays within reach. Windows only, and called before the application is
// made; elsewhere nothing changes. Answers the factor it set.
std::optional<double> shrinkWindowsToFit(QSize client);

} // namespace trelicas
