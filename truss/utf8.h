#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trelicas {

// The length of the well-formed UTF-8 sequence at the start of `text` (1 to 4), or 0
// where it starts with a byte that begins none: a stray or overlong byte, a surrogate, a
// sequence cut short. An empty text gives 0.
std::size_t utf8SequenceLength(std::string_view text);

// The code point of the well-formed sequence at the start of `text`, which is
// `utf8SequenceLength(text)` bytes long and not 0.
std::uint32_t utf8CodePoint(std::string_view text);

} // namespace trelicas
