/*
 * Rewrites Qt's generated help text so that its first line shows a short program name.
 */
#include "programname.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace trelicas {

QString helpTextNamingTheProgram(const QCommandLineParser &parser)
{
    QString text = parser.helpText();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.isEmpty() || arguments.constFirst().isEmpty()) {
        return text;
    }
    const QString &started = arguments.constFirst();
    // The folder and the last suffix go: `C:/apps/tool.exe` becomes `tool`.
    const QString name = QFileInfo(started).completeBaseName();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const qsizetype at = text.indexOf(started);
    // Only a match within the first line counts, so the same text further down stays as it is.
    if (at >= 0 && (lineEnd < 0 || at < lineEnd)) {
        text.replace(at, started.size(), name);
    }
    return text;
}

} // namespace trelicas
