/*
 * Sets the platform's interface font on the application, or leaves the default where none is
 * given.
 */
#include "uifont.h"

#include "platform/uifont.h"

#include <QApplication>

namespace trelicas {

void applyUserInterfaceFont(QApplication & /*app*/)
{
    if (const std::optional<QFont> font = userInterfaceFont()) {
        QApplication::setFont(*font);
    }
}

} // namespace trelicas
