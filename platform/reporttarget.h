#pragma once

#include <QString>

#include <functional>

namespace trelicas {

// Where "Relatório" writes the report and how it opens it afterwards.
struct ReportTarget
{
    QString path;
    std::function<void(const QString &path)> open;
};

// Where "Relatório" writes the report: C:\teste.pdf on Windows, teste.pdf in the user's
// home folder elsewhere.
QString reportPath();

// Opens `path` with the system's default application for its type. The outcome is not
// looked at: without a PDF viewer nothing happens.
void openWithDefaultApplication(const QString &path);

} // namespace trelicas
