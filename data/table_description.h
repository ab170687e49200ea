#pragma once

#include <span>
#include <string_view>

namespace db {

enum class ColumnType { Text, Integer, Real };

struct ColumnSpec {
    std::string_view name;
    ColumnType type;
};

// What the program requires of one table of its database. Key columns hold text: the queries compare them with
// text values, and the table must have them all. The columns are every column the program reads, keys first, in
// the order of the table's source; a value column the file lacks only leaves its values empty.
struct TableDescription {
    std::string_view name;
    std::span<const std::string_view> keyColumns;
    std::span<const ColumnSpec> columns;
    // A database without an optional table still opens; asking for the table then says that it is missing.
    bool optional = false;
};

// True when the name is one of the table's key columns, letter case ignored.
bool IsKeyColumn(const TableDescription& table, std::string_view column);

}  // namespace db
