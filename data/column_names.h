#pragma once

#include <span>
#include <string>
#include <string_view>

namespace db {

// What a column of the dimension table holds, as an engineer reads it: the standard's symbol where it has
// one (D, K, n...; empty for the bolting and the weights, which are named in words), the Chinese and the
// English name, and the unit (empty for a count or a designation without one). The one source of the names
// that tooltips, copied results, the data sheet and the table's headings show.
struct ColumnName {
    std::string_view column;
    std::string_view symbol;
    std::string_view chinese;
    std::string_view english;
    std::string_view unit;
};

// Every column of the table, keys first, in the order of the shipped source.
std::span<const ColumnName> ColumnNames();

// The names of a column, its name matched without regard to ASCII letter case. Throws std::out_of_range for a
// column the table does not have.
const ColumnName& NameOfColumn(std::string_view column);

// "D — 法兰外径 — outside diameter (mm)"; without a symbol "螺柱重量 — one stud bolt (kg)"; without a unit
// "n — 螺栓孔数量 — number of bolt holes".
std::string DescribeColumn(const ColumnName& name);

// The symbol, or the Chinese name where there is none: the short heading of a value.
std::string_view ShortName(const ColumnName& name);

}  // namespace db
