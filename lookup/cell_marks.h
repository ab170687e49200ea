#pragma once

#include <string_view>

#include "data/connection.h"
#include "lookup/found_row.h"

namespace lookup {

// Sets the mark of each value of a row found in the table that the marks table marks, by the row's class and DN
// and the value's column. A database without the marks table, or one whose marks cannot be read, leaves the row
// unmarked.
void MarkFoundRow(FoundRow& row, const db::Connection& connection, std::string_view table);

}  // namespace lookup
