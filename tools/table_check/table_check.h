#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/hg20615_table.h"
#include "tools/table_check/table_text.h"

namespace db {

// One broken rule of the whole-table check. `row` counts data rows from 1 (the header is row 0).
struct CheckFailure {
    std::size_t row;
    std::string column;
    std::string message;
};

// Whether CheckTable knows the rules of the named table: HG20615 and the tables of the other flange types.
bool HasWholeTableCheck(std::string_view tableName);

// Checks every row of a dimension table, HG20615 or one of the other flange types', against the rules an engineer
// relies on (unique keys, paired designations, positive numbers, consistent dimensions, growth with size, bolts
// long enough). An empty result means the table passed. Throws std::invalid_argument for a table it has no rules
// for.
std::vector<CheckFailure> CheckTable(const TableText& table, std::string_view tableName = hg20615::kName);

}  // namespace db
