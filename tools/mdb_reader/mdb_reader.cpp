// hgflange-mdb-reader FILE [TABLE]
//
// Reads one table (HG20615 unless named) of an Access (Jet 3, Jet 4 or ACE) file with libmdb and writes it to
// standard output as a table stream (data/table_stream.h). libmdb can loop or crash on a damaged file, so the
// program runs this in a child process of its own, with limits on memory and time, and never libmdb itself.
//
// Each value keeps its Access type: Byte, Integer, Long and Boolean become integers; Single, Double, Currency
// and Numeric become reals (a whole Numeric an integer); Text, Memo, Date/Time and GUID become text.
// A Single is carried as its shortest single-precision decimal, so 60.3 stays 60.3. Binary and OLE values are
// not carried: they arrive as nulls.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// mdbtools.h includes glib.h inside extern "C", where glib's C++ templates cannot stand: glib comes first.
#include <glib.h>
#include <mdbtools.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/hg20615_table.h"
#include "data/table_stream.h"

namespace {

using db::Cell;
using db::StreamFailureKind;

// Room for the longest value libmdb hands over as text: a Memo of 65,535 characters takes up to 196 KB as UTF-8.
constexpr std::size_t kBindSize = 256 * 1024;

constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";

class Failure {
public:
    Failure(StreamFailureKind kind, std::string message) : kind(kind), message(std::move(message)) {}
    StreamFailureKind kind;
    std::string message;
};

Failure Damaged(std::string message) { return Failure(StreamFailureKind::Damaged, std::move(message)); }

bool IsBound(int type) {
    switch (type) {
        case MDB_BOOL:
        case MDB_TEXT:
        case MDB_MEMO:
        case MDB_DATETIME:
        case MDB_NUMERIC:
        case MDB_REPID:
            return true;
        default:
            return false;
    }
}

// The fixed number of bytes a value of the type takes in a row, for the types read from the row itself.
std::optional<int> RawSize(int type) {
    switch (type) {
        case MDB_BYTE:
            return 1;
        case MDB_INT:
            return 2;
        case MDB_LONGINT:
        case MDB_COMPLEX:
        case MDB_FLOAT:
            return 4;
        case MDB_MONEY:
        case MDB_DOUBLE:
            return 8;
        default:
            return std::nullopt;
    }
}

std::uint64_t LittleEndian(const unsigned char* bytes, int size) {
    std::uint64_t value = 0;
    for (int i = size; i-- > 0;) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

double ParseReal(const std::string& text, const MdbColumn& column) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Damaged("column " + std::string(column.name) + " holds \"" + text + "\", which is not a number");
    }
    return value;
}

// The shortest decimal that reads back as the same float, read as a double: 60.3f gives 60.3.
double SingleAsDouble(float single) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, single);
    double value = single;
    if (error == std::errc()) {
        std::from_chars(text, end, value);
    }
    return value;
}

// Currency is a count of ten-thousandths; its exact decimal read as a double.
double CurrencyAsDouble(std::int64_t units) {
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, "%04llu", static_cast<unsigned long long>(magnitude % 10000));
    const std::string text = std::to_string(magnitude / 10000) + "." + fraction;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return units < 0 ? -value : value;
}

// libmdb writes a Numeric as its exact decimal; a whole number that fits stays an integer.
Cell NumericCell(const std::string& text, const MdbColumn& column) {
    std::int64_t integer = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
    if (error == std::errc() && end == text.data() + text.size()) {
        return integer;
    }
    return ParseReal(text, column);
}

Cell RawCell(const MdbHandle& mdb, const MdbColumn& column, int size) {
    if (column.cur_value_len != size || column.cur_value_start < 0 ||
        column.cur_value_start + size > static_cast<int>(mdb.fmt->pg_size)) {
        throw Damaged("a value of column " + std::string(column.name) + " lies outside its row");
    }
    const unsigned char* bytes = mdb.pg_buf + column.cur_value_start;
    const std::uint64_t raw = LittleEndian(bytes, size);
    switch (column.col_type) {
        case MDB_BYTE:
            return static_cast<std::int64_t>(raw);
        case MDB_INT:
            return static_cast<std::int64_t>(static_cast<std::int16_t>(raw));
        case MDB_LONGINT:
        case MDB_COMPLEX:
            return static_cast<std::int64_t>(static_cast<std::int32_t>(raw));
        case MDB_FLOAT: {
            float single = 0;
            const auto bits = static_cast<std::uint32_t>(raw);
            std::memcpy(&single, &bits, sizeof single);
            return SingleAsDouble(single);
        }
        case MDB_DOUBLE: {
            double real = 0;
            std::memcpy(&real, &raw, sizeof real);
            return real;
        }
        case MDB_MONEY:
            return CurrencyAsDouble(static_cast<std::int64_t>(raw));
        default:
            return std::monostate{};
    }
}

