#include "data/table_description.h"

#include <algorithm>

#include "data/ascii_case.h"

namespace db {

bool IsKeyColumn(const TableDescription& table, std::string_view column) {
    return std::ranges::any_of(table.keyColumns,
                               [column](std::string_view key) { return EqualsIgnoringCase(key, column); });
}

}  // namespace db
