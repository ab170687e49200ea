#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/database_handle.h"

namespace db {

// The program's private copy of the dimension table, in the in-memory database that every query runs on.

// Opens that in-memory database, able to attach files by URI. Sorting and temporary tables stay in memory:
// nothing is written to the system's temporary folder. Throws Error naming `file`, the database being read.
DatabaseHandle OpenMemoryDatabase(const std::filesystem::path& file);

// Creates the empty table with the given columns, after checking that the key columns are among them (throws
// Error naming the missing ones). The key columns become text, so that they compare as text whatever the
// file declared; every column compares text without regard to ASCII letter case.
void CreateMemoryTable(sqlite3* db, const std::vector<std::string>& columns, const std::filesystem::path& file);

// Removes the spaces around every key, as the record query removes them around what it looks for, and checks
// that the table has a row (throws Error when it has none).
void FinishMemoryTable(sqlite3* db, const std::filesystem::path& file);

}  // namespace db
