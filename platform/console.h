#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace trelicas {

// For as long as it lives, text the program writes to std::cout and std::cerr as UTF-8
// reaches a Windows console as the characters they are: where a stream is a console, it
// goes through WriteConsoleW (the console's code page, 850 or 1252, would show
// "macarrÃ£o"); to a file or a pipe it stays UTF-8 bytes. Terminals elsewhere read UTF-8
// already, and nothing changes there.
class Utf8Console
{
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console &) = delete;
    Utf8Console &operator=(const Utf8Console &) = delete;

private:
    struct Streams;
    std::unique_ptr<Streams> m_streams;
};

// How many bytes of `text` are whole UTF-8 characters, leaving out a character cut at
// the end (its first bytes, to be written with the rest of it). Bytes that are no UTF-8
// are whole: they are written as they are.
std::size_t wholeUtf8Length(std::string_view text);

} // namespace trelicas
