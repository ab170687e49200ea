#include "data/query_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

#include "data/db_error.h"
#include "data/memory_table.h"
#include "data/program_error.h"
#include "data/sql_identifier.h"
#include "data/statement.h"

namespace db {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

std::string Described(const Query& query) {
    return "The program's query on the table " + std::string(query.table) + " does not fit the table's description";
}

}  // namespace

void CheckQueries(const DatabaseDescription& database) {
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const std::unique_ptr<sqlite3, CloseDatabase> db(opened);
    if (rc != SQLITE_OK) {
        throw Error(SQLITE_NOMEM, "The program's queries cannot be checked: out of memory.");
    }
    RefuseQuotedStrings(db.get());
    for (const TableDescription& table : database.tables) {
        std::vector<std::string> columns;
        for (const ColumnSpec& column : table.columns) {
            columns.emplace_back(column.name);
        }
        try {
            CreateMemoryTable(db.get(), table, columns, "");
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
