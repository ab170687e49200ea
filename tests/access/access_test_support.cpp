#include "tests/access/access_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "data/access_import.h"
#include "data/ascii_case.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "data/sql_identifier.h"
#include "tests/support/fixture_database.h"

namespace testing_support {

namespace {

const db::ColumnSpec& Spec(const std::string& column) {
    for (const auto& spec : db::hg20615::kColumns) {
        if (db::EqualsIgnoringCase(spec.name, column)) {
            return spec;
        }
    }
    throw std::invalid_argument("no column " + column + " in HG20615");
}

bool IsWeight(const std::string& column) {
    for (const char* weight : {"LZRWT", "NUTWT", "FLWNWT", "BLWT"}) {
        if (db::EqualsIgnoringCase(column, weight)) {
            return true;
        }
    }
    return false;
}

std::string SqlLiteral(const std::string& cell, db::ColumnType type) {
    if (cell.empty()) {
        return "NULL";
    }
    if (type != db::ColumnType::Text) {
        return cell;
    }
    std::string quoted = "'";
    for (const char c : cell) {
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

void GenuineFileTest::SetUp() {
    folder = HGFLANGE_TEST_MDB_DIR;
    for (const char* name : {"testodbc.mdb", "Monitor.mdb", "fruit.mdb"}) {
        if (std::filesystem::exists(folder / name)) {
            continue;
        }
        if (InCi()) {
            FAIL() << "the genuine Access file " << (folder / name) << " is missing: run tools/fetch_test_mdb.sh "
                   << folder;
        }
        GTEST_SKIP() << "no genuine Access files in " << folder << "; tools/fetch_test_mdb.sh " << folder
                     << " fetches them";
    }
}

bool InCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string CommandOutput(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return "";
    }
    std::string output;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        output.append(chunk, got);
    }
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    return output;
}

std::vector<std::vector<ExportedField>> ParseExport(const std::string& csv) {
    std::vector<std::vector<ExportedField>> rows;
    std::vector<ExportedField> row;
    ExportedField field;
    bool inQuotes = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                field.text += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                field.text += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            field.quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field = {};
        } else if (c == '\n') {
            row.push_back(std::move(field));
            field = {};
            rows.push_back(std::move(row));
            row.clear();
        } else {
            field.text += c;
        }
    }
    return rows;
}

void WriteSqliteForm(const std::filesystem::path& file, const db::TableText& table) {
    std::string definition;
    for (const auto& column : table.columns) {
        const auto type = Spec(column).type;
        definition += (definition.empty() ? "" : ", ") + db::QuotedIdentifier(column) +
                      (type == db::ColumnType::Text      ? " TEXT"
                       : type == db::ColumnType::Integer ? " INTEGER"
                                                         : " REAL");
    }
    const std::string name = db::QuotedIdentifier(db::hg20615::kName);
    std::string script = "CREATE TABLE " + name + " (" + definition + ");";
    for (const auto& row : table.rows) {
        std::string values;
        for (std::size_t c = 0; c < row.size(); ++c) {
            values += (c == 0 ? "" : ", ") + SqlLiteral(row[c], Spec(table.columns[c]).type);
        }
        script += "INSERT INTO " + name + " VALUES (" + values + ");";
    }
    WriteDatabase(file, script);
}

jet4::Table AccessForm(const db::TableText& table) {
    jet4::Table access{"HG20615", {}, {}};
    for (const auto& column : table.columns) {
        const auto type = Spec(column).type;
        access.columns.push_back({column, type == db::ColumnType::Text      ? jet4::Type::Text
                                          : type == db::ColumnType::Integer ? jet4::Type::Long
                                          : IsWeight(column)                ? jet4::Type::Double
                                                                            : jet4::Type::Single});
    }
    for (const auto& row : table.rows) {
        std::vector<jet4::Cell> cells;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const auto type = access.columns[c].type;
            if (row[c].empty()) {
                cells.emplace_back(std::monostate{});
            } else if (type == jet4::Type::Text) {
                cells.emplace_back(row[c]);
            } else if (type == jet4::Type::Long) {
                cells.emplace_back(static_cast<std::int64_t>(*db::ParseNumber(row[c])));
            } else {
                cells.emplace_back(*db::ParseNumber(row[c]));
            }
        }
        access.rows.push_back(std::move(cells));
    }
    return access;
}

db::TableText ShippedTable() {
    std::ifstream in(HGFLANGE_TABLE_SOURCE);
    return db::ReadTableCsv(in);
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::filesystem::path AccessReader() { return HGFLANGE_ACCESS_READER; }

void LinkAccessReaderInto(const std::filesystem::path& programFolder) {
    std::filesystem::create_symlink(AccessReader(), db::AccessReaderIn(programFolder));
}

}  // namespace testing_support
