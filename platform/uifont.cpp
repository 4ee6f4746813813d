/*
 * Offers Liberation Sans at 12 pixels with a sans-serif fallback hint, or nothing on Windows.
 */
#include "uifont.h"

namespace trelicas {

std::optional<QFont> userInterfaceFont()
{
#ifdef _WIN32
    return std::nullopt;
#else
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
#endif
}

} // namespace trelicas
