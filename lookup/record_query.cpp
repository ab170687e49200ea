#include <array>

#include "data/number_text.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

bool WindowBehaviour::OpenQuarterlyWQFLRecordset(const std::string& FlangPN, const std::string& FlangDN,
                                                 [[maybe_unused]] const std::string& Flangetype,
                                                 const std::string& FlangeFACING) {
    db::Recordset& cursor = ado_.ReplaceLookupRecordset();
    const bool imperial = UnitType == "in";
    const std::string sql = std::string("SELECT * FROM HG20615 WHERE ") + (imperial ? "FLClass" : "FLPN") +
                            " = ?1 AND " + (imperial ? "FLNPS" : "FLDN") + " = ?2 AND FLFACING = ?3";
    // The texts travel as bound parameters: an apostrophe or any other text is matched literally.
    const std::array<std::string, 3> keys = {std::string(db::TrimSpaces(FlangPN)), std::string(db::TrimSpaces(FlangDN)),
                                             std::string(db::TrimSpaces(FlangeFACING))};
    RunStep([&] { cursor.open(sql, ado_.connection(), keys); });
    return KnownTrue([&] { return !(cursor.isEof() && cursor.isBof()); });
}

}  // namespace lookup
