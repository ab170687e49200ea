// make_database SOURCE.csv TARGET
//
// Builds the database the program reads ("wqmat.mdb", a SQLite file) from the diffable source of the
// dimension table. Fails, naming the row and column, on a malformed row (an unknown or repeated column, a
// number that does not parse) and on any failure of the whole-table check, repeated keys among them. The
// target is written to a temporary file first and renamed, so a failed build leaves no half-written database.
// Beside the table it writes the table's digest (data/table_digest.h), by which the program tells the shipped
// table from one changed or damaged since.

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "data/connection.h"
#include "data/database_handle.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "data/platform/platform.h"
#include "data/sql_identifier.h"
#include "data/statement.h"
#include "data/table_digest.h"
#include "tools/table_check/table_check.h"
#include "tools/table_check/table_text.h"

namespace {

// The table the tool builds.
constexpr const db::TableDescription& kBuilt = db::hg20615::kTable;

std::optional<db::ColumnSpec> FindColumn(const std::string& name) {
    for (const auto& column : kBuilt.columns) {
        if (column.name == name) {
            return column;
        }
    }
    return std::nullopt;
}

std::string Where(std::size_t row, const std::string& column) {
    return "row " + std::to_string(row + 1) + " (line " + std::to_string(row + 2) + "), column " + column + ": ";
}

std::vector<db::ColumnSpec> CheckHeader(const db::TableText& table) {
    std::vector<db::ColumnSpec> specs;
    std::set<std::string> seen;
    for (const auto& name : table.columns) {
        const auto spec = FindColumn(name);
        if (!spec) {
            throw std::runtime_error("unknown column " + db::QuotedText(name) + " in the header");
        }
        if (!seen.insert(name).second) {
            throw std::runtime_error("column " + db::QuotedText(name) + " appears twice in the header");
        }
        specs.push_back(*spec);
    }
    return specs;
}

void CheckCells(const db::TableText& table, const std::vector<db::ColumnSpec>& specs) {
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < specs.size(); ++c) {
            const std::string& cell = table.rows[r][c];
            if (cell.empty() || specs[c].type == db::ColumnType::Text) {
                continue;
            }
            const auto number = db::ParseNumber(cell);
            if (!number) {
                throw std::runtime_error(Where(r, table.columns[c]) + db::QuotedText(cell) + " is not a number");
            }
            if (specs[c].type == db::ColumnType::Integer &&
                *number != static_cast<double>(static_cast<long long>(*number))) {
                throw std::runtime_error(Where(r, table.columns[c]) + db::QuotedText(cell) + " is not a whole number");
            }
        }
    }
}

// A connection to the database being built.
db::DatabaseHandle OpenTarget(const std::filesystem::path& target) {
    return db::OpenDatabase(db::Utf8(target), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            "cannot create " + db::Utf8(target) + ": ");
}

void WriteTable(const db::TableText& table, const std::vector<db::ColumnSpec>& specs,
                const std::filesystem::path& target) {
    const db::DatabaseHandle connection = OpenTarget(target);
    sqlite3* db = connection.get();
    const std::string context = "cannot write " + db::Utf8(target) + ": ";
    std::string definition;
    std::string placeholders;
    for (const auto& spec : specs) {
        const char* type = spec.type == db::ColumnType::Text      ? "TEXT"
                           : spec.type == db::ColumnType::Integer ? "INTEGER"
                                                                  : "REAL";
        definition += (definition.empty() ? "" : ", ") + db::QuotedIdentifier(spec.name) + " " + type;
        placeholders += placeholders.empty() ? "?" : ", ?";
    }
    db::Execute(db, "BEGIN", context);
    db::Execute(db, "CREATE TABLE " + db::QuotedIdentifier(kBuilt.name) + " (" + definition + ")", context);
    db::Statement insert(db, "INSERT INTO " + db::QuotedIdentifier(kBuilt.name) + " VALUES (" + placeholders + ")",
                         context);
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            const int parameter = static_cast<int>(c + 1);
            if (row[c].empty()) {
                insert.bindNull(parameter);
            } else if (specs[c].type == db::ColumnType::Text) {
                insert.bindText(parameter, row[c]);
            } else {
                insert.bindReal(parameter, *db::ParseNumber(row[c]));
            }
        }
        insert.step();
        insert.reset();
    }
    db::Execute(db, "COMMIT", context);
}

// The digest of the table exactly as the program reads it, written beside it, so that the program can tell
// the shipped table from one changed or damaged since.
void WriteDigest(const std::filesystem::path& target) {
    std::string digest;
    {
        db::Connection reading;
        reading.open(target, {{kBuilt}, {}});
        digest = reading.tableDigest(kBuilt.name);
    }
    const db::DatabaseHandle connection = OpenTarget(target);
    const std::string context = "cannot write " + db::Utf8(target) + ": ";
    const std::string table = db::QuotedIdentifier(db::kDigestTableName);
    db::Execute(connection.get(), "CREATE TABLE " + table + " (name TEXT PRIMARY KEY, digest TEXT NOT NULL)", context);
    db::Statement insert(connection.get(), "INSERT INTO " + table + " VALUES (?1, ?2)", context);
    insert.bindText(1, kBuilt.name);
    insert.bindText(2, digest);
    insert.step();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_database SOURCE.csv TARGET\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path target = argv[2];
    const std::filesystem::path temporary = target.string() + ".part";
    try {
        std::ifstream in(source);
        if (!in) {
            throw std::runtime_error("cannot read the source");
        }
        const db::TableText table = db::ReadTableCsv(in);
        const auto specs = CheckHeader(table);
        CheckCells(table, specs);
        const auto failures = db::CheckTable(table);
        for (const auto& failure : failures) {
            std::cerr << source.string() << ": row " << failure.row << ", column " << failure.column << ": "
                      << failure.message << "\n";
        }
        if (!failures.empty()) {
            throw std::runtime_error(std::to_string(failures.size()) + " failures of the whole-table check");
        }
        std::filesystem::remove(temporary);
        WriteTable(table, specs, temporary);
        WriteDigest(temporary);
        std::filesystem::rename(temporary, target);
    } catch (const std::exception& error) {
        std::filesystem::remove(temporary);
        std::cerr << source.string() << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
