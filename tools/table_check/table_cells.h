#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/table_check/table_text.h"

namespace db {

// The cells of a table by column name, as one rule of the whole-table check reads them: only the columns the
// rule declares. Reading another column throws std::logic_error naming it, whether or not the table has it, so
// that a rule whose reads and declared columns drift apart fails at once instead of reading past a row.
class TableCells {
public:
    // Every declared column must be in the table (the check reports a missing one instead of running the rule);
    // throws std::logic_error naming one that is not.
    TableCells(const TableText& table, std::span<const std::string_view> columns);

    std::size_t rows() const { return table_.rows.size(); }

    // Rows count from 1, as in the check's failures; a row beyond the table throws std::out_of_range.
    const std::string& text(std::size_t row, std::string_view column) const;

    // Nothing when the cell is empty or not a number.
    std::optional<double> number(std::size_t row, std::string_view column) const;

private:
    const TableText& table_;
    // Each declared column and its index in the table.
    std::vector<std::pair<std::string_view, std::size_t>> columns_;
};

}  // namespace db
