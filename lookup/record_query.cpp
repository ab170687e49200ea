#include <array>

#include "lookup/key_query.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

bool WindowBehaviour::OpenQuarterlyWQFLRecordset(const std::string& FlangPN, const std::string& FlangDN,
                                                 [[maybe_unused]] const std::string& Flangetype,
                                                 const std::string& FlangeFACING) {
    db::Recordset& cursor = ado_.ReplaceLookupRecordset();
    const std::string sql = KeyQuerySql(UnitType == "in");
    // The texts travel as bound parameters: an apostrophe or any other text is matched literally.
    const std::array<std::string, 3> keys = KeyQueryParameters(FlangPN, FlangDN, FlangeFACING);
    RunStep([&] { cursor.open(sql, ado_.connection(), keys); });
    return KnownTrue([&] { return !(cursor.isEof() && cursor.isBof()); });
}

}  // namespace lookup
