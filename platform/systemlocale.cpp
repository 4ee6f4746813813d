/*
 * Copies the decimal and group separators out of Qt's system locale as UTF-8 strings.
 */
#include "systemlocale.h"

#include <QLocale>

namespace trelicas {

NumberSettings systemNumberSettings()
{
    const QLocale locale = QLocale::system();
    return NumberSettings{locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace trelicas
