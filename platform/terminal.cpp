/*
 * Asks the C library whether the descriptor behind standard output or error is a terminal, by
 * _isatty on Windows and isatty elsewhere.
 */
#include "terminal.h"

#ifdef _WIN32
#include <io.h>
#include <stdio.h>
#else
#include <unistd.h>
#endif

namespace trelicas {

bool isTerminal(StandardStream stream)
{
#ifdef _WIN32
    return _isatty(stream == StandardStream::output ? _fileno(stdout) : _fileno(stderr)) != 0;
#else
    return isatty(stream == StandardStream::output ? STDOUT_FILENO : STDERR_FILENO) != 0;
#endif
}

} // namespace trelicas
