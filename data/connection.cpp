#include "data/connection.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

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

// Checks that the file exists, is a file and carries the SQLite header, so that a missing, empty or foreign
// file is reported as such at open rather than failing later.
void RequireSqliteFile(const std::filesystem::path& file) {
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
    static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::array<char, 16> header{};
    in.read(header.data(), header.size());
    if (in.gcount() != static_cast<std::streamsize>(header.size()) ||
        std::string_view(header.data(), header.size()) != kHeader) {
        throw Error(SQLITE_NOTADB, "The file " + Quoted(file) + " is not a database (no database header).");
    }
}

// Copies the file's table into the in-memory database. The key columns become text, so that they compare
// as text whatever the file declared; every column compares text without regard to ASCII letter case.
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
    std::string definition;
    for (const auto& column : columns) {
        definition += (definition.empty() ? "" : ", ") + QuotedIdentifier(column) +
                      (IsKeyColumn(column) ? " TEXT" : "") + " COLLATE NOCASE";
    }
    const std::string context = "Cannot read the table " + std::string(kTableName) + " of " + Quoted(file) + ": ";
    Execute(db, "CREATE TABLE main." + table + " (" + definition + ")", context);
    Execute(db, "INSERT INTO main." + table + " SELECT * FROM src." + table, context);
}

}  // namespace

Connection::Connection() = default;

Connection::~Connection() { sqlite3_close(db_); }

void Connection::open(const std::filesystem::path& file) {
    sqlite3_close(db_);
    db_ = nullptr;
    RequireSqliteFile(file);

    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(":memory:", &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw Error(SQLITE_NOMEM, "Cannot open the database " + Quoted(file) + ": out of memory.");
    }
    try {
        {
            Statement attach(db, "ATTACH DATABASE ?1 AS src");
            attach.bindText(1, ReadOnlyUri(file));
            attach.step("Cannot open the database " + Quoted(file) + ": ");
        }
        CopyTable(db, file);
        Execute(db, "DETACH DATABASE src", "");
        Execute(db, "PRAGMA query_only = 1", "");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    db_ = db;
}

}  // namespace db
