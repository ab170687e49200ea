#include "data/shipped_tables.h"

#include <algorithm>

#include "data/ascii_case.h"
#include "data/program_database.h"

namespace db {

std::span<const TableDescription> ShippedTables() {
    return ProgramDatabase().tables;
}

const TableDescription* FindShippedTable(std::string_view name) {
    const auto tables = ShippedTables();
    const auto found = std::ranges::find_if(
        tables, [name](const TableDescription& table) { return EqualsIgnoringCase(table.name, name); });
    return found == tables.end() ? nullptr : &*found;
}

}  // namespace db
