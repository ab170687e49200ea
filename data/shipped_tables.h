#pragma once

#include <span>
#include <string_view>

#include "data/table_description.h"

namespace db {

// Every table the shipped database holds: the program's (HG20615 and the joint's), then the tables of the slip-on,
// socket-welding, threaded and lap-joint flanges and the marks of their cells, which only the tools read.
std::span<const TableDescription> ShippedTables();

// The shipped table of that name, letter case ignored; nullptr when there is none.
const TableDescription* FindShippedTable(std::string_view name);

}  // namespace db
