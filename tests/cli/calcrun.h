#pragma once

#include "cli/calccommand.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <sstream>
#include <string>

namespace trelicas::testing {

// One run of trelicas-calc's command, in this process: its status and what it printed.
struct CalcRun
{
    int status = -1;
    std::string out;
    std::string err;
};

inline CalcRun calc(QStringList arguments)
{
    arguments.prepend(QStringLiteral("trelicas-calc"));
    std::ostringstream out;
    std::ostringstream err;
    CalcRun run;
    run.status = runCalcCommand(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

inline QStringList args(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *a : list) {
        result << QString::fromUtf8(a);
    }
    return result;
}

// Model N written as a truss file into `folder`, to read back with --truss.
inline QString exportedModel(const QTemporaryDir &folder, int model)
{
    const QString path = folder.filePath(QStringLiteral("modelo%1.json").arg(model));
    calc({QStringLiteral("--model"), QString::number(model), QStringLiteral("--export-truss"), path});
    return path;
}

} // namespace trelicas::testing
