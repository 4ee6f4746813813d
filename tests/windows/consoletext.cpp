// Runs a program in a console of its own and prints, as UTF-8, the text that console then
// shows: what a student reads in cmd, which output to a file or a pipe never shows.
//   consoletext PROGRAM [ARGUMENT...]
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Wraps an argument in quotes and escapes the quotes inside it, so that one with spaces stays one
// argument when the child splits its command line: say "hi" becomes "say \"hi\"".
std::wstring quoted(const wchar_t *argument)
{
    std::wstring result = L"\"";
    for (const wchar_t *c = argument; *c != 0; ++c) {
        if (*c == L'"') {
            result += L'\\';
        }
        result += *c;
    }
    return result + L"\"";
}

} // namespace

int main()
{
    int count = 0;
    LPWSTR *arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 2) {
        std::fputs("usage: consoletext PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    std::wstring line;
    for (int i = 1; i < count; ++i) {
        line += (i > 1 ? L" " : L"") + quoted(arguments[i]);
    }
    // The report goes where this program's standard output goes; the child gets a console.
    const HANDLE report = GetStdHandle(STD_OUTPUT_HANDLE);
    // A process can have only one console, so the inherited one must go before AllocConsole can
    // succeed.
    FreeConsole();
    if (!AllocConsole()) {
        std::fputs("consoletext: no console\n", stderr);
        return 1;
    }
    // TRUE makes the console handle inheritable; the child gets it only because CreateProcessW is
    // also told to inherit handles.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       &inherit, OPEN_EXISTING, 0, nullptr);
    // Lines wrap at 200 columns, and output past 400 rows pushes the earliest off the top.
    SetConsoleScreenBufferSize(console, COORD{200, 400});
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = console;
    startup.hStdError = console;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to its command line, hence the mutable buffer; without an
    // application name it takes the program from the first quoted word.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        std::fputs("consoletext: the program did not start\n", stderr);
        return 1;
    }
    // Waits at most 60 seconds; a program still running then is not ended, and the screen is read
    // as it stands.
    WaitForSingleObject(process.hProcess, 60000);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(console, &info);
    std::string shown;
    // The cursor's row is included: with the cursor on row 3, rows 0 to 3 are printed.
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::vector<wchar_t> cells(static_cast<std::size_t>(info.dwSize.X));
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, row}, &read);
        std::wstring text(cells.data(), read);
        // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        text.erase(text.find_last_not_of(L' ') + 1);
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(bytes), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes, nullptr,
                            nullptr);
        shown += utf8 + "\n";
    }
    DWORD written = 0;
    WriteFile(report, shown.data(), static_cast<DWORD>(shown.size()), &written, nullptr);
    return static_cast<int>(status);
}
