/*
 * Shows modal message boxes and builds the texts and title they carry. Each box blocks in exec
 * until it is answered, and only carryOn hands the answer back. The text functions show nothing
 * themselves; a caller passes their result to a box.
 */
#include "errorbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace trelicas {

bool MessageErrorBox::carryOn(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape, or closing the box, counts as Cancel, so carryOn returns false.
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void MessageErrorBox::inform(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.exec();
}

void MessageErrorBox::warn(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

QString reportSavedText(const QString &path)
{
    return QCoreApplication::translate("ErrorBox", "Report saved to %1.").arg(QDir::toNativeSeparators(path));
}

QString reportSavedText(const QString &path, const QString &reason)
{
    return reportSavedText(path) + QStringLiteral("\n\n") + reason;
}

QString errorBoxText(const QString &message)
{
    QString text = message;
    // "Disk full" becomes "Disk full.", while "Disk full." gains no second stop; an empty message
    // becomes a lone full stop.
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
    // Only the last suffix goes: "/opt/app.v2.exe" gives "app.v2".
    return QFileInfo(executablePath).completeBaseName();
}

} // namespace trelicas
