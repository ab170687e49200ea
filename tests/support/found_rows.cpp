#include "tests/support/found_rows.h"

#include <array>

#include "data/recordset.h"
#include "lookup/cell_marks.h"

namespace testing_support {

lookup::FoundRow FoundRowOf(const db::Connection& connection, const lookup::PageDescription& page,
                            const std::string& flangeClass, const std::string& nps) {
    db::Recordset cursor;
    const std::array<std::string, 3> keys = {flangeClass, nps, "RF"};
    cursor.open(page.queries().rowsByClassAndNps, connection, keys);
    lookup::FoundRow row = lookup::ReadFoundRow(cursor, page, "HG20615");
    lookup::MarkFoundRow(row, connection, page.table);
    row.table = connection.tableState(page.table);
    return row;
}

}  // namespace testing_support
