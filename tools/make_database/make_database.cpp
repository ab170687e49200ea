// make_database SOURCE.csv TARGET
//
// Builds the database the program reads ("wqmat.mdb", a SQLite file) from the diffable source of the
// dimension table. Fails, naming the row and column, on a malformed row (an unknown or repeated column, a
// number that does not parse) and on any failure of the whole-table check, repeated keys among them. The
// target is written to a temporary file first and renamed, so a failed build leaves no half-written database.

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "data/number_text.h"
#include "data/table_contract.h"
#include "tools/table_check/table_check.h"
#include "tools/table_check/table_text.h"

namespace {

std::optional<db::ColumnSpec> FindColumn(const std::string& name) {
    for (const auto& column : db::kColumns) {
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
            throw std::runtime_error("unknown column \"" + name + "\" in the header");
        }
        if (!seen.insert(name).second) {
            throw std::runtime_error("column \"" + name + "\" appears twice in the header");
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
                throw std::runtime_error(Where(r, table.columns[c]) + "\"" + cell + "\" is not a number");
            }
            if (specs[c].type == db::ColumnType::Integer && *number != static_cast<double>(static_cast<long long>(*number))) {
                throw std::runtime_error(Where(r, table.columns[c]) + "\"" + cell + "\" is not a whole number");
            }
        }
    }
}

void Check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
    }
}

void WriteDatabase(const db::TableText& table, const std::vector<db::ColumnSpec>& specs,
                   const std::filesystem::path& target) {
    sqlite3* db = nullptr;
    if (sqlite3_open(target.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + target.string());
    }
    try {
        std::string definition;
        std::string placeholders;
        for (const auto& spec : specs) {
            const char* type = spec.type == db::ColumnType::Text      ? "TEXT"
                               : spec.type == db::ColumnType::Integer ? "INTEGER"
                                                                      : "REAL";
            definition += (definition.empty() ? "" : ", ") + std::string(spec.name) + " " + type;
            placeholders += placeholders.empty() ? "?" : ", ?";
        }
        Check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
        Check(db, sqlite3_exec(db, ("CREATE TABLE HG20615 (" + definition + ")").c_str(), nullptr, nullptr, nullptr));
        sqlite3_stmt* insert = nullptr;
        Check(db, sqlite3_prepare_v2(db, ("INSERT INTO HG20615 VALUES (" + placeholders + ")").c_str(), -1, &insert,
                                     nullptr));
        for (const auto& row : table.rows) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                const int parameter = static_cast<int>(c + 1);
                if (row[c].empty()) {
                    sqlite3_bind_null(insert, parameter);
                } else if (specs[c].type == db::ColumnType::Text) {
                    sqlite3_bind_text(insert, parameter, row[c].c_str(), -1, SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_double(insert, parameter, *db::ParseNumber(row[c]));
                }
            }
            const int rc = sqlite3_step(insert);
            sqlite3_reset(insert);
            if (rc != SQLITE_DONE) {
                sqlite3_finalize(insert);
                Check(db, rc);
            }
        }
        sqlite3_finalize(insert);
        Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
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
        WriteDatabase(table, specs, temporary);
        std::filesystem::rename(temporary, target);
    } catch (const std::exception& error) {
        std::filesystem::remove(temporary);
        std::cerr << source.string() << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
