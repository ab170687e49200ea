#include <array>

#include "data/number_text.h"
#include "data/table_contract.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

bool WindowBehaviour::OpenQuarterlyWQFLRecordset(const std::string& FlangPN, const std::string& FlangDN,
                                                 [[maybe_unused]] const std::string& Flangetype,
                                                 const std::string& FlangeFACING) {
    return queryRow(db::kTableName, FlangPN, FlangDN, FlangeFACING);
}

bool WindowBehaviour::queryRow(std::string_view table, const std::string& rating, const std::string& size,
                               const std::string& facing) {
    db::Recordset& cursor = ado_.ReplaceLookupRecordset();
    const bool imperial = UnitType == "in";
    // The table's name comes from the page descriptions, never from input.
    const std::string sql = "SELECT * FROM " + std::string(table) + " WHERE " + (imperial ? "FLClass" : "FLPN") +
                            " = ?1 AND " + (imperial ? "FLNPS" : "FLDN") + " = ?2 AND FLFACING = ?3";
    // The texts travel as bound parameters: an apostrophe or any other text is matched literally.
    const std::array<std::string, 3> keys = {std::string(db::TrimSpaces(rating)), std::string(db::TrimSpaces(size)),
                                             std::string(db::TrimSpaces(facing))};
    RunStep([&] { cursor.open(sql, ado_.connection(), keys); });
    return KnownTrue([&] { return !(cursor.isEof() && cursor.isBof()); });
}

}  // namespace lookup
