#pragma once

#include <filesystem>
#include <string>

#include "data/database_handle.h"
#include "data/open_limits.h"
#include "data/table_digest.h"

namespace db {

enum class DatabaseFormat { Sqlite, Access };

// The one connection to the dimension data. open() reads the table HG20615 of the database file into a
// private in-memory database, so the file is only ever read, never written, and every query runs on one
// engine with one set of rules: key columns are text without surrounding spaces, text comparisons,
// "distinct" and "order by" ignore ASCII letter case, column names match without regard to case.
class Connection {
public:
    // Access files are read by the reader program `accessReader`; without one they are refused.
    explicit Connection(std::filesystem::path accessReader = {}, OpenLimits limits = {});
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database file read-only: a SQLite database or an Access (Jet 3, Jet 4 or ACE) file, told
    // apart by their contents. Throws Error, naming the file and what was being done, when it is missing,
    // unreadable, not a regular file, not a database, damaged, being changed, beyond the limits, or holds no
    // table HG20615 with the key columns and at least one row; the connection then stays closed.
    void open(const std::filesystem::path& file);

    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_.get(); }

    // After open(): the digest of the table as the program reads it (see table_digest.h).
    const std::string& tableDigest() const { return digest_; }
    // After open(): true when the file carries a digest of its table, as the shipped database does, and the
    // table no longer matches it.
    bool changedSinceBuilt() const { return tableState_ == TableState::ChangedSinceBuilt; }
    // After open(): whether the table matches the digest its file carries; unverified when there is none.
    TableState tableState() const { return tableState_; }
    // After open(): what kind of file the table was read from, told by its contents.
    DatabaseFormat format() const { return format_; }

private:
    std::filesystem::path accessReader_;
    OpenLimits limits_;
    DatabaseHandle db_;
    std::string digest_;
    TableState tableState_ = TableState::Unverified;
    DatabaseFormat format_ = DatabaseFormat::Sqlite;
};

}  // namespace db