Cell BoundCell(const MdbColumn& column, const char* bound) {
    const std::string text = bound;
    if (text.size() + 1 >= kBindSize) {
        throw Damaged("a value of column " + std::string(column.name) + " is longer than the reader can take");
    }
    switch (column.col_type) {
        case MDB_BOOL:
            return static_cast<std::int64_t>(text == "1" ? 1 : 0);
        case MDB_NUMERIC:
            return NumericCell(text, column);
        default:
            return text;
    }
}

class TableReader {
public:
    TableReader(MdbHandle* mdb, MdbTableDef* table) : mdb_(mdb), table_(table) {
        for (unsigned int i = 0; i < table_->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
            columns_.push_back(column);
            names_.push_back(column->name);
            buffers_.emplace_back(IsBound(column->col_type) ? kBindSize : 0);
            if (IsBound(column->col_type) &&
                mdb_bind_column(table_, static_cast<int>(i + 1), buffers_.back().data(), nullptr) == -1) {
                throw Damaged("column " + names_.back() + " cannot be read");
            }
        }
        if (columns_.empty()) {
            throw Damaged("the table has no columns");
        }
    }

    const std::vector<std::string>& names() const { return names_; }

    // Writes every row of the table.
    void copyRows(db::TableStreamWriter& out) {
        mdb_rewind_table(table_);
        std::vector<Cell> cells(columns_.size());
        while (mdb_fetch_row(table_) && out.ok()) {
            for (std::size_t i = 0; i < columns_.size(); ++i) {
                cells[i] = cell(i);
            }
            out.row(cells);
        }
    }

private:
    Cell cell(std::size_t i) const {
        const MdbColumn& column = *columns_[i];
        if (column.col_type == MDB_BOOL) {
            return BoundCell(column, buffers_[i].data());
        }
        if (column.cur_value_len == 0) {
            return std::monostate{};
        }
        if (const auto size = RawSize(column.col_type)) {
            return RawCell(*mdb_, column, *size);
        }
        if (IsBound(column.col_type)) {
            return BoundCell(column, buffers_[i].data());
        }
        return std::monostate{};
    }

    MdbHandle* mdb_;
    MdbTableDef* table_;
    std::vector<MdbColumn*> columns_;
    std::vector<std::string> names_;
    std::vector<std::vector<char>> buffers_;
};

// The pages wholly present in the file. libmdb reads a page past the end as zeros, so a file cut short
// could otherwise pass for one whose tables are empty.
std::uint32_t WholePages(const char* file, const MdbHandle& mdb) {
    struct stat status {};
    if (::stat(file, &status) != 0) {
        throw Failure(StreamFailureKind::Unrecognised, "it cannot be read");
    }
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(status.st_size) / mdb.fmt->pg_size);
}

// Fails when a table's definition, or the record of its pages, lies beyond the end of the file. `what`
// names the table in the message.
void RequireDefinition(MdbHandle* mdb, std::uint32_t definitionPage, std::uint32_t wholePages,
                       const std::string& what) {
    if (definitionPage >= wholePages) {
        throw Damaged("it ends before the definition of " + what);
    }
    if (mdb_read_pg(mdb, definitionPage) != static_cast<ssize_t>(mdb->fmt->pg_size)) {
        throw Damaged("the definition of " + what + " cannot be read");
    }
    for (const auto offset : {mdb->fmt->tab_usage_map_offset, mdb->fmt->tab_free_map_offset}) {
        const auto mapPage = static_cast<std::uint32_t>(mdb_get_int32(mdb->pg_buf, offset)) >> 8;
        if (mapPage >= wholePages) {
            throw Damaged("it ends before the page list of " + what);
        }
    }
}

