#include "data/database_handle.h"

#include <sqlite3.h>

#include "data/db_error.h"

namespace db {

// sqlite3_close_v2 returns SQLITE_OK for every handle and for none: one with statements still open is closed
// when the last of them is finalised.
void CloseDatabase::operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }

DatabaseHandle OpenDatabase(const std::string& name, int flags, const std::string& context) {
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // Unless SQLite could not even allocate it, the handle exists on failure too and holds the message.
    DatabaseHandle db(opened);
    if (rc != SQLITE_OK) {
        throw Error(rc, context + (db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)));
    }
    return db;
}

}  // namespace db
