#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"

namespace db {
class Connection;
struct Query;
}  // namespace db

namespace lookup {

// One value of the dimension table as the table browser shows and sorts it.
struct TableCell {
    enum class Kind { Number, Text, Empty };

    // As the pages show it: the stud-bolt and nut weights through FormatWeight, every other value as stored.
    std::string text;
    Kind kind = Kind::Empty;
    // For a number: its value; a fraction ("1-1/4") by its value, a stud thread by its diameter in inches
    // ("M16" as 16 mm).
    double number = 0;
};

// Ascending order: numbers by value, then texts without regard to letter case, then empty cells.
bool SortsBefore(const TableCell& a, const TableCell& b);
// The same key as a reader takes it, in that order's terms: the same number, the same text but for letter case,
// or both empty.
bool SameKey(const TableCell& a, const TableCell& b);

class FlangeTable;

// Ascending order of two rows by the cells of the columns (indices into ColumnNames()), the first column
// deciding, then the next.
bool RowSortsBefore(const FlangeTable& table, std::size_t a, std::size_t b, std::span<const std::size_t> columns);

// Every row of the dimension table with every column of ColumnNames(), in that order, keys first.
class FlangeTable {
public:
    // The rows' values in the order of ColumnNames(); a missing value at the end of a row is empty.
    explicit FlangeTable(const std::vector<std::vector<db::Value>>& rows);

    // Reads every row of HG20615 once, or the rows of one of the program's queries of it, through a cursor of its
    // own, in the order the database returns them. A column the table lacks stays empty; columns beyond these are
    // not read. Throws db::Error when the table cannot be read.
    static FlangeTable Read(const db::Connection& connection);
    static FlangeTable Read(const db::Connection& connection, const db::Query& query,
                            std::span<const std::string> parameters = {});

    std::size_t rowCount() const { return rowCount_; }
    static std::size_t columnCount();
    // The index of a column in ColumnNames(), its name matched without regard to letter case. Throws
    // std::out_of_range for a column the table does not have.
    static std::size_t columnIndex(std::string_view column);

    const TableCell& cell(std::size_t row, std::size_t column) const { return cells_[row * columnCount() + column]; }
    const TableCell& cell(std::size_t row, std::string_view column) const { return cell(row, columnIndex(column)); }

private:
    std::size_t rowCount_ = 0;
    // Row by row.
    std::vector<TableCell> cells_;
};

}  // namespace lookup
