#pragma once

#include <string>
#include <string_view>

namespace trelicas {

// `text` (UTF-8) as it may be written to a terminal or a text file without acting on it:
// every control character (C0, DEL and C1, line ends too unless `keepLineEnds`) is shown
// as an escape, \x1b for the byte 0x1b and \u009b for U+009B, so is every bidirectional
// embedding, override or isolate (\u202e), and every byte that is not UTF-8 as U+FFFD.
// Everything else is kept as it is. The one escape of every name and text the programs
// print.
std::string escapeControlCharacters(std::string_view text, bool keepLineEnds = false);

} // namespace trelicas
