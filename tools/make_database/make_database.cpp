// make_database SOURCE.csv... TARGET
//
// Builds the database the program reads ("wqmat.mdb", a SQLite file) from the diffable sources of its tables,
// each source named after its table (data/shipped_tables.h): HG20615.csv, HG20615SO.csv, ... Fails, naming the
// source, row and column, on a malformed row (an unknown or repeated column, a number that does not parse), on
// any failure of a dimension table's whole-table check, repeated keys among them, and on a mark that names no
// cell of the tables built with it. The target is written to a temporary file first and renamed, so a failed
// build leaves no half-written database. Beside the tables it writes each table's digest
// (data/table_digest.h), by which the program tells the shipped tables from ones changed or damaged since.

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

// One table to build: its description and its source.
struct Source {
    std::filesystem::path path;
    const db::TableDescription& table;
    db::TableText text;
};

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

void WriteTable(const std::string_view name, const db::TableText& table, const std::vector<db::ColumnSpec>& specs,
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
    db::Execute(db, "CREATE TABLE " + db::QuotedIdentifier(name) + " (" + definition + ")", context);
    db::Statement insert(db, "INSERT INTO " + db::QuotedIdentifier(name) + " VALUES (" + placeholders + ")", context);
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
void WriteDigests(const std::vector<Source>& sources, const std::filesystem::path& target) {
    std::vector<std::pair<std::string_view, std::string>> digests;
    {
        db::DatabaseDescription built;
        for (const auto& source : sources) {
            built.tables.push_back(source.table);
        }
        db::Connection reading;
        reading.open(target, built);
        for (const auto& source : sources) {
            digests.emplace_back(source.table.name, reading.tableDigest(source.table.name));
        }
    }
    const db::DatabaseHandle connection = OpenTarget(target);
    const std::string context = "cannot write " + db::Utf8(target) + ": ";
    const std::string table = db::QuotedIdentifier(db::kDigestTableName);
    db::Execute(connection.get(), "CREATE TABLE " + table + " (name TEXT PRIMARY KEY, digest TEXT NOT NULL)", context);
    db::Statement insert(connection.get(), "INSERT INTO " + table + " VALUES (?1, ?2)", context);
    for (const auto& [name, digest] : digests) {
        insert.bindText(1, name);
        insert.bindText(2, digest);
        insert.step();
        insert.reset();
    }
}

// Reads a source and the table its file name names.
Source ReadSource(const std::filesystem::path& path) {
    const db::TableDescription* table = db::FindShippedTable(db::Utf8(path.stem()));
    if (table == nullptr) {
        throw std::runtime_error("no table of the program's database is named " +
                                 db::QuotedText(db::Utf8(path.stem())));
    }
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read the source");
    }
    return {path, *table, db::ReadTableCsv(in)};
}

// The failures of a source's checks, each printed with the source's name; throws when there are any.
void Report(const Source& source, const std::vector<db::CheckFailure>& failures) {
    for (const auto& failure : failures) {
        std::cerr << source.path.string() << ": row " << failure.row << ", column " << failure.column << ": "
                  << failure.message << "\n";
    }
    if (!failures.empty()) {
        throw std::runtime_error(std::to_string(failures.size()) + " failures of the whole-table check");
    }
}

// The rows of the dimension tables, by table name, for the check of the marks.
std::map<std::string, db::TableText> TablesByName(const std::vector<Source>& sources) {
    std::map<std::string, db::TableText> tables;
    for (const auto& source : sources) {
        tables.emplace(source.table.name, source.text);
    }
    return tables;
}

void CheckSource(const Source& source, const std::vector<Source>& sources) {
    CheckCells(source.text, CheckHeader(source.table, source.text));
    if (db::HasWholeTableCheck(source.table.name)) {
        Report(source, db::CheckTable(source.text, source.table.name));
    } else if (source.table.name == db::hg20615marks::kName) {
        Report(source, db::CheckMarks(source.text, TablesByName(sources)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_database SOURCE.csv... TARGET\n";
        return 2;
    }
    const std::filesystem::path target = argv[argc - 1];
    const std::filesystem::path temporary = target.string() + ".part";
    std::filesystem::path current;
    try {
        std::vector<Source> sources;
        for (int i = 1; i + 1 < argc; ++i) {
            current = argv[i];
            sources.push_back(ReadSource(current));
            if (std::ranges::count(sources, sources.back().table.name,
                                   [](const Source& source) { return source.table.name; }) > 1) {
                throw std::runtime_error("a second source of the table " + std::string(sources.back().table.name));
            }
        }
        for (const auto& source : sources) {
            current = source.path;
            CheckSource(source, sources);
        }
        current.clear();
        std::filesystem::remove(temporary);
        for (const auto& source : sources) {
            WriteTable(source.table.name, source.text, CheckHeader(source.table, source.text), temporary);
        }
        WriteDigests(sources, temporary);
        std::filesystem::rename(temporary, target);
    } catch (const std::exception& error) {
        std::filesystem::remove(temporary);
        std::cerr << (current.empty() ? target : current).string() << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
