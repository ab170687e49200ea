#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "data/memory_table.h"
#include "data/open_limits.h"
#include "data/platform/platform.h"
#include "data/table_description.h"
#include "data/table_source.h"

struct sqlite3;

namespace db {

// Copies the described tables of the SQLite database `file` (already open as `opened`) into `db`'s in-memory
// database, reading it the way SQLite means a reader to: through SQLite's own locks, honouring the rollback
// journal and the WAL of another program, so that only committed data is copied. Each table's pages are checked
// before it is copied (the whole file's, for a view). Nothing is ever created or changed beside the file: where that
// cannot be done without writing, or a writer does not finish within the limit, Error says so and what to do, as it
// does for a missing table that is not optional. Returns what it found of each table, in the order given, and the
// source that reads the file's other tables later, the same way, while the file is unchanged.
OpenedTables CopySqliteTables(sqlite3* db, const std::filesystem::path& file, RegularFile opened,
                              std::span<const TableDescription> tables, const OpenLimits& limits);

}  // namespace db
