#include "data/memory_table.h"

#include <sqlite3.h>

#include <algorithm>

#include "data/db_error.h"
#include "data/sql_identifier.h"
#include "data/statement.h"
#include "data/table_contract.h"

namespace db {

namespace {

std::string TableContext(const std::filesystem::path& file) {
    return "Cannot read the table " + std::string(kTableName) + " of " + Quoted(file) + ": ";
}

std::string Listed(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
    }
    return text;
}

}  // namespace

DatabaseHandle OpenMemoryDatabase(const std::filesystem::path& file) {
    const std::string context = "Cannot open the database " + Quoted(file) + ": ";
    DatabaseHandle db = OpenDatabase(
        ":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, context);
    Execute(db.get(), "PRAGMA temp_store = MEMORY", context);
    return db;
}

void CreateMemoryTable(sqlite3* db, const std::vector<std::string>& columns, const std::filesystem::path& file) {
    std::vector<std::string_view> missing;
    for (const std::string_view key : kKeyColumns) {
        if (std::ranges::none_of(columns, [key](const std::string& c) { return EqualsIgnoringCase(c, key); })) {
            missing.push_back(key);
        }
    }
    if (!missing.empty()) {
        const std::vector<std::string_view> keys(kKeyColumns.begin(), kKeyColumns.end());
        throw Error(kErrColumnNotFound, "The table " + std::string(kTableName) + " of " + Quoted(file) +
                                            " has no column " + Listed(missing) + "; the program needs its columns " +
                                            Listed(keys) + ".");
    }
    std::string definition;
    for (const auto& column : columns) {
        definition += (definition.empty() ? "" : ", ") + QuotedIdentifier(column) +
                      (IsKeyColumn(column) ? " TEXT" : "") + " COLLATE NOCASE";
    }
    Execute(db, "CREATE TABLE main." + QuotedIdentifier(kTableName) + " (" + definition + ")", TableContext(file));
}

void FinishMemoryTable(sqlite3* db, const std::filesystem::path& file) {
    std::string trims;
    for (const std::string_view key : kKeyColumns) {
        trims += (trims.empty() ? "" : ", ") + QuotedIdentifier(key) + " = trim(" + QuotedIdentifier(key) + ", ' ')";
    }
    const std::string table = "main." + QuotedIdentifier(kTableName);
    Execute(db, "UPDATE " + table + " SET " + trims, TableContext(file));
    Statement rows(db, "SELECT count(*) FROM " + table, TableContext(file));
    if (rows.step() && rows.value(0).toNumber() == 0) {
        throw Error(kErrNoCurrentRow, "The table " + std::string(kTableName) + " of " + Quoted(file) + " has no rows.");
    }
}

}  // namespace db
