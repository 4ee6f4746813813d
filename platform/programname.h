#pragma once

#include <QString>

class QCommandLineParser;

namespace trelicas {

// The program's name as a person reads it, for the titles of its notices and of "About"
// (the error box keeps the executable's name, as designed; the application's display
// name stays unset, since X11 would append it to every window's title, the main
// window's designed caption too).
inline QString programDisplayName()
{
    return QStringLiteral("Treliças de Macarrão");
}

// The parser's help, its usage line naming the program as typed at a prompt (its file
// name), not by the full path it was started with.
QString helpTextNamingTheProgram(const QCommandLineParser &parser);

} // namespace trelicas
