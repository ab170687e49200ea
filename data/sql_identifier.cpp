#include "data/sql_identifier.h"

#include <sqlite3.h>

#include "data/db_error.h"
#include "data/platform/platform.h"

namespace db {

std::string QuotedIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

void RefuseQuotedStrings(sqlite3* db) {
    for (const int option : {SQLITE_DBCONFIG_DQS_DML, SQLITE_DBCONFIG_DQS_DDL}) {
        if (sqlite3_db_config(db, option, 0, nullptr) != SQLITE_OK) {
            throw Error(sqlite3_extended_errcode(db), "The database engine refuses its settings.");
        }
    }
}

std::string QuotedText(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Quoted(const std::filesystem::path& file) { return QuotedText(Utf8(file)); }

}  // namespace db
