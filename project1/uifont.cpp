#include "uifont.h"

#include <QApplication>
#include <QFont>

namespace trelicas {

void applyUserInterfaceFont([[maybe_unused]] QApplication &app)
{
#ifndef _WIN32
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    QApplication::setFont(font);
#endif
}

} // namespace trelicas
