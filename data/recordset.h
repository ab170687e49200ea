#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/database_description.h"
#include "data/value.h"

namespace db {

class Connection;
class Statement;

// A static, forward-read result cursor: open() runs the query and reads every row, and the cursor then
// stands on the first row. A cursor is opened once; a new query takes a new cursor, and opening one twice throws
// ProgramError. Every operation on a cursor that is not open, and every read without a current row or of a missing
// column, throws Error.
class Recordset {
public:
    // Runs one of the program's queries, prepared when the connection opened, binding the texts to its parameters
    // ?1, ?2, ... as text values. On failure the cursor stays unopened and throws Error.
    void open(const Query& query, const Connection& connection, std::span<const std::string> parameters = {});
    // Runs one read-only SQL statement of the tools and tests, prepared now.
    void open(std::string_view sql, const Connection& connection, std::span<const std::string> parameters = {});

    bool isOpen() const { return open_; }
    // True when there is no current row: after the last row, or for an empty result.
    bool isEof() const;
    // True before the first row; both flags are true exactly when the result is empty.
    bool isBof() const;
    // The current row's value of a column, the name matched without regard to ASCII letter case.
    const Value& value(std::string_view column) const;
    void moveNext();

private:
    void requireUnopened(const Connection& connection) const;
    void read(Statement& statement, std::span<const std::string> parameters);
    void requireOpen() const;

    bool open_ = false;
    std::vector<std::string> columns_;
    std::vector<std::vector<Value>> rows_;
    std::size_t position_ = 0;
};

}  // namespace db
