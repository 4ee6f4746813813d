/*
 * Lays out text in columns measured by what a terminal shows, not by bytes. Rows are collected
 * first, because a column's width depends on all its cells; text() then measures the columns and
 * sends header lines and rows alike through line(), which keeps them aligned. The width helpers
 * decode UTF-8 themselves and accept malformed input.
 */
#include "texttable.h"

#include <algorithm>
#include <utility>

namespace trelicas {

namespace {

// The next code point of `text` from `at`, moving `at` past it; a stray byte counts as
// one character of its own.
char32_t nextCodePoint(std::string_view text, std::size_t &at)
{
    // The caller must make sure that `at` is inside the text; it moves by at least one byte, so a
    // loop over the text ends.
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int continuation = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
    // The mask drops the length bits of the lead byte. For the bytes c3 a9, c3 & 1f is 3, and (3
    // << 6) | 29 gives e9, the letter é.
    char32_t point = continuation == 0 ? lead : lead & (0x3fu >> continuation);
    // A sequence cut off by the end of the text stops here instead of reading past it.
    for (int i = 0; i < continuation && at < text.size(); ++i) {
        point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3fu);
    }
    return point;
}

bool combining(char32_t c)
{
    // The last two are the zero-width space and the zero-width joiner, which take no column
    // either.
    return (c >= 0x0300 && c <= 0x036f) || (c >= 0x1ab0 && c <= 0x1aff) || (c >= 0x20d0 && c <= 0x20ff) ||
           (c >= 0xfe20 && c <= 0xfe2f) || c == 0x200b || c == 0x200d;
}

bool wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) || (c >= 0xac00 && c <= 0xd7a3) ||
           (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
           (c >= 0xffe0 && c <= 0xffe6) || (c >= 0x1f300 && c <= 0x1faff) || (c >= 0x20000 && c <= 0x3fffd);
}

// The lines of a header, split at its line breaks.
std::vector<std::string> headerLines(const std::string &header)
{
    // There is at least one line, even for an empty header.
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end = header.find('\n'); end != std::string::npos; end = header.find('\n', from)) {
        lines.push_back(header.substr(from, end - from));
        from = end + 1;
    }
    lines.push_back(header.substr(from));
    return lines;
}

} // namespace

std::size_t displayWidth(std::string_view text)
{
    std::size_t width = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t c = nextCodePoint(text, at);
        width += combining(c) ? 0U : wide(c) ? 2U : 1U;
    }
    return width;
}

TextTable::TextTable(std::vector<Column> columns) : m_columns(std::move(columns)) {}

void TextTable::addRow(std::vector<std::string> cells, std::string tail)
{
    // Missing cells become empty and surplus ones are dropped, so later code can index a row by
    // any column.
    cells.resize(m_columns.size());
    m_rows.push_back({std::move(cells), std::move(tail)});
}

std::string TextTable::line(const std::vector<std::string> &cells, const std::vector<std::size_t> &widths) const
{
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Limiting the subtrahend keeps the unsigned difference from wrapping when a cell is wider
        // than its column.
        const std::size_t padding = widths[i] - std::min(widths[i], displayWidth(cells[i]));
        const bool last = i + 1 == cells.size();
        if (m_columns[i].right) {
            text.append(padding, ' ').append(cells[i]);
        } else {
            // A right-aligned column ends at its text: keep two spaces after it.
            text.append(i > 0 && m_columns[i - 1].right ? 2 : 0, ' ');
            text.append(cells[i]).append(last ? 0 : padding, ' ');
        }
    }
    return text;
}

std::string TextTable::text() const
{
    std::vector<std::vector<std::string>> headers;
    std::vector<std::size_t> widths;
    headers.reserve(m_columns.size());
    widths.reserve(m_columns.size());
    std::size_t headerHeight = 1;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        headers.push_back(headerLines(m_columns[i].header));
        headerHeight = std::max(headerHeight, headers.back().size());
        // The widest demand wins: a minimum of 4, a header "#" needing 1 + 1 and a cell "123"
        // needing 3 + 2 give a width of 5.
        std::size_t width = m_columns[i].minimum;
        for (const std::string &header : headers.back()) {
            width = std::max(width, displayWidth(header) + 1);
        }
        for (const Row &row : m_rows) {
            width = std::max(width, displayWidth(row.cells[i]) + 2);
        }
        widths.push_back(width);
    }
    std::string text;
    for (std::size_t l = 0; l < headerHeight; ++l) {
        std::vector<std::string> cells;
        cells.reserve(headers.size());
        for (const std::vector<std::string> &header : headers) {
            // A shorter header has its blank lines at the bottom.
            cells.push_back(l < header.size() ? header[l] : std::string());
        }
        // An upper line may end in columns it leaves empty.
        std::string header = line(cells, widths);
        // For a line of spaces only, the search returns npos, and npos + 1 wraps to 0, so the
        // whole line is erased.
        header.erase(header.find_last_not_of(' ') + 1);
        text += header + '\n';
    }
    for (const Row &row : m_rows) {
        text += line(row.cells, widths) + row.tail + '\n';
    }
    return text;
}

} // namespace trelicas