// Fails when a page the table's usage map lists lies beyond the end of the file.
void RequireAllPages(MdbHandle* mdb, MdbTableDef* table, std::uint32_t wholePages, const std::string& what) {
    const auto mapSize = static_cast<unsigned int>(table->map_sz);
    for (gint32 page = table->usage_map ? mdb_map_find_next(mdb, table->usage_map, mapSize, 0) : 0; page > 0;
         page = mdb_map_find_next(mdb, table->usage_map, mapSize, static_cast<guint32>(page))) {
        if (static_cast<std::uint32_t>(page) >= wholePages) {
            throw Damaged("it ends before page " + std::to_string(page) + " of " + what);
        }
    }
}

// The catalog of every object in the file, MSysObjects, always has its definition on page 2.
void RequireWholeCatalog(MdbHandle* mdb, std::uint32_t wholePages) {
    const std::string what = "the list of tables";
    MdbCatalogEntry catalog{};
    catalog.mdb = mdb;
    catalog.object_type = MDB_TABLE;
    catalog.table_pg = 2;
    std::snprintf(catalog.object_name, sizeof catalog.object_name, "%s", "MSysObjects");
    RequireDefinition(mdb, static_cast<std::uint32_t>(catalog.table_pg), wholePages, what);
    MdbTableDef* table = mdb_read_table(&catalog);
    if (!table) {
        throw Failure(StreamFailureKind::Unrecognised, what + " cannot be read");
    }
    try {
        RequireAllPages(mdb, table, wholePages, what);
    } catch (...) {
        mdb_free_tabledef(table);
        throw;
    }
    mdb_free_tabledef(table);
}

MdbCatalogEntry* FindTable(MdbHandle* mdb, const std::string& name) {
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        throw Failure(StreamFailureKind::Unrecognised, "its list of tables cannot be read");
    }
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && g_ascii_strcasecmp(entry->object_name, name.c_str()) == 0) {
            return entry;
        }
    }
    throw Failure(StreamFailureKind::NoTable, "it has no table " + name);
}

void CopyTable(MdbHandle* mdb, const char* file, const std::string& name, db::TableStreamWriter& out) {
    const std::uint32_t wholePages = WholePages(file, *mdb);
    RequireWholeCatalog(mdb, wholePages);
    MdbCatalogEntry* entry = FindTable(mdb, name);
    const std::string what = "table " + name;
    RequireDefinition(mdb, static_cast<std::uint32_t>(entry->table_pg), wholePages, what);
    MdbTableDef* table = mdb_read_table(entry);
    if (!table) {
        throw Damaged("the definition of " + what + " cannot be read");
    }
    try {
        RequireAllPages(mdb, table, wholePages, what);
        if (!mdb_read_columns(table)) {
            throw Damaged("the columns of table " + name + " cannot be read");
        }
        TableReader reader(mdb, table);
        out.columns(reader.names());
        reader.copyRows(out);
        out.end();
    } catch (...) {
        mdb_free_tabledef(table);
        throw;
    }
    mdb_free_tabledef(table);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("usage: hgflange-mdb-reader FILE [TABLE]\n", stderr);
        return 2;
    }
    const std::string table = argc == 3 ? argv[2] : std::string(db::hg20615::kName);
    // libmdb prints diagnostics, even dumps of pages, to standard output: the stream gets a descriptor of its
    // own and libmdb's output goes to standard error.
    const int streamFd = ::dup(STDOUT_FILENO);
    std::FILE* stream = streamFd < 0 ? nullptr : ::fdopen(streamFd, "wb");
    if (!stream || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror("hgflange-mdb-reader");
        return 1;
    }
    db::TableStreamWriter out(stream);
    MdbHandle* mdb = mdb_open(argv[1], MDB_NOFLAGS);
    if (!mdb) {
        out.failure(StreamFailureKind::Unrecognised, "it is not a file the Access reader recognises");
    } else {
        mdb_set_bind_size(mdb, kBindSize);
        mdb_set_date_fmt(mdb, kDateFormat);
        mdb_set_shortdate_fmt(mdb, kDateFormat);
        try {
            CopyTable(mdb, argv[1], table, out);
        } catch (const Failure& failure) {
            out.failure(failure.kind, failure.message);
        }
        mdb_close(mdb);
    }
    return out.ok() ? 0 : 1;
}
