#include "data/shipped_tables.h"

#include <algorithm>
#include <vector>

#include "data/ascii_case.h"
#include "data/hg20615_marks_table.h"
#include "data/hg20615lj_table.h"
#include "data/hg20615so_table.h"
#include "data/hg20615sw_table.h"
#include "data/hg20615th_table.h"
#include "data/program_database.h"

namespace db {

std::span<const TableDescription> ShippedTables() {
    static const std::vector<TableDescription> tables = [] {
        std::vector<TableDescription> shipped = ProgramDatabase().tables;
        shipped.insert(shipped.end(), {hg20615so::kTable, hg20615sw::kTable, hg20615th::kTable, hg20615lj::kTable,
                                       hg20615marks::kTable});
        return shipped;
    }();
    return tables;
}

const TableDescription* FindShippedTable(std::string_view name) {
    const auto tables = ShippedTables();
    const auto found = std::ranges::find_if(
        tables, [name](const TableDescription& table) { return EqualsIgnoringCase(table.name, name); });
    return found == tables.end() ? nullptr : &*found;
}

}  // namespace db
