#include "lookup/row_keys.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "lookup/column_names.h"
#include "lookup/designation_reading.h"
#include "lookup/row_types.h"

namespace lookup {

namespace {

// The box shows the first few; the rest stand behind its details button.
constexpr std::size_t kListedKeys = 200;

std::array<std::string_view, 3> KeyColumns(bool imperial) {
    return imperial
               ? std::array<std::string_view, 3>{db::hg20615::kFLClass, db::hg20615::kFLNPS, db::hg20615::kFLFACING}
               : std::array<std::string_view, 3>{db::hg20615::kFLPN, db::hg20615::kFLDN, db::hg20615::kFLFACING};
}

// "Class 150, NPS 3, RF"; a row of another type than HG20615's with its type first: "SO, Class 150, NPS 3, RF".
std::string KeysText(const FlangeTable& table, std::size_t row, bool imperial) {
    std::string text = table.type(row) == 0 ? std::string() : TypeCode(table.type(row));
    for (std::string_view column : KeyColumns(imperial)) {
        const std::string& key = table.cell(row, column).text;
        const std::string name = column == db::hg20615::kFLFACING ? key : KeyName(column, key);
        text += (text.empty() ? "" : ", ") + (name.empty() ? std::string("—") : name);
    }
    return text;
}

// The groups of rows of the same type and keys, each in table order, the groups in the order of their first rows.
std::vector<std::vector<std::size_t>> RowsOfTheSameKeys(const FlangeTable& table, bool imperial) {
    const auto columns = KeyColumns(imperial);
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        if (std::ranges::none_of(columns, [&](std::string_view column) {
                return table.cell(row, column).kind == TableCell::Kind::Empty;
            })) {
            rows.push_back(row);
        }
    }
    std::array<std::size_t, 3> indices{};
    std::ranges::transform(columns, indices.begin(), FlangeTable::columnIndex);
    const auto before = [&](std::size_t a, std::size_t b) {
        return table.type(a) != table.type(b) ? table.type(a) < table.type(b) : RowSortsBefore(table, a, b, indices);
    };
    std::ranges::stable_sort(rows, before);
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i + 1;
        while (end < rows.size() && !before(rows[i], rows[end])) {
            ++end;
        }
        if (end - i > 1) {
            groups.emplace_back(rows.begin() + static_cast<std::ptrdiff_t>(i),
                                rows.begin() + static_cast<std::ptrdiff_t>(end));
        }
        i = end;
    }
    std::ranges::sort(groups, {}, [](const std::vector<std::size_t>& group) { return group.front(); });
    return groups;
}

// The first value in which two rows differ, as "D 165" and "D 999".
std::optional<std::pair<std::string, std::string>> FirstDifference(const FlangeTable& a, std::size_t rowA,
                                                                   const FlangeTable& b, std::size_t rowB) {
    const auto columns = FlangeTable::columns();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const TableCell& left = a.cell(rowA, column);
        const TableCell& right = b.cell(rowB, column);
        if (left.kind != right.kind || left.text != right.text) {
            const std::string name(ShortName(columns[column].names));
            return std::pair{name + " " + left.text, name + " " + right.text};
        }
    }
    return std::nullopt;
}

}  // namespace

std::string DuplicateKeysWarning(const FlangeTable& table) {
    std::vector<std::string> lines;
    for (const bool imperial : {false, true}) {
        for (const std::vector<std::size_t>& group : RowsOfTheSameKeys(table, imperial)) {
            std::string line = KeysText(table, group.front(), imperial) + ": rows";
            for (std::size_t row : group) {
                line += (row == group.front() ? " " : ", ") + std::to_string(row + 1);
            }
            lines.push_back(std::move(line));
        }
    }
    if (lines.empty()) {
        return {};
    }
    std::string warning =
        "数据表中有键相同的行 Rows of the table share their keys; a page shows only the first row of such keys, and "
        "the table's other rows of them cannot be shown on a page:";
    for (std::size_t i = 0; i < lines.size() && i < kListedKeys; ++i) {
        warning += "\n" + lines[i];
    }
    if (lines.size() > kListedKeys) {
        warning += "\n… " + std::to_string(lines.size() - kListedKeys) + " more";
    }
    return warning;
}

std::optional<std::string> WhyLookupMissesRow(const db::Connection& connection, const FlangeTable& table,
                                              std::size_t row, bool imperial) {
    const auto columns = KeyColumns(imperial);
    const db::hg20615::Queries& queries = kRowTypes[table.type(row)].front().queries();
    // The keys as the page's look-up binds them, without the spaces around them.
    std::array<std::string, 3> keys;
    std::ranges::transform(columns, keys.begin(), [&](std::string_view column) {
        return std::string(db::TrimSpaces(table.cell(row, column).text));
    });
    const FlangeTable found = FlangeTable::Read(
        connection, imperial ? queries.rowsByClassAndNps : queries.rowsByPnAndDn, keys, table.type(row));
    const std::string named = KeysText(table, row, imperial);
    if (found.rowCount() == 0) {
        return "页面查不到这一行 The page's look-up finds no row of this row's keys as they stand (" + named +
               "), so the page cannot show it; the page is left as it was.";
    }
    const auto difference = FirstDifference(found, 0, table, row);
    if (!difference) {
        return std::nullopt;
    }
    const std::string rows = found.rowCount() == 1 ? "another row" : std::to_string(found.rowCount()) + " rows";
    return "页面会显示另一行 The page's look-up of this row's keys (" + named + ") finds " + rows + " and would show " +
           difference->first + " where this row has " + difference->second + "; the page is left as it was.";
}

}  // namespace lookup
