#include "console.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace trelicas {
namespace {

// Answers the code page to come back to, 0 for none: no console (output to a file or a
// pipe), a console in UTF-8 already, or no Windows.
unsigned switchToUtf8()
{
#ifdef _WIN32
    const unsigned previous = GetConsoleOutputCP();
    if (previous == 0 || previous == CP_UTF8) {
        return 0;
    }
    SetConsoleOutputCP(CP_UTF8);
    return previous;
#else
    return 0;
#endif
}

void switchBack(unsigned previous)
{
#ifdef _WIN32
    if (previous != 0) {
        SetConsoleOutputCP(previous);
    }
#else
    static_cast<void>(previous);
#endif
}

} // namespace

Utf8Console::Utf8Console() : m_previousCodePage(switchToUtf8()) {}

Utf8Console::~Utf8Console()
{
    switchBack(m_previousCodePage);
}

} // namespace trelicas
