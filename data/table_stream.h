#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/cell.h"

namespace db {

// The form in which the Access reader process hands one table to the program over a pipe:
//
//   magic    "hgflange-table 1\n"
//   then either a failure:  'F', u8 kind, text message
//   or a table:             'C', u32 column count, one text name per column,
//                           'R' and one cell per column, for each row,
//                           'E', u64 row count
//   and nothing after it. A failure may also stand in place of a row, when the reader fails midway.
//
// A text is a u32 byte count and that many UTF-8 bytes; a cell is a tag, 0 null, 1 integer (i64), 2 real
// (IEEE double) or 3 text. Numbers are little-endian.
inline constexpr std::string_view kTableStreamMagic = "hgflange-table 1\n";

struct StreamedTable {
    std::vector<std::string> columns;
    std::vector<std::vector<Cell>> rows;
};

// Why the reader could not hand over the table.
enum class StreamFailureKind : std::uint8_t {
    Unrecognised = 1,  // the reader cannot make sense of the file
    NoTable = 2,       // the file holds no table of that name
    Damaged = 3,       // the table is there but cannot be read
};

struct StreamFailure {
    StreamFailureKind kind;
    std::string message;
};

// A stream that is not in the form above: cut short, too long, an unknown tag, a row of the wrong width...
class TableStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole stream: the table, or the reader's failure. Throws TableStreamError for anything else.
std::variant<StreamedTable, StreamFailure> ParseTableStream(std::string_view bytes);

// Writes a stream to a file (the reader's standard output), record by record, so that a table never has to
// be held whole. ok() is false once a write has failed.
class TableStreamWriter {
public:
    explicit TableStreamWriter(std::FILE* out);

    void failure(StreamFailureKind kind, std::string_view message);
    void columns(const std::vector<std::string>& names);
    void row(const std::vector<Cell>& cells);
    void end();

    bool ok() const { return ok_; }

private:
    void bytes(const void* data, std::size_t size);
    void tag(char t) { bytes(&t, 1); }
    // The low `size` bytes of the value, least significant first.
    void littleEndian(std::uint64_t value, std::size_t size);
    void u32(std::uint32_t value) { littleEndian(value, 4); }
    void u64(std::uint64_t value) { littleEndian(value, 8); }
    void text(std::string_view value);
    void flush();

    std::FILE* out_;
    std::uint64_t rows_ = 0;
    bool ok_ = true;
};

}  // namespace db
