// make_database SOURCE.csv TARGET [TABLE.csv ...]
//
// Builds the database the program reads ("wqmat.mdb", a SQLite file) from the diffable source of the
// dimension table and, after the target, of any of the optional tables the database holds (data/shipped_tables.h:
// the joint's, the other flange types' and their marks), each named by its file's stem ("RJGroove.csv" builds
// RJGroove). Fails, naming the file, row and column, on a table the database does not hold or given twice, on a
// malformed row (an unknown or repeated column, a number that does not parse), on any failure of a dimension
// table's whole-table check, repeated keys among them, and on a mark that names no cell of the tables built. The target
// is written to a temporary file first and renamed, so a failed build leaves no half-written database. Beside the
// tables it writes each table's digest (data/table_digest.h), by which the program tells the shipped tables from ones
// changed or damaged since.

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "data/connection.h"
#include "data/database_handle.h"
#include "data/hg20615_marks_table.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "data/platform/platform.h"
#include "data/shipped_tables.h"
#include "data/sql_identifier.h"
#include "data/statement.h"
#include "data/table_digest.h"
#include "tools/table_check/marks_check.h"
#include "tools/table_check/table_check.h"
#include "tools/table_check/table_text.h"

namespace {

// An optional table of the shipped database, by name.
const db::TableDescription& OptionalTable(const std::string& name) {
    const db::TableDescription* table = db::FindShippedTable(name);
    if (table == nullptr || !table->optional || table->name != name) {
        throw std::runtime_error("the program describes no optional table " + db::QuotedText(name));
    }
    return *table;
}

// The failures of a source's check, each printed with the source's name; throws when there are any.
void Report(const std::filesystem::path& source, const std::vector<db::CheckFailure>& failures) {
    for (const auto& failure : failures) {
        std::cerr << source.string() << ": row " << failure.row << ", column " << failure.column << ": "
                  << failure.message << "\n";
    }
    if (!failures.empty()) {
        throw std::runtime_error(std::to_string(failures.size()) + " failures of the whole-table check");
    }
}

std::optional<db::ColumnSpec> FindColumn(const db::TableDescription& built, const std::string& name) {
    for (const auto& column : built.columns) {
        if (column.name == name) {
            return column;
        }
    }
    return std::nullopt;
}

std::string Where(std::size_t row, const std::string& column) {
    return "row " + std::to_string(row + 1) + " (line " + std::to_string(row + 2) + "), column " + column + ": ";
}

std::vector<db::ColumnSpec> CheckHeader(const db::TableDescription& built, const db::TableText& table) {
    std::vector<db::ColumnSpec> specs;
    std::set<std::string> seen;
    for (const auto& name : table.columns) {
        const auto spec = FindColumn(built, name);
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

void WriteTable(const db::TableDescription& built, const db::TableText& table, const std::vector<db::ColumnSpec>& specs,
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
    db::Execute(db, "CREATE TABLE " + db::QuotedIdentifier(built.name) + " (" + definition + ")", context);
    db::Statement insert(db, "INSERT INTO " + db::QuotedIdentifier(built.name) + " VALUES (" + placeholders + ")",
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

// The digest of each table exactly as the program reads it, written beside them, so that the program can tell
// the shipped tables from ones changed or damaged since.
void WriteDigests(const std::vector<db::TableDescription>& built, const std::filesystem::path& target) {
    std::vector<std::string> digests;
    {
        db::Connection reading;
        reading.open(target, {built, {}});
        for (const db::TableDescription& table : built) {
            digests.push_back(reading.tableDigest(table.name));
        }
    }
    const db::DatabaseHandle connection = OpenTarget(target);
    const std::string context = "cannot write " + db::Utf8(target) + ": ";
    const std::string table = db::QuotedIdentifier(db::kDigestTableName);
    db::Execute(connection.get(), "CREATE TABLE " + table + " (name TEXT PRIMARY KEY, digest TEXT NOT NULL)", context);
    db::Statement insert(connection.get(), "INSERT INTO " + table + " VALUES (?1, ?2)", context);
    for (std::size_t i = 0; i < built.size(); ++i) {
        insert.bindText(1, built[i].name);
        insert.bindText(2, digests[i]);
        insert.step();
        insert.reset();
    }
}

db::TableText ReadSource(const std::filesystem::path& source) {
    std::ifstream in(source);
    if (!in) {
        throw std::runtime_error("cannot read the source");
    }
    return db::ReadTableCsv(in);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_database SOURCE.csv TARGET [TABLE.csv ...]\n";
        return 2;
    }
    const std::filesystem::path target = argv[2];
    const std::filesystem::path temporary = target.string() + ".part";
    std::filesystem::path source = argv[1];
    try {
        const db::TableText table = ReadSource(source);
        const auto specs = CheckHeader(db::hg20615::kTable, table);
        CheckCells(table, specs);
        Report(source, db::CheckTable(table));
        std::filesystem::remove(temporary);
        WriteTable(db::hg20615::kTable, table, specs, temporary);
        std::vector<db::TableDescription> built = {db::hg20615::kTable};
        // The dimension tables by name, for the check of the marks, which come after them.
        std::map<std::string, db::TableText> dimensionTables = {{std::string(db::hg20615::kName), table}};
        for (int i = 3; i < argc; ++i) {
            source = argv[i];
            const db::TableDescription& described = OptionalTable(source.stem().string());
            if (std::ranges::count(built, described.name, &db::TableDescription::name) > 0) {
                throw std::runtime_error("a second source of the table " + std::string(described.name));
            }
            const db::TableText optional = ReadSource(source);
            const auto optionalSpecs = CheckHeader(described, optional);
            CheckCells(optional, optionalSpecs);
            if (db::HasWholeTableCheck(described.name)) {
                Report(source, db::CheckTable(optional, described.name));
                dimensionTables.emplace(described.name, optional);
            } else if (described.name == db::hg20615marks::kName) {
                Report(source, db::CheckMarks(optional, dimensionTables));
            }
            WriteTable(described, optional, optionalSpecs, temporary);
            built.push_back(described);
        }
        WriteDigests(built, temporary);
        std::filesystem::rename(temporary, target);
    } catch (const std::exception& error) {
        std::filesystem::remove(temporary);
        std::cerr << source.string() << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
