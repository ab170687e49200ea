// hgflange-dump-table [--check] [--table NAME] FILE
//
// Reads the table HG20615, or another table of the shipped database (the joint's "RJGroove", "StudLength"..., the
// other flange types' "HG20615SO"... and their marks "HG20615Marks"), of
// any "wqmat.mdb" the program can read, SQLite or Access, exactly as the program reads it, and writes it to
// standard output as CSV in the form of its source in assets/: the known columns in their usual order, then any
// others, numbers in their shortest form, nulls as empty cells. Diff it against the source to see what a
// delivered file holds.
//
// With --check it runs the table's check instead (the whole-table check of HG20615 or of another flange type's
// table; for the marks, the check against the tables they mark, read from the same file) and prints each failure
// with its row and column.
// Exit status: 0 done (and the check passed), 1 the check failed, 2 the file cannot be read or dumped.

#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/access_import.h"
#include "data/ascii_case.h"
#include "data/connection.h"
#include "data/db_error.h"
#include "data/hg20615_marks_table.h"
#include "data/hg20615_table.h"
#include "data/shipped_tables.h"
#include "data/short_message.h"
#include "data/sql_identifier.h"
#include "data/statement.h"
#include "data/value.h"
#include "tools/table_check/marks_check.h"
#include "tools/table_check/table_check.h"
#include "tools/table_check/table_text.h"

namespace {

// The described table of that name, required of the file whether the program takes it as optional or not.
std::optional<db::TableDescription> Described(std::string_view name) {
    for (const db::TableDescription& table : db::ShippedTables()) {
        if (table.name == name) {
            db::TableDescription required = table;
            required.optional = false;
            return required;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ColumnNames(sqlite3* db, const db::TableDescription& dumped) {
    db::Statement info(db, "PRAGMA table_info(" + db::QuotedIdentifier(dumped.name) + ")",
                       "cannot read the columns of the table: ");
    std::vector<std::string> names;
    while (info.step()) {
        names.push_back(info.text(1));
    }
    return names;
}

// The table's columns in the order of the source: the known ones first, then the rest as the file has them.
std::vector<std::size_t> SourceOrder(const std::vector<std::string>& names, const db::TableDescription& dumped) {
    std::vector<std::size_t> order;
    std::vector<bool> taken(names.size(), false);
    for (const auto& spec : dumped.columns) {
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

db::TableText ReadTable(const db::Connection& connection, const db::TableDescription& dumped) {
    sqlite3* db = connection.handle();
    const auto names = ColumnNames(db, dumped);
    const auto order = SourceOrder(names, dumped);
    db::TableText table;
    for (const auto i : order) {
        table.columns.push_back(names[i]);
    }
    db::Statement select(db, "SELECT * FROM " + db::QuotedIdentifier(dumped.name) + " ORDER BY rowid",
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

// The marks checked against the tables they mark, those of them the file holds.
std::vector<db::CheckFailure> CheckMarksIn(const db::Connection& connection, const db::TableText& marks) {
    std::map<std::string, db::TableText> marked;
    for (const db::TableDescription& shipped : db::ShippedTables()) {
        if (db::HasWholeTableCheck(shipped.name) && connection.hasTable(shipped.name)) {
            marked.emplace(shipped.name, ReadTable(connection, shipped));
        }
    }
    return db::CheckMarks(marks, marked);
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string_view name = db::hg20615::kName;
    bool understood = argc >= 2;
    for (int i = 1; understood && i < argc - 1; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (std::strcmp(argv[i], "--table") == 0 && i + 1 < argc - 1) {
            name = argv[++i];
        } else {
            understood = false;
        }
    }
    if (!understood) {
        std::cerr << "usage: hgflange-dump-table [--check] [--table NAME] FILE\n";
        return 2;
    }
    const std::optional<db::TableDescription> dumped = Described(name);
    if (!dumped) {
        std::cerr << "hgflange-dump-table: the program describes no table " << db::QuotedText(name) << "\n";
        return 2;
    }
    const bool marks = dumped->name == db::hg20615marks::kName;
    if (check && !marks && !db::HasWholeTableCheck(dumped->name)) {
        std::cerr << "hgflange-dump-table: there is no check of the table " << db::QuotedText(dumped->name) << "\n";
        return 2;
    }
    const std::string file = argv[argc - 1];
    db::TableText table;
    std::vector<db::CheckFailure> failures;
    try {
        db::Connection connection(AccessReaderBesideTool(argv[0]));
        db::DatabaseDescription read{{*dumped}, {}};
        if (check && marks) {
            for (const db::TableDescription& shipped : db::ShippedTables()) {
                if (db::HasWholeTableCheck(shipped.name)) {
                    read.tables.push_back(shipped);
                }
            }
        }
        connection.open(file, read);
        if (connection.changedSinceBuilt()) {
            std::cerr << file << ": warning: " << db::ChangedSinceBuiltWarning(file, connection.changedTable()) << "\n";
        }
        table = ReadTable(connection, *dumped);
        if (check) {
            failures = marks ? CheckMarksIn(connection, table) : db::CheckTable(table, dumped->name);
        }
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
    for (const auto& failure : failures) {
        std::cout << file << ": row " << failure.row << ", column " << failure.column << ": " << failure.message
                  << "\n";
    }
    std::cout << file << ": " << table.rows.size() << " rows, " << failures.size()
              << " failures of the whole-table check\n";
    return failures.empty() ? 0 : 1;
}
