#include <array>

#include "data/number_text.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

bool WindowBehaviour::OpenQuarterlyWQFLRecordset(const std::string& FlangPN, const std::string& FlangDN,
                                                 [[maybe_unused]] const std::string& Flangetype,
                                                 const std::string& FlangeFACING) {
    return FoundRows(queryRecord(db::hg20615::TheQueries(), FlangPN, FlangDN, FlangeFACING));
}

bool WindowBehaviour::FoundRows(const db::Recordset& cursor) {
    return KnownTrue([&] { return !(cursor.isEof() && cursor.isBof()); });
}

const db::Recordset& WindowBehaviour::queryRecord(const db::hg20615::Queries& queries, const std::string& rating,
                                                  const std::string& size, const std::string& facing) {
    db::Recordset& cursor = ado_.ReplaceLookupRecordset();
    const db::Query& query = UnitType == "in" ? queries.rowsByClassAndNps : queries.rowsByPnAndDn;
    // The texts travel as bound parameters: an apostrophe or any other text is matched literally.
    const std::array<std::string, 3> keys = {std::string(db::TrimSpaces(rating)), std::string(db::TrimSpaces(size)),
                                             std::string(db::TrimSpaces(facing))};
    RunStep([&] { cursor.open(query, ado_.connection(), keys); });
    return cursor;
}

}  // namespace lookup
