#include "data/query_check.h"

#include <sqlite3.h>

#include <algorithm>

#include "data/database_handle.h"
#include "data/db_error.h"
#include "data/memory_table.h"
#include "data/program_error.h"
#include "data/sql_identifier.h"
#include "data/statement.h"

namespace db {

namespace {

std::string Described(const Query& query) {
    return "The program's query on the table " + std::string(query.table) + " does not fit the table's description";
}

}  // namespace

void CheckQueries(const DatabaseDescription& database) {
    const DatabaseHandle db = OpenDatabase(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                           "The program's queries cannot be checked: ");
    RefuseQuotedStrings(db.get());
    for (const TableDescription& table : database.tables) {
        // The column names alone: all that a query's names are checked against, and the cheapest table to make.
        std::vector<std::string> columns;
        std::string definition;
        for (const ColumnSpec& column : table.columns) {
            columns.emplace_back(column.name);
            definition += (definition.empty() ? "" : ", ") + QuotedIdentifier(column.name);
        }
        try {
            RequireKeyColumns(table, columns, "");
            Execute(db.get(), "CREATE TABLE " + QuotedIdentifier(table.name) + " (" + definition + ")", "");
        } catch (const Error& error) {
            throw ProgramError("The description of the table " + std::string(table.name) +
                               " does not hold: " + error.description());
        }
    }
    for (const Query& query : database.queries) {
        if (std::ranges::none_of(database.tables, [&](const TableDescription& t) { return t.name == query.table; })) {
            throw ProgramError(Described(query) + ": no table " + std::string(query.table) + " is described (" +
                               query.sql + ").");
        }
        try {
            const Statement statement(db.get(), query.sql);
        } catch (const Error& error) {
            throw ProgramError(Described(query) + ": " + error.description() + " (" + query.sql + ").");
        }
    }
}

}  // namespace db
