#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace trelicas {

// What makes a text not JSON, at the first place it goes wrong.
enum class JsonFault {
    unexpectedCharacter,
    endOfFile,
    unterminatedString, // at its opening quote
    controlCharacter,   // inside a string
    invalidEscape,      // at its backslash
    invalidUtf8,
};

struct JsonSyntaxError
{
    JsonFault fault;
    std::size_t byte; // where, counted in bytes from the start
};

// The first place `text` is not one JSON value (RFC 8259, UTF-8, a leading byte order mark
// allowed, as the JSON reader takes it), or nothing where it is. The reader's own
// messages quote bytes cut out of a character and are English; these are ours.
std::optional<JsonSyntaxError> firstJsonSyntaxError(std::string_view text);

// The first number of `text`, as it is written, whose magnitude is too large for a double
// (JSON has no infinities), or nothing where every number fits. Numbers too small round to
// zero and fit.
std::optional<std::string_view> firstNumberTooLarge(std::string_view text);

} // namespace trelicas
