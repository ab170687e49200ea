#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "lookup/flange_table.h"
#include "lookup/table_browsing.h"

namespace lookup {

// Rows of the table as a spreadsheet reads them: UTF-8 behind a byte-order mark, so that the Chinese headings read
// as such, comma-separated fields quoted where they hold a comma, a quote or a line break, lines ended by CR LF.
// A heading line names each column as DescribeColumn does ("D — 法兰外径 — outside diameter (mm)"); then one line
// a row, in the given order: its deviation while identifying, its type, one field a value as the browser shows it
// but without a mark's sign (an unknown value empty), and last the marks of its values with their reasons.
std::string TableCsv(const FlangeTable& table, const BrowsedRows& browsed, std::span<const std::size_t> rows);

}  // namespace lookup
