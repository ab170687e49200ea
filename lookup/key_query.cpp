#include "lookup/key_query.h"

#include "data/number_text.h"

namespace lookup {

std::string KeyQuerySql(bool imperial) {
    return std::string("SELECT * FROM HG20615 WHERE ") + (imperial ? "FLClass" : "FLPN") + " = ?1 AND " +
           (imperial ? "FLNPS" : "FLDN") + " = ?2 AND FLFACING = ?3";
}

std::array<std::string, 3> KeyQueryParameters(std::string_view rating, std::string_view size, std::string_view facing) {
    return {std::string(db::TrimSpaces(rating)), std::string(db::TrimSpaces(size)),
            std::string(db::TrimSpaces(facing))};
}

}  // namespace lookup
