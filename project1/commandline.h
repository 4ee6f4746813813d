#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

namespace trelicas {

// `trelicas --help` and `trelicas --version`: answered on `out` before any window exists,
// so they need no display. Answers the exit status where one of them was asked for, and
// nothing otherwise (the window's own options, Qt's among them, are left to the window).
std::optional<int> answerWithoutWindow(int argc, char *argv[], std::ostream &out);
// Whether the command line asks for one of them, before any stream is made for it.
bool asksWithoutWindow(int argc, char *argv[]);

// The truss files the command line names, the program's name first and Qt's own options
// already taken out: every argument that does not start with '-', and every one after
// "--". Any other argument starting with '-' is an option the window does not know.
struct StartFiles
{
    QStringList files;
    std::optional<QString> unknownOption;
};
StartFiles startFiles(const QStringList &arguments);

// The usage error for an unknown option, for standard error.
QString unknownOptionText(const QString &option);

} // namespace trelicas
