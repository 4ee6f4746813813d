#pragma once

#include "cli/calccommand.h"
#include "truss/modelcatalogue.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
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

// Runs the tool itself with `environment` changes, standard output to `output` if given.
struct ProcessRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

inline ProcessRun runCalc(const QStringList &arguments, const QStringList &unset = {},
                          const QList<QPair<QString, QString>> &set = {}, const QString &output = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : unset) {
        environment.remove(name);
    }
    for (const auto &[name, value] : set) {
        environment.insert(name, value);
    }
    process.setProcessEnvironment(environment);
    if (!output.isEmpty()) {
        process.setStandardOutputFile(output);
    }
    process.start(QStringLiteral(TRELICAS_CALC_PATH), arguments);
    ProcessRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
#ifdef _WIN32
    // The C runtime ends a Windows program's lines of text with CR LF.
    run.err.replace("\r\n", "\n");
#endif
    return run;
}

// The first model number past the catalogue's, which --model refuses however many models
// there are.
inline QString beyondTheCatalogue()
{
    return QString::number(std::ranges::max(modelCatalogue, {}, &ModelEntry::number).number + 1);
}

// Model N written as a truss file into `folder`, to read back with --truss.
inline QString exportedModel(const QTemporaryDir &folder, int model)
{
    const QString path = folder.filePath(QStringLiteral("modelo%1.json").arg(model));
    calc({QStringLiteral("--model"), QString::number(model), QStringLiteral("--export-truss"), path});
    return path;
}

} // namespace trelicas::testing
