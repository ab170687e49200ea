#include "data/connection.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "data/access_import.h"
#include "data/db_error.h"
#include "data/statement.h"
#include "data/table_contract.h"

namespace db {

namespace {

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

// A read-only, immutable URI for the file: SQLite then takes no lock and creates no journal, WAL or shared
// memory file, even when the folder is writable or the program runs as root.
std::string ReadOnlyUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri + "?mode=ro&immutable=1";
}

std::string QuotedIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

enum class FileFormat { Sqlite, Access };

// Tells the database's format from its first bytes: the SQLite header, or the Jet signature of an Access
// file ("Standard Jet DB" for Jet 3 and Jet 4, "Standard ACE DB" for later ones). A missing, empty or foreign
// file is reported as such here rather than failing later.
FileFormat RecogniseDatabaseFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        throw Error(SQLITE_CANTOPEN, "Cannot open the database " + Quoted(file) + ": the file does not exist.");
    }
    if (std::filesystem::is_directory(status)) {
        throw Error(SQLITE_CANTOPEN, "Cannot open the database " + Quoted(file) + ": it is a folder, not a file.");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Error(SQLITE_CANTOPEN, "Cannot open the database " + Quoted(file) + ": the file cannot be read.");
    }
    std::array<char, 20> header{};
    in.read(header.data(), header.size());
    const std::string_view start(header.data(), static_cast<std::size_t>(in.gcount()));
    if (start.starts_with(std::string_view("SQLite format 3\0", 16))) {
        return FileFormat::Sqlite;
    }
    const std::string_view jetMagic("\0\1\0\0", 4);
    if (start.size() == header.size() && start.starts_with(jetMagic) &&
        (start.substr(4) == std::string_view("Standard Jet DB\0", 16) ||
         start.substr(4) == std::string_view("Standard ACE DB\0", 16))) {
        return FileFormat::Access;
    }
    throw Error(SQLITE_NOTADB, "The file " + Quoted(file) + " is not a database (no database header).");
}

// Creates the in-memory table. The key columns become text, so that they compare as text whatever the file
// declared; every column compares text without regard to ASCII letter case.
void CreateTable(sqlite3* db, const std::vector<std::string>& columns, const std::string& context) {
    std::string definition;
    for (const auto& column : columns) {
        definition += (definition.empty() ? "" : ", ") + QuotedIdentifier(column) +
                      (IsKeyColumn(column) ? " TEXT" : "") + " COLLATE NOCASE";
    }
    Execute(db, "CREATE TABLE main." + QuotedIdentifier(kTableName) + " (" + definition + ")", context);
}

// Copies the SQLite file's table into the in-memory database.
void CopyTable(sqlite3* db, const std::filesystem::path& file) {
    const std::string table = QuotedIdentifier(kTableName);
    {
        Statement check(db, "PRAGMA src.quick_check");
        const std::string context = "The database " + Quoted(file) + " is damaged: ";
        while (check.step(context)) {
            if (check.text(0) != "ok") {
                throw Error(SQLITE_CORRUPT, context + check.text(0));
            }
        }
    }
    std::vector<std::string> columns;
    {
        Statement info(db, "PRAGMA src.table_info(" + table + ")");
        while (info.step("Cannot read the table list of " + Quoted(file) + ": ")) {
            columns.push_back(info.text(1));
        }
    }
    if (columns.empty()) {
        throw Error(kErrTableMissing, "The database " + Quoted(file) + " has no table " + std::string(kTableName) + ".");
    }
    const std::string context = "Cannot read the table " + std::string(kTableName) + " of " + Quoted(file) + ": ";
    CreateTable(db, columns, context);
    Execute(db, "INSERT INTO main." + table + " SELECT * FROM src." + table, context);
}

// Reads the Access file's table through the reader process into the in-memory database.
void ImportAccessTable(sqlite3* db, const std::filesystem::path& file, const std::filesystem::path& reader) {
    const StreamedTable table = ReadAccessTable(file, kTableName, reader);
    const std::string context = "Cannot read the table " + std::string(kTableName) + " of " + Quoted(file) + ": ";
    CreateTable(db, table.columns, context);
    InsertRows(db, kTableName, table, context);
}

}  // namespace

Connection::Connection(std::filesystem::path accessReader) : accessReader_(std::move(accessReader)) {}

Connection::~Connection() { sqlite3_close(db_); }

void Connection::open(const std::filesystem::path& file) {
    sqlite3_close(db_);
    db_ = nullptr;
    const FileFormat format = RecogniseDatabaseFile(file);

    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(":memory:", &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw Error(SQLITE_NOMEM, "Cannot open the database " + Quoted(file) + ": out of memory.");
    }
    try {
        if (format == FileFormat::Sqlite) {
            {
                Statement attach(db, "ATTACH DATABASE ?1 AS src");
                attach.bindText(1, ReadOnlyUri(file));
                attach.step("Cannot open the database " + Quoted(file) + ": ");
            }
            CopyTable(db, file);
            Execute(db, "DETACH DATABASE src", "");
        } else {
            if (accessReader_.empty()) {
                throw Error(kErrAccessReaderMissing, "Cannot open the database " + Quoted(file) +
                                                         ": it is an Access file, and this program has no reader of "
                                                         "Access files.");
            }
            ImportAccessTable(db, file, accessReader_);
        }
        Execute(db, "PRAGMA query_only = 1", "");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    db_ = db;
}

}  // namespace db
