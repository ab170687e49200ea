#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/column_names.h"
#include "data/value.h"
#include "lookup/found_row.h"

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
    // The cell's place among its table's marks (FlangeTable::markOf); negative when it has none.
    std::int32_t mark = -1;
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

// Ascending order of two rows by the cells of the columns (indices into FlangeTable::columns()), the first column
// deciding, then the next.
bool RowSortsBefore(const FlangeTable& table, std::size_t a, std::size_t b, std::span<const std::size_t> columns);

// Every row of the dimension tables of every flange type (lookup::kRowTypes) with every column of columns(), in
// that order, keys first; a column a type's table lacks is empty for its rows.
class FlangeTable {
public:
    // The rows' values in the order of columns(); a missing value at the end of a row is empty. The rows are of
    // one type, its place in kRowTypes.
    explicit FlangeTable(const std::vector<std::vector<db::Value>>& rows, std::size_t type = 0);

    // Reads every row of each type's table the database holds once, HG20615's first, each in the order the
    // database returns them, with the marks of their cells where the database has the marks table. Throws
    // db::Error when HG20615 cannot be read; a type's table that cannot be read is left out, and unread() says why.
    static FlangeTable Read(const db::Connection& connection);
    // The rows of one of the program's queries, through a cursor of its own, as rows of the type. A column the
    // query's table lacks stays empty; columns beyond these are not read. Throws db::Error when the query cannot
    // run.
    static FlangeTable Read(const db::Connection& connection, const db::Query& query,
                            std::span<const std::string> parameters = {}, std::size_t type = 0);

    // HG20615's columns, then those the other types' tables add.
    static std::span<const lookup::ColumnName> columns();
    std::size_t rowCount() const { return types_.size(); }
    static std::size_t columnCount();
    // The index of a column in columns(), its name matched without regard to letter case. Throws
    // std::out_of_range for a column no table has.
    static std::size_t columnIndex(std::string_view column);

    const TableCell& cell(std::size_t row, std::size_t column) const { return cells_[row * stride_ + column]; }
    const TableCell& cell(std::size_t row, std::string_view column) const { return cell(row, columnIndex(column)); }
    // The row's type, its place in kRowTypes.
    std::size_t type(std::size_t row) const { return types_[row]; }
    // The mark of a cell; null for an unmarked one.
    const CellMark* markOf(std::size_t row, std::size_t column) const;
    // For each type's table the database holds that Read left out, its name and why it could not be read.
    const std::vector<std::string>& unread() const { return unread_; }
    // The first row of the same type-independent keys (rating, size and facing in both designations): the rows of
    // the types of one flange share it.
    std::size_t keysGroup(std::size_t row) const { return groups_[row]; }

private:
    void append(FlangeTable&& rows);
    // Marks the cells of the rows that the marks table names by their table, class, DN and column; a database
    // without the marks table, or one whose marks cannot be read, leaves every cell unmarked.
    void readMarks(const db::Connection& connection);
    void mark(std::size_t row, std::size_t column, CellMark mark);
    void groupByKeys();

    // Row by row, columnCount() cells a row.
    std::vector<TableCell> cells_;
    std::size_t stride_ = columnCount();
    std::vector<std::size_t> types_;
    std::vector<std::size_t> groups_;
    std::vector<CellMark> marks_;
    std::vector<std::string> unread_;
};

}  // namespace lookup
