#pragma once

#include <span>
#include <string_view>

#include "data/table_description.h"

namespace db {

// Every table the shipped database holds, which are the program's.
std::span<const TableDescription> ShippedTables();

// The shipped table of that name, letter case ignored; nullptr when there is none.
const TableDescription* FindShippedTable(std::string_view name);

}  // namespace db
