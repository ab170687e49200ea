#include "lookup/cell_marks.h"

#include <array>
#include <string>

#include "data/ascii_case.h"
#include "data/db_error.h"
#include "data/flange_type_queries.h"
#include "data/hg20615_marks_table.h"
#include "data/recordset.h"

namespace lookup {

void MarkFoundRow(FoundRow& row, const db::Connection& connection, std::string_view table) {
    using namespace db::hg20615marks;
    if (!connection.hasTable(kName)) return;
    const std::array<std::string, 3> keys = {std::string(table), row.flangeClass, row.dn};
    try {
        db::Recordset marks;
        for (marks.open(db::flange_types::MarksOfRow(), connection, keys); !marks.isEof(); marks.moveNext()) {
            const std::string column = marks.value(kMarkColumn).toText();
            for (FoundValue& value : row.values) {
                if (db::EqualsIgnoringCase(value.column, column)) {
                    value.mark = CellMark{marks.value(kMarkKind).toText(), marks.value(kMarkReason).toText()};
                }
            }
        }
    } catch (const db::Error&) {
        for (FoundValue& value : row.values) value.mark.reset();
    }
}

}  // namespace lookup
