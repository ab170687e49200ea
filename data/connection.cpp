#include "data/connection.h"

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

#include "data/access_import.h"
#include "data/db_error.h"
#include "data/memory_table.h"
#include "data/platform/platform.h"
#include "data/program_error.h"
#include "data/query_check.h"
#include "data/sql_identifier.h"
#include "data/sqlite_import.h"
#include "data/statement.h"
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

// Reads the Access file's tables through the reader process into the in-memory database.
std::vector<ImportedTable> ImportAccessTables(sqlite3* db, const std::filesystem::path& file,
                                              const std::filesystem::path& reader,
                                              std::span<const TableDescription> tables) {
    std::vector<ImportedTable> imported;
    for (const TableDescription& table : tables) {
        ImportedTable& found = imported.emplace_back();
        found.description = &table;
        StreamedTable streamed;
        try {
            streamed = ReadAccessTable(file, table.name, reader);
        } catch (const Error& error) {
            if (table.optional && error.number() == kErrTableMissing) {
                continue;
            }
            throw;
        }
        CreateMemoryTable(db, table, streamed.columns, file);
        InsertRows(db, table.name, streamed, TableContext(table.name, file));
        found.present = true;
    }
    return imported;
}

}  // namespace

Connection::Connection(std::filesystem::path accessReader, OpenLimits limits)
    : accessReader_(std::move(accessReader)), limits_(limits) {}

void Connection::open(const std::filesystem::path& file, const DatabaseDescription& database) {
    close();
    file_ = file;
    CheckQueries(database);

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
    RefuseQuotedStrings(db.get());
    // The wait for another program's write to the file. It may stay: once the file is read, only the in-memory
    // database is left, which no other program locks.
    if (const int rc = sqlite3_busy_timeout(db.get(), static_cast<int>(limits_.writerWait.count())); rc != SQLITE_OK) {
        throw Error(rc, "Cannot open the database " + Quoted(file) + ": " + sqlite3_errstr(rc) + ".");
    }
    std::vector<ImportedTable> imported;
    {
        const OpenBounds bounds(db.get(), limits_);
        if (format == DatabaseFormat::Sqlite) {
            imported = CopySqliteTables(db.get(), file, *opened, database.tables, limits_);
        } else {
            if (accessReader_.empty()) {
                throw Error(kErrAccessReaderMissing, "Cannot open the database " + Quoted(file) +
                                                         ": it is an Access file, and this program has no reader "
                                                         "of Access files.");
            }
            imported = ImportAccessTables(db.get(), file, accessReader_, database.tables);
        }
        for (const ImportedTable& table : imported) {
            if (table.present) {
                FinishMemoryTable(db.get(), *table.description, file);
            }
        }
    }
    std::map<std::string, ReadTable, std::less<>> tables;
    std::string changedTable;
    for (const ImportedTable& table : imported) {
        if (!table.present) {
            continue;
        }
        const std::string_view name = table.description->name;
        std::string digest = TableDigest(db.get(), "main", name, TableContext(name, file));
        const TableState state = !table.storedDigest             ? TableState::Unverified
                                 : *table.storedDigest == digest ? TableState::Verified
                                                                 : TableState::ChangedSinceBuilt;
        if (state == TableState::ChangedSinceBuilt && changedTable.empty()) {
            changedTable = name;
        }
        tables.emplace(name, ReadTable{std::move(digest), state});
    }
    Execute(db.get(), "PRAGMA query_only = 1", "");
    std::map<std::string, PreparedQuery, std::less<>> prepared;
    for (const Query& query : database.queries) {
        PreparedQuery& entry = prepared[query.sql];
        if (!tables.contains(query.table)) {
            entry.failure = Error(kErrTableMissing, MissingTableText(file, query.table));
            continue;
        }
        try {
            entry.statement = std::make_unique<Statement>(db.get(), query.sql, "The query failed: ");
        } catch (const Error& error) {
            // A value column the file lacks: the query fails each time it runs, as it would unprepared.
            entry.failure = error;
        }
    }
    db_ = std::move(db);
    prepared_ = std::move(prepared);
    tables_ = std::move(tables);
    changedTable_ = std::move(changedTable);
    format_ = format;
}

Connection::~Connection() = default;

void Connection::close() {
    prepared_.clear();
    db_.reset();
    tables_.clear();
    changedTable_.clear();
}

bool Connection::hasTable(std::string_view table) const { return tables_.contains(table); }

Statement& Connection::prepared(const Query& query) const {
    const auto found = prepared_.find(query.sql);
    if (found == prepared_.end()) {
        throw ProgramError("The query was not prepared when the database opened: " + query.sql);
    }
    if (found->second.failure) {
        throw *found->second.failure;
    }
    return *found->second.statement;
}

const std::string& Connection::tableDigest(std::string_view table) const {
    const auto found = tables_.find(table);
    if (found == tables_.end()) {
        throw Error(kErrTableMissing, MissingTableText(file_, table));
    }
    return found->second.digest;
}

TableState Connection::tableState(std::string_view table) const {
    const auto found = tables_.find(table);
    return found == tables_.end() ? TableState::Unverified : found->second.state;
}

}  // namespace db
