#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace db {

// Error numbers of the data-access layer's own failures. Failures of the database engine carry the
// engine's result code instead (SQLite's, for example 14 "unable to open" or 26 "not a database").
enum ErrorNumber : std::int32_t {
    kErrTypeMismatch = 13,         // a value that cannot be converted as asked
    kErrTableMissing = 3078,       // the database has no table HG20615
    kErrNoCurrentRow = 3021,       // end or beginning of data: there is no current row
    kErrColumnNotFound = 3265,     // no column of that name in the result
    kErrCursorClosed = 3704,       // the cursor was never opened, or its query failed
    kErrConnectionClosed = 3709,   // the connection is not open
    kErrAccessReaderMissing = 3170,  // the reader of Access files is missing or cannot be started
    kErrAccessDamaged = 3049,        // the Access reader crashed, ran out of memory or time, or met damage
    kErrAccessUnrecognised = 3343,   // an Access signature, but not a file the reader recognises
};

// The one error type of the data-access layer: a signed 32-bit number and a description.
class Error : public std::runtime_error {
public:
    Error(std::int32_t number, const std::string& description) : std::runtime_error(description), number_(number) {}

    std::int32_t number() const { return number_; }
    std::string description() const { return what(); }

private:
    std::int32_t number_;
};

}  // namespace db
