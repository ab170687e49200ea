#include "tools/table_check/marks_check.h"

#include <set>
#include <tuple>

#include "data/hg20615_marks_table.h"
#include "data/hg20615_table.h"

namespace db {

namespace {

// The cell of `column` in the row of that Class and DN; nullptr when the table has no such row or column.
const std::string* MarkedCell(const TableText& table, const std::string& rating, const std::string& dn,
                              const std::string& column) {
    const std::size_t ratingAt = table.columnIndex(std::string(hg20615::kFLClass));
    const std::size_t dnAt = table.columnIndex(std::string(hg20615::kFLDN));
    const std::size_t columnAt = table.columnIndex(column);
    if (ratingAt == table.columns.size() || dnAt == table.columns.size() || columnAt == table.columns.size()) {
        return nullptr;
    }
    for (const auto& row : table.rows) {
        if (row[ratingAt] == rating && row[dnAt] == dn) {
            return &row[columnAt];
        }
    }
    return nullptr;
}

}  // namespace

std::vector<CheckFailure> CheckMarks(const TableText& marks, const std::map<std::string, TableText>& tables) {
    std::vector<CheckFailure> failures;
    const auto cell = [&marks](const std::vector<std::string>& row, std::string_view column) -> const std::string& {
        return row[marks.columnIndex(std::string(column))];
    };
    for (const auto& spec : hg20615marks::kColumns) {
        if (marks.columnIndex(std::string(spec.name)) == marks.columns.size()) {
            failures.push_back({0, std::string(spec.name), "the marks have no column " + std::string(spec.name)});
        }
    }
    if (!failures.empty()) {
        return failures;
    }
    std::set<std::tuple<std::string, std::string, std::string, std::string>> seen;
    for (std::size_t r = 1; r <= marks.rows.size(); ++r) {
        const auto& mark = marks.rows[r - 1];
        const std::string& table = cell(mark, hg20615marks::kMarkTable);
        const std::string& rating = cell(mark, hg20615::kFLClass);
        const std::string& dn = cell(mark, hg20615::kFLDN);
        const std::string& column = cell(mark, hg20615marks::kMarkColumn);
        const std::string where = table + " Class " + rating + " DN " + dn + " " + column;
        const auto marked = tables.find(table);
        const std::string* value = marked == tables.end() ? nullptr : MarkedCell(marked->second, rating, dn, column);
        if (value == nullptr) {
            failures.push_back({r, std::string(hg20615marks::kMarkColumn), where + " is no cell of the tables"});
            continue;
        }
        if (cell(mark, hg20615marks::kMarkKind).empty() || cell(mark, hg20615marks::kMarkReason).empty()) {
            failures.push_back({r, std::string(hg20615marks::kMarkKind), where + " has no kind or no reason"});
        }
        if (cell(mark, hg20615marks::kMarkKind) == "unknown" && !value->empty()) {
            failures.push_back(
                {r, std::string(hg20615marks::kMarkKind), where + " is marked unknown but holds " + *value});
        }
        if (!seen.insert({table, rating, dn, column}).second) {
            failures.push_back({r, std::string(hg20615marks::kMarkColumn), where + " is marked twice"});
        }
    }
    return failures;
}

}  // namespace db
