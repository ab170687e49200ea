// hgflange-dump-table [--check] FILE
//
// Reads the table HG20615 of any "wqmat.mdb" the program can read, SQLite or Access, exactly as the program
// reads it, and writes it to standard output as CSV in the form of assets/HG20615.csv: the known columns in
// their usual order, then any others, numbers in their shortest form, nulls as empty cells. Diff it against
// the source to see what a delivered file holds.
//
// With --check it runs the whole-table check instead and prints each failure with its row and column.
// Exit status: 0 done (and the check passed), 1 the check failed, 2 the file cannot be read or dumped.

#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/access_import.h"
#include "data/ascii_case.h"
#include "data/connection.h"
#include "data/db_error.h"
#include "data/hg20615_table.h"
#include "data/short_message.h"
#include "data/sql_identifier.h"
#include "data/statement.h"
#include "data/value.h"
#include "tools/table_check/table_check.h"
#include "tools/table_check/table_text.h"

namespace {

// The table the tool dumps.
constexpr const db::TableDescription& kDumped = db::hg20615::kTable;

std::vector<std::string> ColumnNames(sqlite3* db) {
    db::Statement info(db, "PRAGMA table_info(" + db::QuotedIdentifier(kDumped.name) + ")",
                       "cannot read the columns of the table: ");
    std::vector<std::string> names;
    while (info.step()) {
        names.push_back(info.text(1));
    }
    return names;
}

// The table's columns in the order of the source: the known ones first, then the rest as the file has them.
std::vector<std::size_t> SourceOrder(const std::vector<std::string>& names) {
    std::vector<std::size_t> order;
    std::vector<bool> taken(names.size(), false);
    for (const auto& spec : kDumped.columns) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!taken[i] && db::EqualsIgnoringCase(names[i], spec.name)) {
                order.push_back(i);
                taken[i] = true;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!taken[i]) {
            order.push_back(i);
        }
    }
    return order;
}

db::TableText ReadTable(const db::Connection& connection) {
    sqlite3* db = connection.handle();
    const auto names = ColumnNames(db);
    const auto order = SourceOrder(names);
    db::TableText table;
    for (const auto i : order) {
        table.columns.push_back(names[i]);
    }
    db::Statement select(db, "SELECT * FROM " + db::QuotedIdentifier(kDumped.name) + " ORDER BY rowid",
                         "cannot read the table: ");
    while (select.step()) {
        std::vector<std::string> cells;
        for (const auto i : order) {
            const db::Value value = select.value(static_cast<int>(i));
            const std::string text = value.isNull() ? "" : value.toText();
            if (text.find_first_of(",\"\r\n") != std::string::npos) {
                throw std::runtime_error("row " + std::to_string(table.rows.size() + 1) + ", column " + names[i] +
                                         ": " + db::QuotedText(text) +
                                         " holds a comma, quote or line break, which the CSV form cannot carry");
            }
            cells.push_back(text);
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

// The Access reader beside this tool, where the build and the package put both. The tool's folder is the one
// of the path it was started by (`started`, its symbolic links resolved); started by a bare name, which the
// shell found on the PATH, it is the folder the tool is installed into.
std::filesystem::path AccessReaderBesideTool(const std::filesystem::path& started) {
    if (!started.has_parent_path()) {
        return db::AccessReaderIn(HGFLANGE_INSTALLED_PROGRAM_DIR);
    }
    std::error_code error;
    const auto tool = std::filesystem::canonical(started, error);
    return db::AccessReaderIn((error ? started : tool).parent_path());
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::cerr << "usage: hgflange-dump-table [--check] FILE\n";
        return 2;
    }
    const std::string file = argv[argc - 1];
    db::TableText table;
    try {
        db::Connection connection(AccessReaderBesideTool(argv[0]));
        connection.open(file, {{kDumped}, {}});
        if (connection.changedSinceBuilt()) {
            std::cerr << file << ": warning: " << db::ChangedSinceBuiltWarning(file, connection.changedTable()) << "\n";
        }
        table = ReadTable(connection);
    } catch (const db::Error& error) {
        std::cerr << file << ": error " << error.number() << ": " << error.description() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << file << ": " << error.what() << "\n";
        return 2;
    }
    if (!check) {
        db::WriteTableCsv(std::cout, table);
        return std::cout.flush() ? 0 : 2;
    }
    const auto failures = db::CheckTable(table);
    for (const auto& failure : failures) {
        std::cout << file << ": row " << failure.row << ", column " << failure.column << ": " << failure.message
                  << "\n";
    }
    std::cout << file << ": " << table.rows.size() << " rows, " << failures.size()
              << " failures of the whole-table check\n";
    return failures.empty() ? 0 : 1;
}
