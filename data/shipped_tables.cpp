#include "data/shipped_tables.h"

#include <algorithm>
#include <array>

#include "data/ascii_case.h"
#include "data/hg20615_marks_table.h"
#include "data/hg20615_table.h"
#include "data/hg20615lj_table.h"
#include "data/hg20615so_table.h"
#include "data/hg20615sw_table.h"
#include "data/hg20615th_table.h"

namespace db {

namespace {

constexpr std::array<TableDescription, 6> kShippedTables = {
    hg20615::kTable, hg20615so::kTable, hg20615sw::kTable, hg20615th::kTable, hg20615lj::kTable, hg20615marks::kTable,
};

}  // namespace

std::span<const TableDescription> ShippedTables() { return kShippedTables; }

const TableDescription* FindShippedTable(std::string_view name) {
    const auto found = std::ranges::find_if(
        kShippedTables, [name](const TableDescription& table) { return EqualsIgnoringCase(table.name, name); });
    return found == kShippedTables.end() ? nullptr : &*found;
}

}  // namespace db
