#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "data/value.h"

namespace db {

// A prepared SQLite statement, finalised when it goes. Only the data layer's own sources include this
// header, so <sqlite3.h> stays out of every other one.
class Statement {
public:
    // Prepares exactly one statement: trailing SQL after it is refused.
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLite numbers parameters from 1 and result columns from 0.
    void bindText(int parameter, const std::string& text);
    // True while there is a row; on an error throws Error with `context` in front of the engine's message.
    bool step(const std::string& context);

    int columnCount() const;
    std::string columnName(int column) const;
    std::string text(int column) const;
    Value value(int column) const;

private:
    [[noreturn]] void fail(const std::string& context) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// Runs a statement that returns no rows of interest.
void Execute(sqlite3* db, std::string_view sql, const std::string& context);

}  // namespace db
