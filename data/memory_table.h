#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/database_handle.h"
#include "data/table_description.h"

namespace db {

// The program's private copy of a described table, in the in-memory database that every query runs on.

// Opens that in-memory database, able to attach files by URI. Sorting and temporary tables stay in memory:
// nothing is written to the system's temporary folder. Throws Error naming `file`, the database being read.
DatabaseHandle OpenMemoryDatabase(const std::filesystem::path& file);

// Checks that the table's key columns are among the given columns (letter case ignored); throws Error naming the
// missing ones.
void RequireKeyColumns(const TableDescription& table, const std::vector<std::string>& columns,
                       const std::filesystem::path& file);

// Creates the empty table with the given columns, after checking that the key columns are among them. The key columns
// become text, so that they compare as text whatever the file declared; every column compares text without regard to
// ASCII letter case.
void CreateMemoryTable(sqlite3* db, const TableDescription& table, const std::vector<std::string>& columns,
                       const std::filesystem::path& file);

// Removes the spaces around every key, as the record query removes them around what it looks for, and checks
// that the table has a row (throws Error when it has none).
void FinishMemoryTable(sqlite3* db, const TableDescription& table, const std::filesystem::path& file);

// One described table as an import of the database file found it.
struct ImportedTable {
    const TableDescription* description = nullptr;
    // False for an optional table the file lacks.
    bool present = false;
    // The digest the file carries for the table, if it carries digests (an empty text when that record cannot be
    // read).
    std::optional<std::string> storedDigest{};
};

// "Cannot read the table HG20615 of "file": ", in front of a failure of reading it.
std::string TableContext(std::string_view table, const std::filesystem::path& file);

// "The database "file" has no table X.": the failure of asking for a table the file lacks.
std::string MissingTableText(const std::filesystem::path& file, std::string_view table);

}  // namespace db
