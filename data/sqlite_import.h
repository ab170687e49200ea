#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/open_limits.h"
#include "data/platform/platform.h"

struct sqlite3;

namespace db {

// Copies the table HG20615 of the SQLite database `file` (already open as `opened`) into `db`'s in-memory
// database, reading it the way SQLite means a reader to: through SQLite's own locks, honouring the rollback
// journal and the WAL of another program, so that only committed data is copied. Nothing is ever created or
// changed beside the file: where that cannot be done without writing, or a writer does not finish within the
// limit, Error says so and what to do. Returns the digest the file carries for the table, if it carries one
// (an empty text when that record cannot be read).
std::optional<std::string> CopySqliteTable(sqlite3* db, const std::filesystem::path& file, const RegularFile& opened,
                                           const OpenLimits& limits);

}  // namespace db
