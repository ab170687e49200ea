#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace db {

// Error numbers of the data-access layer's own failures. Where the layer the program stands in for (ADO with
// the Jet 4.0 provider) has a number for the same failure, the number is that one, so that a message reads as
// it would there; the others are ours, taken from the same range. Failures of the database engine carry
// SQLite's result code instead, extended where SQLite gives one (14 "unable to open", 26 "not a database",
// 11 damaged, 5 busy, 776 "read-only rollback", 9 interrupted, 7 out of memory).
enum ErrorNumber : std::int32_t {
    kErrTypeMismatch = 13,            // VBA's "Type mismatch": a value that cannot be converted as asked
    kErrTableMissing = 3078,          // Jet's "cannot find the input table or query": no table HG20615
    kErrNoCurrentRow = 3021,          // ADO's "Either BOF or EOF is True": no current row; also a table without rows
    kErrColumnNotFound = 3265,        // ADO's "Item cannot be found in the collection": no such column
    kErrCursorClosed = 3704,          // ADO's "Operation is not allowed when the object is closed"
    kErrConnectionClosed = 3709,      // ADO's "The connection cannot be used": the connection is not open
    kErrAccessReaderMissing = 3170,   // Jet's "Could not find installable ISAM": the reader of Access files
    kErrAccessDamaged = 3049,         // Jet's "Cannot open database ... may be damaged": the reader crashed, ran
                                      // out of memory or time, or met damage
    kErrAccessUnrecognised = 3343,    // Jet's "Unrecognized database format"
    kErrChangedSinceOpen = 3197,      // Jet's "... another user ... change the same data at the same time": the
                                      // file changed since it was opened, before one of its tables was read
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
