#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "data/cell.h"

namespace testing_support {

// Writes Access (Jet 4) files for tests: just enough of the format for mdbtools to read them. The file holds
// the header page, a page usage map, the catalog MSysObjects, and for each table its definition, its data
// pages and the usage maps that list them. There are no indexes, no long values outside their row and no
// deleted rows.
namespace jet4 {

enum class Type : std::uint8_t {
    Byte = 0x02,
    Integer = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Single = 0x06,
    Double = 0x07,
    DateTime = 0x08,
    Text = 0x0A,
    Ole = 0x0B,
    Memo = 0x0C,
};

struct Column {
    std::string name;
    Type type;
};

// A cell: null, a whole number (Byte, Integer, Long), a number (Single, Double, Currency, and DateTime as
// days since 30 December 1899), or text: UTF-8 for Text and Memo, raw bytes for Ole.
using Cell = db::Cell;

struct Table {
    std::string name;
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;
    // The table's properties in the catalog (its LvProp), raw; none when empty.
    std::string properties = {};
};

// The bytes of a file holding the tables.
std::string FileWith(const std::vector<Table>& tables);

}  // namespace jet4

}  // namespace testing_support
