#include "data/table_stream.h"

#include <bit>

namespace db {

namespace {

enum CellTag : std::uint8_t { kNull = 0, kInteger = 1, kReal = 2, kText = 3 };

// An Access table has at most 255 columns, and a column name at most 64 characters.
constexpr std::uint32_t kMaxColumns = 255;
constexpr std::uint32_t kMaxNameBytes = 64 * 4;

// Reads the stream front to back, failing on a stream cut short.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    std::string_view take(std::size_t size, const char* what) {
        if (size > rest_.size()) {
            throw TableStreamError(std::string("the data stops inside ") + what);
        }
        const auto taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    std::uint8_t u8(const char* what) { return static_cast<std::uint8_t>(take(1, what)[0]); }

    std::uint64_t unsignedLe(std::size_t size, const char* what) {
        const auto raw = take(size, what);
        std::uint64_t value = 0;
        for (std::size_t i = size; i-- > 0;) {
            value = (value << 8) | static_cast<std::uint8_t>(raw[i]);
        }
        return value;
    }

    std::string text(std::uint32_t maxBytes, const char* what) {
        const auto size = unsignedLe(4, what);
        if (size > maxBytes) {
            throw TableStreamError(std::string("a ") + what + " of " + std::to_string(size) + " bytes");
        }
        return std::string(take(size, what));
    }

private:
    std::string_view rest_;
};

Cell ReadCell(ByteReader& in) {
    switch (in.u8("a cell")) {
        case kNull:
            return std::monostate{};
        case kInteger:
            return static_cast<std::int64_t>(in.unsignedLe(8, "an integer"));
        case kReal:
            return std::bit_cast<double>(in.unsignedLe(8, "a real"));
        case kText:
            return in.text(UINT32_MAX, "text");
        default:
            throw TableStreamError("a cell of unknown kind");
    }
}

StreamFailure ReadFailure(ByteReader& in) {
    const auto kind = in.u8("a failure");
    if (kind < 1 || kind > 3) {
        throw TableStreamError("a failure of unknown kind");
    }
    return StreamFailure{static_cast<StreamFailureKind>(kind), in.text(4096, "failure message")};
}

// The rest of a stream whose table has begun: its rows and end, or a failure that cuts it short.
std::variant<StreamedTable, StreamFailure> ReadTable(ByteReader& in) {
    StreamedTable table;
    const auto count = in.unsignedLe(4, "the column count");
    if (count == 0 || count > kMaxColumns) {
        throw TableStreamError("a table of " + std::to_string(count) + " columns");
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        table.columns.push_back(in.text(kMaxNameBytes, "column name"));
    }
    for (;;) {
        const char tag = static_cast<char>(in.u8("the table"));
        if (tag == 'E') {
            break;
        }
        if (tag == 'F') {
            return ReadFailure(in);
        }
        if (tag != 'R') {
            throw TableStreamError("an unknown record in the table");
        }
        std::vector<Cell> row;
        row.reserve(table.columns.size());
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            row.push_back(ReadCell(in));
        }
        table.rows.push_back(std::move(row));
    }
    if (in.unsignedLe(8, "the row count") != table.rows.size()) {
        throw TableStreamError("a row count that does not match the rows sent");
    }
    return table;
}

}  // namespace

std::variant<StreamedTable, StreamFailure> ParseTableStream(std::string_view bytes) {
    ByteReader in(bytes);
    if (in.take(kTableStreamMagic.size(), "its first line") != kTableStreamMagic) {
        throw TableStreamError("it does not start with the table stream's first line");
    }
    std::variant<StreamedTable, StreamFailure> result;
    switch (in.u8("the first record")) {
        case 'C':
            result = ReadTable(in);
            break;
        case 'F':
            result = ReadFailure(in);
            break;
        default:
            throw TableStreamError("an unknown first record");
    }
    if (!in.atEnd()) {
        throw TableStreamError("data after the end of the table");
    }
    return result;
}

TableStreamWriter::TableStreamWriter(std::FILE* out) : out_(out) {
    bytes(kTableStreamMagic.data(), kTableStreamMagic.size());
}

void TableStreamWriter::failure(StreamFailureKind kind, std::string_view message) {
    tag('F');
    const auto k = static_cast<std::uint8_t>(kind);
    bytes(&k, 1);
    text(message.substr(0, 4096));
    flush();
}

void TableStreamWriter::columns(const std::vector<std::string>& names) {
    tag('C');
    u32(static_cast<std::uint32_t>(names.size()));
    for (const auto& name : names) {
        text(name);
    }
}

void TableStreamWriter::row(const std::vector<Cell>& cells) {
    tag('R');
    for (const auto& cell : cells) {
        const auto kind = static_cast<std::uint8_t>(cell.index());
        bytes(&kind, 1);
        if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
            u64(static_cast<std::uint64_t>(*integer));
        } else if (const auto* real = std::get_if<double>(&cell)) {
            u64(std::bit_cast<std::uint64_t>(*real));
        } else if (const auto* value = std::get_if<std::string>(&cell)) {
            text(*value);
        }
    }
    ++rows_;
}

void TableStreamWriter::end() {
    tag('E');
    u64(rows_);
    flush();
}

void TableStreamWriter::flush() {
    if (std::fflush(out_) != 0) {
        ok_ = false;
    }
}

void TableStreamWriter::bytes(const void* data, std::size_t size) {
    if (ok_ && size != 0 && std::fwrite(data, 1, size, out_) != size) {
        ok_ = false;
    }
}

void TableStreamWriter::littleEndian(std::uint64_t value, std::size_t size) {
    unsigned char raw[8];
    for (std::size_t i = 0; i < size; ++i) {
        raw[i] = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
    bytes(raw, size);
}

void TableStreamWriter::text(std::string_view value) {
    u32(static_cast<std::uint32_t>(value.size()));
    bytes(value.data(), value.size());
}

}  // namespace db
