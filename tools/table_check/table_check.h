#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/table_check/table_text.h"

namespace db {

// One broken rule of the whole-table check. `row` counts data rows from 1 (the header is row 0).
struct CheckFailure {
    std::size_t row;
    std::string column;
    std::string message;
};

// Checks every row of the dimension table against the rules an engineer relies on (unique keys, paired
// designations, positive numbers, consistent dimensions, growth with size, bolts long enough).
// An empty result means the table passed.
std::vector<CheckFailure> CheckTable(const TableText& table);

}  // namespace db
