#include "tools/table_check/table_cells.h"

#include <stdexcept>

#include "data/ascii_case.h"
#include "data/number_text.h"

namespace db {

TableCells::TableCells(const TableText& table, std::span<const std::string_view> columns) : table_(table) {
    for (const auto column : columns) {
        const std::size_t index = table.columnIndex(std::string(column));
        if (index == table.columns.size()) {
            throw std::logic_error("the table has no column " + std::string(column));
        }
        columns_.emplace_back(column, index);
    }
}

const std::string& TableCells::text(std::size_t row, std::string_view column) const {
    for (const auto& [declared, index] : columns_) {
        if (EqualsIgnoringCase(declared, column)) {
            return table_.rows.at(row - 1).at(index);
        }
    }
    throw std::logic_error("a rule read the column " + std::string(column) + ", which it does not declare");
}

std::optional<double> TableCells::number(std::size_t row, std::string_view column) const {
    return ParseNumber(text(row, column));
}

}  // namespace db
