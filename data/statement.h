#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "data/value.h"

namespace db {

// A prepared SQLite statement, finalised when it goes. Only the data layer's own sources and its tools include
// this header, so <sqlite3.h> stays out of every other one.
class Statement {
public:
    // Prepares exactly one statement: trailing SQL after it is refused with ProgramError. `context` says what is
    // being done and on which file; it stands in front of the engine's message of every failure, preparing
    // included. A failure is Error, except misuse (a parameter the statement lacks), which is ProgramError.
    Statement(sqlite3* db, std::string_view sql, std::string context = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLite numbers parameters from 1 and result columns from 0.
    void bindText(int parameter, std::string_view text);
    void bindInteger(int parameter, std::int64_t integer);
    void bindReal(int parameter, double real);
    void bindNull(int parameter);
    // Binds a value with its own type.
    void bind(int parameter, const Cell& cell);

    // True while there is a row; on an error throws Error.
    bool step();
    // Makes the statement ready to run again; its bindings stay.
    void reset();
    // Sets every parameter to null.
    void clearBindings();

    int columnCount() const;
    std::string columnName(int column) const;
    std::string text(int column) const;
    Value value(int column) const;

private:
    void check(int rc) const;
    [[noreturn]] void fail() const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    std::string context_;
};

// Runs a statement that returns no rows of interest.
void Execute(sqlite3* db, std::string_view sql, const std::string& context);

}  // namespace db
