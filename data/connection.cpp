#include "data/connection.h"

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

#include "data/access_import.h"
#include "data/db_error.h"
#include "data/memory_table.h"
#include "data/platform/platform.h"
#include "data/sql_identifier.h"
#include "data/sqlite_import.h"
#include "data/statement.h"
#include "data/table_contract.h"
#include "data/table_digest.h"

namespace db {

namespace {

// Tells the database's format from its first bytes: the SQLite header, or the Jet signature of an Access
// file ("Standard Jet DB" for Jet 3 and Jet 4, "Standard ACE DB" for later ones).
DatabaseFormat RecogniseDatabaseFile(std::string_view start, const std::filesystem::path& file) {
    if (start.starts_with(std::string_view("SQLite format 3\0", 16))) {
        return DatabaseFormat::Sqlite;
    }
    const std::string_view jetMagic("\0\1\0\0", 4);
    if (start.size() >= 20 && start.starts_with(jetMagic) &&
        (start.substr(4, 16) == std::string_view("Standard Jet DB\0", 16) ||
         start.substr(4, 16) == std::string_view("Standard ACE DB\0", 16))) {
        return DatabaseFormat::Access;
    }
    throw Error(SQLITE_NOTADB, "The file " + Quoted(file) + " is not a database (no database header).");
}

using Clock = std::chrono::steady_clock;

int StopAfterDeadline(void* deadline) { return Clock::now() > *static_cast<Clock::time_point*>(deadline) ? 1 : 0; }

// The limits on one open: SQLite's memory and the time spent in statements. The memory limit is the
// process's, which holds this one connection; it is lifted again when the open is done.
class OpenBounds {
public:
    OpenBounds(sqlite3* db, const OpenLimits& limits)
        : db_(db), deadline_(Clock::now() + limits.readTime), previousHeapLimit_(sqlite3_hard_heap_limit64(-1)) {
        sqlite3_hard_heap_limit64(sqlite3_memory_used() + static_cast<sqlite3_int64>(limits.memoryBytes));
        sqlite3_progress_handler(db_, 1000, StopAfterDeadline, &deadline_);
    }
    ~OpenBounds() {
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
        sqlite3_hard_heap_limit64(previousHeapLimit_);
    }
    OpenBounds(const OpenBounds&) = delete;
    OpenBounds& operator=(const OpenBounds&) = delete;

private:
    sqlite3* db_;
    Clock::time_point deadline_;
    sqlite3_int64 previousHeapLimit_;
};

// Reads the Access file's table through the reader process into the in-memory database.
void ImportAccessTable(sqlite3* db, const std::filesystem::path& file, const std::filesystem::path& reader) {
    const StreamedTable table = ReadAccessTable(file, kTableName, reader);
    CreateMemoryTable(db, table.columns, file);
    InsertRows(db, kTableName, table,
               "Cannot read the table " + std::string(kTableName) + " of " + Quoted(file) + ": ");
}

}  // namespace

Connection::Connection(std::filesystem::path accessReader, OpenLimits limits)
    : accessReader_(std::move(accessReader)), limits_(limits) {}

void Connection::open(const std::filesystem::path& file) {
    db_.reset();
    digest_.clear();
    tableState_ = TableState::Unverified;

    std::optional<RegularFile> opened;
    try {
        opened.emplace(file);
    } catch (const FileOpenError& error) {
        throw Error(SQLITE_CANTOPEN, "Cannot open the database " + Quoted(file) + ": " + error.what() + ".");
    }
    std::string header;
    try {
        header = opened->read(0, 100);
    } catch (const FileOpenError& error) {
        throw Error(SQLITE_IOERR, "Cannot read the database " + Quoted(file) + ": " + error.what() + ".");
    }
    const DatabaseFormat format = RecogniseDatabaseFile(header, file);

    DatabaseHandle db = OpenMemoryDatabase(file);
    // The wait for another program's write to the file. It may stay: once the file is read, only the in-memory
    // database is left, which no other program locks.
    if (const int rc = sqlite3_busy_timeout(db.get(), static_cast<int>(limits_.writerWait.count())); rc != SQLITE_OK) {
        throw Error(rc, "Cannot open the database " + Quoted(file) + ": " + sqlite3_errstr(rc) + ".");
    }
    std::optional<std::string> stored;
    {
        const OpenBounds bounds(db.get(), limits_);
        if (format == DatabaseFormat::Sqlite) {
            stored = CopySqliteTable(db.get(), file, *opened, limits_);
        } else {
            if (accessReader_.empty()) {
                throw Error(kErrAccessReaderMissing, "Cannot open the database " + Quoted(file) +
                                                         ": it is an Access file, and this program has no reader "
                                                         "of Access files.");
            }
            ImportAccessTable(db.get(), file, accessReader_);
        }
        FinishMemoryTable(db.get(), file);
    }
    digest_ = TableDigest(db.get(), "main", kTableName,
                          "Cannot read the table " + std::string(kTableName) + " of " + Quoted(file) + ": ");
    const TableState state = !stored              ? TableState::Unverified
                             : *stored == digest_ ? TableState::Verified
                                                  : TableState::ChangedSinceBuilt;
    Execute(db.get(), "PRAGMA query_only = 1", "");
    db_ = std::move(db);
    format_ = format;
    tableState_ = state;
}

}  // namespace db
