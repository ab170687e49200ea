#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/database_description.h"
#include "data/database_handle.h"
#include "data/db_error.h"
#include "data/open_limits.h"
#include "data/table_digest.h"

namespace db {

class Statement;
class TableSource;

enum class DatabaseFormat { Sqlite, Access };

// The one connection to the dimension data. open() reads the described tables of the database file into a
// private in-memory database, so the file is only ever read, never written, and every query runs on one
// engine with one set of rules: key columns are text without surrounding spaces, text comparisons,
// "distinct" and "order by" ignore ASCII letter case, column names match without regard to case.
//
// The tables that are not optional are read when it opens. An optional table is read when it is first asked
// for (a query of it, hasTable(), its digest or state): from the file as it was when it opened, held open since;
// when the file has changed or gone since then, or the table cannot be read, that table fails, once and for
// good, with Error saying why, and the others stay as they are.
class Connection {
public:
    // Access files are read by the reader program `accessReader`; without one they are refused.
    explicit Connection(std::filesystem::path accessReader = {}, OpenLimits limits = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database file read-only: a SQLite database or an Access (Jet 3, Jet 4 or ACE) file, told
    // apart by their contents. First each of the database's queries is prepared against its described table:
    // one that does not fit throws ProgramError, naming the query and what SQLite found wrong (a column the
    // description lacks), whatever the file. Then it throws Error, naming the file and what was being done, when
    // the file is missing, unreadable, not a regular file, not a database, damaged, being changed, beyond the
    // limits, or lacks a table that is not optional, or such a table lacks its key columns or rows; the
    // connection then stays closed. A missing optional table is no failure; its queries fail as they run (see
    // prepared()).
    void open(const std::filesystem::path& file, const DatabaseDescription& database);

    bool isOpen() const { return db_ != nullptr; }
    // The in-memory database, for SQL of one's own (tools and tests): every table is read into it first.
    sqlite3* handle() const;

    // After open(): whether the file holds the described table; also when reading it failed (its queries then
    // fail with that reason).
    bool hasTable(std::string_view table) const;

    // After open(): the statement of one of the database's queries, ready to bind and run; running it changes
    // nothing the connection holds. Throws Error when the query's table is missing from the file or cannot be
    // read, saying so, and ProgramError for a query the database's description did not list.
    Statement& prepared(const Query& query) const;

    // After open(): the digest of a table as the program reads it (see table_digest.h). Throws Error when the file
    // does not hold the table or it cannot be read.
    const std::string& tableDigest(std::string_view table) const;
    // After open(): true when the file carries a digest of a table, as the shipped database does, and the table no
    // longer matches it; changedTable() names the first such table, in the description's order. Both read every
    // table not read yet.
    bool changedSinceBuilt() const { return !changedTable().empty(); }
    std::string_view changedTable() const;
    // After open(): the first table read so far that no longer matches its digest, reading no more; empty when
    // there is none. Right after open() that covers the tables that are not optional.
    std::string_view changedTableRead() const;
    // After open(): whether a table matches the digest its file carries; unverified when there is none, and for a
    // table the file lacks or that cannot be read.
    TableState tableState(std::string_view table) const;
    // After open(): what kind of file the table was read from, told by its contents.
    DatabaseFormat format() const { return format_; }

private:
    // A described table, read or not yet.
    struct ReadTable {
        const TableDescription* description = nullptr;
        bool read = false;
        bool present = false;
        std::string digest;
        TableState state = TableState::Unverified;
        std::optional<Error> failure;
    };
    // A query of the database: its statement once prepared, or why it cannot run on this file.
    struct PreparedQuery {
        std::string_view table;
        std::unique_ptr<Statement> statement;
        std::optional<Error> failure;
    };

    void close();
    // The table's entry, read first if it was not; nullptr for a table the database does not describe.
    ReadTable* readTable(std::string_view table) const;
    // Copies the table from the file, its keys finished and its digest taken; a failure is kept in the entry.
    void copyTable(ReadTable& entry) const;
    void prepare(PreparedQuery& entry, const std::string& sql) const;

    std::filesystem::path accessReader_;
    OpenLimits limits_;
    std::filesystem::path file_;
    DatabaseDescription database_;
    DatabaseHandle db_;
    std::unique_ptr<TableSource> source_;
    // By SQL text. Declared after the handle, so that its statements are finalised first.
    mutable std::map<std::string, PreparedQuery, std::less<>> prepared_;
    // By name, every described table.
    mutable std::map<std::string, ReadTable, std::less<>> tables_;
    DatabaseFormat format_ = DatabaseFormat::Sqlite;
};

}  // namespace db
