#include "console.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace trelicas {

#ifdef _WIN32
Utf8Console::Utf8Console() : m_previousCodePage(GetConsoleOutputCP())
{
    // No console (output to a file or a pipe) answers 0, and there is nothing to change.
    if (m_previousCodePage != 0 && m_previousCodePage != CP_UTF8) {
        SetConsoleOutputCP(CP_UTF8);
    }
}

Utf8Console::~Utf8Console()
{
    if (m_previousCodePage != 0 && m_previousCodePage != CP_UTF8) {
        SetConsoleOutputCP(m_previousCodePage);
    }
}
#else
Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;
#endif

} // namespace trelicas
