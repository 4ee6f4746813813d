#include "windowfit.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

#ifdef _WIN32
#include <windows.h>
#endif

namespace trelicas {

std::optional<double> shrinkToFit(QSizeF client, QSizeF frame, QSizeF workArea, double displayScale)
{
    if (client.isEmpty() || displayScale <= 0) {
        return std::nullopt;
    }
    const double across = (workArea.width() - frame.width()) / (client.width() * displayScale);
    const double down = (workArea.height() - frame.height()) / (client.height() * displayScale);
    double factor = std::min(across, down);
    // A work area too small for the frame alone: no factor helps.
    if (factor >= 1 || factor <= 0) {
        return std::nullopt;
    }
    // The whole scaling a multiple of a quarter where it can be: at other fractions Qt
    // leaves the edges of some controls unpainted.
    const double quarters = std::floor(displayScale * factor * 4) / 4;
    if (quarters >= 1) {
        factor = quarters / displayScale;
    }
    return factor;
}

std::optional<double> shrinkWindowsToFit(QSize client)
{
#ifdef _WIN32
    // Qt makes the process per-monitor DPI aware; asked as such, Windows answers in
    // device pixels and with the display's own DPI, not 96.
    const DPI_AWARENESS_CONTEXT previous = SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    RECT work{};
    const bool known = SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) != 0;
    const UINT dpi = GetDpiForSystem();
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0, dpi);
    if (previous != nullptr) {
        SetThreadDpiAwarenessContext(previous);
    }
    if (!known || dpi == 0) {
        return std::nullopt;
    }
    // Qt multiplies the display's scaling by a factor the user set; it is kept, times this.
    bool given = false;
    double userFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    userFactor = given && userFactor > 0 ? userFactor : 1.0;
    const std::optional<double> factor =
        shrinkToFit(QSizeF(client), QSizeF(frame.right - frame.left, frame.bottom - frame.top),
                    QSizeF(work.right - work.left, work.bottom - work.top), dpi / 96.0 * userFactor);
    if (factor) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(userFactor * *factor, 'f', 4));
    }
    return factor;
#else
    static_cast<void>(client);
    return std::nullopt;
#endif
}

} // namespace trelicas
