#pragma once

#include <filesystem>

struct sqlite3;

namespace db {

// The one connection to the dimension data. open() reads the table HG20615 of the database file into a
// private in-memory database, so the file is only ever read, never locked or written, and every query
// runs on one engine with one set of rules: key columns are text, text comparisons, "distinct" and
// "order by" ignore ASCII letter case, column names match without regard to case.
class Connection {
public:
    // Access files are read by the reader program `accessReader`; without one they are refused.
    explicit Connection(std::filesystem::path accessReader = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database file read-only: a SQLite database or an Access (Jet 3, Jet 4 or ACE) file, told
    // apart by their contents. Throws Error, naming the file, when it is missing, unreadable, not a database,
    // damaged, or holds no table HG20615; the connection then stays closed.
    void open(const std::filesystem::path& file);

    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }

private:
    std::filesystem::path accessReader_;
    sqlite3* db_ = nullptr;
};

}  // namespace db
