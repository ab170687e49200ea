#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "data/db_error.h"
#include "data/memory_table.h"

struct sqlite3;

namespace db {

// The database file a connection's tables come from, held open from the moment it was opened. The tables the
// program needs at once are copied when it opens; each optional table is copied when it is first asked for,
// and only while the file is as it was then, so that every table comes from the same state of the file.
class TableSource {
public:
    virtual ~TableSource() = default;

    // Copies the described table into the in-memory database `db` as the file held it when it was opened; an
    // optional table the file lacks is reported as not present and not created. Throws Error when the file has
    // changed or gone since it was opened (ChangedSinceOpen), and for any failure of reading it. What a failure
    // left of the table in `db` is for the caller to remove.
    virtual ImportedTable copyLater(sqlite3* db, const TableDescription& table) = 0;
};

// The tables copied when the database opens, and the source of the rest.
struct OpenedTables {
    std::vector<ImportedTable> tables;
    std::unique_ptr<TableSource> source;
};

// The failure of reading a table from a file that has been changed, replaced or removed since it was opened.
Error ChangedSinceOpen(const std::filesystem::path& file, std::string_view table);

}  // namespace db
