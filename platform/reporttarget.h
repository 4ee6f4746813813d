#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace trelicas {

// Where "Relatório" writes the report and how it opens it afterwards. `open` answers
// nothing when the file was handed to a viewer, or why it could not be. When `path`
// cannot be written, the report goes to `fallback` instead, if there is one.
struct ReportTarget
{
    QString path;
    std::function<std::optional<QString>(const QString &path)> open;
    QString fallback = {};
};

// Where "Relatório" writes the report: C:\teste.pdf on Windows, teste.pdf in the user's
// home folder elsewhere.
QString reportPath();

// Opens `path` with the system's default application for its type, or answers why it
// could not: no launcher (not on Windows), no application for its type, or a launch
// that failed.
std::optional<QString> openWithDefaultApplication(const QString &path);

} // namespace trelicas
