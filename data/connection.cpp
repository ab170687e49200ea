#include "data/connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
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
#include "data/table_source.h"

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

// What the digest a file carries for a table says of the table as read.
TableState StateAgainst(const std::optional<std::string>& storedDigest, const std::string& digest) {
    return !storedDigest             ? TableState::Unverified
           : *storedDigest == digest ? TableState::Verified
                                     : TableState::ChangedSinceBuilt;
}

// Lifts the connection's query-only rule while a table is read in.
class Writable {
public:
    explicit Writable(sqlite3* db) : db_(db) { Execute(db_, "PRAGMA query_only = 0", ""); }
    ~Writable() {
        // Setting a pragma on an open in-memory database cannot fail.
        sqlite3_exec(db_, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    }
    Writable(const Writable&) = delete;
    Writable& operator=(const Writable&) = delete;

private:
    sqlite3* db_;
};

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
    // The wait for another program's write to the file, when it opens and when an optional table is read.
    if (const int rc = sqlite3_busy_timeout(db.get(), static_cast<int>(limits_.writerWait.count())); rc != SQLITE_OK) {
        throw Error(rc, "Cannot open the database " + Quoted(file) + ": " + sqlite3_errstr(rc) + ".");
    }
    DatabaseDescription described = database;
    std::vector<TableDescription> atOpen;
    std::ranges::copy_if(described.tables, std::back_inserter(atOpen),
                         [](const TableDescription& table) { return !table.optional; });
    OpenedTables read;
    {
        const OpenBounds bounds(db.get(), limits_);
        if (format == DatabaseFormat::Sqlite) {
            read = CopySqliteTables(db.get(), file, std::move(*opened), atOpen, limits_);
        } else {
            if (accessReader_.empty()) {
                throw Error(kErrAccessReaderMissing, "Cannot open the database " + Quoted(file) +
                                                         ": it is an Access file, and this program has no reader "
                                                         "of Access files.");
            }
            read = ImportAccessTables(db.get(), file, std::move(*opened), accessReader_, atOpen);
        }
        for (const ImportedTable& table : read.tables) {
            FinishMemoryTable(db.get(), *table.description, file);
        }
    }
    // Moving the description into the connection keeps its tables where they are.
    std::map<std::string, ReadTable, std::less<>> tables;
    for (const TableDescription& table : described.tables) {
        tables[std::string(table.name)].description = &table;
    }
    for (const ImportedTable& table : read.tables) {
        ReadTable& entry = tables[std::string(table.description->name)];
        entry.read = true;
        entry.present = true;
        entry.digest =
            TableDigest(db.get(), "main", entry.description->name, TableContext(entry.description->name, file));
        entry.state = StateAgainst(table.storedDigest, entry.digest);
    }
    Execute(db.get(), "PRAGMA query_only = 1", "");
    db_ = std::move(db);
    source_ = std::move(read.source);
    database_ = std::move(described);
    tables_ = std::move(tables);
    format_ = format;
    // The queries of the tables read now are prepared now; those of an optional table when it is first used.
    for (const Query& query : database_.queries) {
        PreparedQuery& entry = prepared_[query.sql];
        entry.table = query.table;
        if (tables_.find(query.table)->second.read) {
            prepare(entry, query.sql);
        }
    }
}

Connection::~Connection() = default;

void Connection::close() {
    prepared_.clear();
    db_.reset();
    source_.reset();
    tables_.clear();
    database_ = {};
}

Connection::ReadTable* Connection::readTable(std::string_view table) const {
    const auto found = tables_.find(table);
    if (found == tables_.end()) {
        return nullptr;
    }
    if (!found->second.read) {
        found->second.read = true;
        copyTable(found->second);
    }
    return &found->second;
}

void Connection::copyTable(ReadTable& entry) const {
    const TableDescription& table = *entry.description;
    try {
        const Writable writable(db_.get());
        try {
            const OpenBounds bounds(db_.get(), limits_);
            const ImportedTable imported = source_->copyLater(db_.get(), table);
            if (!imported.present) {
                return;
            }
            FinishMemoryTable(db_.get(), table, file_);
            std::string digest = TableDigest(db_.get(), "main", table.name, TableContext(table.name, file_));
            entry.state = StateAgainst(imported.storedDigest, digest);
            entry.digest = std::move(digest);
            entry.present = true;
        } catch (const Error&) {
            // What was copied of it goes, so that no SQL of one's own reads half a table.
            Execute(db_.get(), "DROP TABLE IF EXISTS main." + QuotedIdentifier(table.name), "");
            throw;
        }
    } catch (const Error& error) {
        entry.failure = error;
    }
}

void Connection::prepare(PreparedQuery& entry, const std::string& sql) const {
    const ReadTable& table = *readTable(entry.table);
    if (table.failure) {
        entry.failure = table.failure;
        return;
    }
    if (!table.present) {
        entry.failure = Error(kErrTableMissing, MissingTableText(file_, entry.table));
        return;
    }
    try {
        entry.statement = std::make_unique<Statement>(db_.get(), sql, "The query failed: ");
    } catch (const Error& error) {
        // A value column the file lacks: the query fails each time it runs, as it would unprepared.
        entry.failure = error;
    }
}

sqlite3* Connection::handle() const {
    for (auto& [name, table] : tables_) {
        readTable(name);
    }
    return db_.get();
}

bool Connection::hasTable(std::string_view table) const {
    const ReadTable* entry = readTable(table);
    return entry && (entry->present || entry->failure);
}

Statement& Connection::prepared(const Query& query) const {
    const auto found = prepared_.find(query.sql);
    if (found == prepared_.end()) {
        throw ProgramError("The query was not prepared when the database opened: " + query.sql);
    }
    PreparedQuery& entry = found->second;
    if (!entry.statement && !entry.failure) {
        prepare(entry, found->first);
    }
    if (entry.failure) {
        throw *entry.failure;
    }
    return *entry.statement;
}

const std::string& Connection::tableDigest(std::string_view table) const {
    const ReadTable* entry = readTable(table);
    if (entry && entry->failure) {
        throw *entry->failure;
    }
    if (!entry || !entry->present) {
        throw Error(kErrTableMissing, MissingTableText(file_, table));
    }
    return entry->digest;
}

std::string_view Connection::changedTable() const {
    for (const TableDescription& table : database_.tables) {
        readTable(table.name);
    }
    return changedTableRead();
}

std::string_view Connection::changedTableRead() const {
    for (const TableDescription& table : database_.tables) {
        const ReadTable& entry = tables_.find(table.name)->second;
        if (entry.read && entry.state == TableState::ChangedSinceBuilt) {
            return table.name;
        }
    }
    return {};
}

TableState Connection::tableState(std::string_view table) const {
    const ReadTable* entry = readTable(table);
    return entry ? entry->state : TableState::Unverified;
}

}  // namespace db
