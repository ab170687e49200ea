#pragma once

#include <memory>
#include <string>

struct sqlite3;

namespace db {

// Closes an SQLite database handle. Statements still open keep it until they are finalised.
struct CloseDatabase {
    void operator()(sqlite3* db) const noexcept;
};

// The one owner of an SQLite database handle: closed when it goes.
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;

// Opens the database `name` (UTF-8) with the sqlite3_open_v2 flags `flags`. Throws Error with SQLite's result
// code and message behind `context` when SQLite cannot.
DatabaseHandle OpenDatabase(const std::string& name, int flags, const std::string& context);

}  // namespace db
