#include "data/memory_table.h"

#include <sqlite3.h>

#include <algorithm>

#include "data/ascii_case.h"
#include "data/db_error.h"
#include "data/sql_identifier.h"
#include "data/statement.h"

namespace db {

std::string TableContext(std::string_view table, const std::filesystem::path& file) {
    return "Cannot read the table " + std::string(table) + " of " + Quoted(file) + ": ";
}

std::string MissingTableText(const std::filesystem::path& file, std::string_view table) {
    return "The database " + Quoted(file) + " has no table " + std::string(table) + ".";
}

namespace {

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

void RequireKeyColumns(const TableDescription& table, const std::vector<std::string>& columns,
                       const std::filesystem::path& file) {
    std::vector<std::string_view> missing;
    for (const std::string_view key : table.keyColumns) {
        if (std::ranges::none_of(columns, [key](const std::string& c) { return EqualsIgnoringCase(c, key); })) {
            missing.push_back(key);
        }
    }
    if (!missing.empty()) {
        const std::vector<std::string_view> keys(table.keyColumns.begin(), table.keyColumns.end());
        throw Error(kErrColumnNotFound, "The table " + std::string(table.name) + " of " + Quoted(file) +
                                            " has no column " + Listed(missing) + "; the program needs its columns " +
                                            Listed(keys) + ".");
    }
}

void CreateMemoryTable(sqlite3* db, const TableDescription& table, const std::vector<std::string>& columns,
                       const std::filesystem::path& file) {
    RequireKeyColumns(table, columns, file);
    std::string definition;
    for (const auto& column : columns) {
        definition += (definition.empty() ? "" : ", ") + QuotedIdentifier(column) +
                      (IsKeyColumn(table, column) ? " TEXT" : "") + " COLLATE NOCASE";
    }
    Execute(db, "CREATE TABLE main." + QuotedIdentifier(table.name) + " (" + definition + ")",
            TableContext(table.name, file));
}

void FinishMemoryTable(sqlite3* db, const TableDescription& table, const std::filesystem::path& file) {
    std::string trims;
    std::string untrimmed;
    for (const std::string_view key : table.keyColumns) {
        const std::string column = QuotedIdentifier(key);
        const std::string trimmed = "trim(" + column + ", ' ')";
        trims += (trims.empty() ? "" : ", ") + column + " = " + trimmed;
        untrimmed += (untrimmed.empty() ? "" : " OR ") + column + " IS NOT " + trimmed;
    }
    const std::string name = "main." + QuotedIdentifier(table.name);
    const std::string context = TableContext(table.name, file);
    // Only the rows a trim changes are written: a row rewritten costs far more than one compared.
    Execute(db, "UPDATE " + name + " SET " + trims + " WHERE " + untrimmed, context);
    Statement rows(db, "SELECT count(*) FROM " + name, context);
    if (rows.step() && rows.value(0).toNumber() == 0) {
        throw Error(kErrNoCurrentRow, "The table " + std::string(table.name) + " of " + Quoted(file) + " has no rows.");
    }
}

}  // namespace db
