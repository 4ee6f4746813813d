#include "console.h"

#include <iostream>
#include <streambuf>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace trelicas {

std::size_t wholeUtf8Length(std::string_view text)
{
    // A cut character is a lead byte among the last three bytes with fewer continuation
    // bytes after it than it announces.
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xc0) == 0x80) {
            continue;
        }
        const std::size_t length = byte < 0xc0 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : byte < 0xf8 ? 4 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

#ifdef _WIN32
namespace {

// A stream buffer that writes to a console as UTF-16.
class ConsoleBuffer : public std::streambuf
{
public:
    explicit ConsoleBuffer(HANDLE console) : m_console(console) {}
    ~ConsoleBuffer() override { writeWhole(true); }

protected:
    int_type overflow(int_type character) override
    {
        if (traits_type::eq_int_type(character, traits_type::eof())) {
            return traits_type::not_eof(character);
        }
        m_pending.push_back(traits_type::to_char_type(character));
        return character == '\n' && !writeWhole(false) ? traits_type::eof() : character;
    }

    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        m_pending.append(text, static_cast<std::size_t>(count));
        return m_pending.size() >= 4096 && !writeWhole(false) ? 0 : count;
    }

    int sync() override { return writeWhole(false) ? 0 : -1; }

private:
    // Writes what is pending, all of it at the end, else up to a cut character.
    bool writeWhole(bool all)
    {
        const std::size_t length = all ? m_pending.size() : wholeUtf8Length(m_pending);
        if (length == 0) {
            return true;
        }
        const int bytes = static_cast<int>(length);
        const int wide = MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), bytes, nullptr, 0);
        std::wstring text(static_cast<std::size_t>(wide), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), bytes, text.data(), wide);
        m_pending.erase(0, length);
        const wchar_t *next = text.data();
        DWORD left = static_cast<DWORD>(text.size());
        while (left > 0) {
            DWORD written = 0;
            if (!WriteConsoleW(m_console, next, left, &written, nullptr) || written == 0) {
                return false;
            }
            next += written;
            left -= written;
        }
        return true;
    }

    HANDLE m_console;
    std::string m_pending;
};

// The stream's buffer replaced by a console's while this lives, if its handle is one.
class ConsoleStream
{
public:
    ConsoleStream(std::ostream &stream, DWORD handle) : m_stream(stream)
    {
        const HANDLE console = GetStdHandle(handle);
        DWORD mode = 0;
        if (console != INVALID_HANDLE_VALUE && console != nullptr && GetConsoleMode(console, &mode)) {
            stream.flush();
            m_buffer = std::make_unique<ConsoleBuffer>(console);
            m_previous = stream.rdbuf(m_buffer.get());
        }
    }
    ~ConsoleStream()
    {
        if (m_buffer) {
            m_stream.flush();
            m_stream.rdbuf(m_previous);
        }
    }
    ConsoleStream(const ConsoleStream &) = delete;
    ConsoleStream &operator=(const ConsoleStream &) = delete;

private:
    std::ostream &m_stream;
    std::unique_ptr<ConsoleBuffer> m_buffer;
    std::streambuf *m_previous = nullptr;
};

} // namespace

struct Utf8Console::Streams
{
    // Standard error first in, last out, so that a failure of the output is still told.
    ConsoleStream error{std::cerr, STD_ERROR_HANDLE};
    ConsoleStream output{std::cout, STD_OUTPUT_HANDLE};
};
#else
struct Utf8Console::Streams
{
};
#endif

Utf8Console::Utf8Console() : m_streams(std::make_unique<Streams>()) {}

Utf8Console::~Utf8Console() = default;

} // namespace trelicas
