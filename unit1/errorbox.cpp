#include "errorbox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace trelicas {

bool MessageErrorBox::carryOn(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QString errorBoxText(const QString &message)
{
    QString text = message;
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
}

QString errorBoxTitle()
{
    return errorBoxTitleFor(QCoreApplication::applicationFilePath());
}

QString errorBoxTitleFor(const QString &executablePath)
{
    return QFileInfo(executablePath).completeBaseName();
}

} // namespace trelicas
