#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace db {

// The dimension table as text: a header of column names and rows of cells, an empty cell meaning no value.
// This is the form of the source in assets/ and of a dumped database.
struct TableText {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    // The index of a column, letter case ignored; columns.size() when there is none.
    std::size_t columnIndex(std::string_view name) const;
};

// Reads comma-separated text: one row a line, the first line naming the columns; cells hold no commas or
// quotes. Throws std::runtime_error naming the line when a row has the wrong number of cells.
TableText ReadTableCsv(std::istream& in);
void WriteTableCsv(std::ostream& out, const TableText& table);

}  // namespace db
