// Stands in for a PDF viewer in scripts/test-windows: appends the command line it was
// started with, as UTF-8, to C:\opened.txt, a line a start, and shows nothing.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    const wchar_t *line = GetCommandLineW();
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, line, -1, nullptr, 0, nullptr, nullptr);
    char *text = static_cast<char *>(HeapAlloc(GetProcessHeap(), 0, static_cast<SIZE_T>(bytes) + 1));
    if (text == nullptr) {
        return 1;
    }
    WideCharToMultiByte(CP_UTF8, 0, line, -1, text, bytes, nullptr, nullptr);
    text[bytes - 1] = '\n';
    const HANDLE file = CreateFileW(L"C:\\opened.txt", FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool ok = file != INVALID_HANDLE_VALUE && WriteFile(file, text, static_cast<DWORD>(bytes), &written, nullptr);
    CloseHandle(file);
    return ok ? 0 : 1;
}
