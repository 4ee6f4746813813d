#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trelicas {

// The columns a UTF-8 text takes on a terminal: one per character, none for a combining
// mark, two for a wide East Asian character.
std::size_t displayWidth(std::string_view text);

// A plain-text table whose columns are as wide as their texts need, measured in display
// columns: each at least its `minimum`, at least two wider than its widest cell, and at
// least one wider than its header, so no two columns ever touch. Left-aligned columns
// pad after the text (the last one does not pad), right-aligned ones before it. A header
// of several lines ("Strands\nbefore") stands over its column line by line, from the top.
class TextTable
{
public:
    struct Column
    {
        std::string header;
        std::size_t minimum = 0;
        bool right = false;
    };

    explicit TextTable(std::vector<Column> columns);

    // One row, a cell per column; `tail` follows the last cell unpadded (marks, notes).
    void addRow(std::vector<std::string> cells, std::string tail = {});

    // The header lines and the rows, each ending in a line break.
    std::string text() const;

private:
    struct Row
    {
        std::vector<std::string> cells;
        std::string tail;
    };

    std::string line(const std::vector<std::string> &cells, const std::vector<std::size_t> &widths) const;

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};

} // namespace trelicas
