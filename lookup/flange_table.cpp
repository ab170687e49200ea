#include "lookup/flange_table.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

#include "data/ascii_case.h"
#include "data/connection.h"
#include "data/db_error.h"
#include "data/flange_type_queries.h"
#include "data/format_weight.h"
#include "data/hg20615_marks_table.h"
#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "data/recordset.h"
#include "lookup/column_names.h"
#include "lookup/fraction_number.h"
#include "lookup/page_description.h"
#include "lookup/row_types.h"

namespace lookup {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// The weights the pages show through FormatWeight.
bool IsFormattedWeight(std::string_view column) {
    return std::ranges::any_of(kWindowPages, [column](const PageDescription& page) {
        return std::ranges::any_of(page.readouts, [column](const ReadoutColumn& readout) {
            return readout.shown == Shown::Weight && db::EqualsIgnoringCase(readout.column, column);
        });
    });
}

// A stud thread is written as an inch fraction ("5/8", "1-1/4") or as a metric thread ("M16", in mm).
std::optional<double> ThreadDiameterInches(const std::string& text) {
    if (text.size() > 1 && (text.front() == 'M' || text.front() == 'm')) {
        if (const auto millimetres = db::ParseNumber(std::string_view(text).substr(1))) {
            return *millimetres / kMillimetresPerInch;
        }
    }
    return ParseFractionNumber(text);
}

TableCell MakeCell(std::string_view column, const db::Value& value) {
    TableCell cell;
    if (value.isNull()) {
        return cell;
    }
    cell.text = value.toText();
    if (cell.text.empty()) {
        return cell;
    }
    std::optional<double> number;
    if (value.kind() != db::Value::Kind::Text) {
        number = value.toNumber();
    } else if (db::EqualsIgnoringCase(column, db::hg20615::kFLth)) {
        number = ThreadDiameterInches(cell.text);
    } else {
        number = ParseFractionNumber(cell.text);
    }
    if (number && IsFormattedWeight(column)) {
        cell.text = db::FormatWeight(*number);
    }
    cell.kind = number ? TableCell::Kind::Number : TableCell::Kind::Text;
    cell.number = number.value_or(0);
    return cell;
}

}  // namespace

bool SortsBefore(const TableCell& a, const TableCell& b) {
    if (a.kind != b.kind) {
        return a.kind < b.kind;
    }
    switch (a.kind) {
        case TableCell::Kind::Number:
            return a.number < b.number;
        case TableCell::Kind::Text:
            return std::ranges::lexicographical_compare(a.text, b.text, std::less<>(), db::LowerAsciiLetter,
                                                        db::LowerAsciiLetter);
        case TableCell::Kind::Empty:
            break;
    }
    return false;
}

bool SameKey(const TableCell& a, const TableCell& b) {
    return a.kind == b.kind &&
           (a.kind == TableCell::Kind::Number ? a.number == b.number : db::EqualsIgnoringCase(a.text, b.text));
}

bool RowSortsBefore(const FlangeTable& table, std::size_t a, std::size_t b, std::span<const std::size_t> columns) {
    for (std::size_t column : columns) {
        if (SortsBefore(table.cell(a, column), table.cell(b, column))) {
            return true;
        }
        if (SortsBefore(table.cell(b, column), table.cell(a, column))) {
            return false;
        }
    }
    return false;
}

FlangeTable::FlangeTable(const std::vector<std::vector<db::Value>>& rows, std::size_t type)
    : types_(rows.size(), type) {
    const auto all = columns();
    cells_.reserve(rows.size() * all.size());
    const db::Value missing;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < all.size(); ++c) {
            cells_.push_back(MakeCell(all[c].column, c < row.size() ? row[c] : missing));
        }
    }
    groupByKeys();
}

FlangeTable FlangeTable::Read(const db::Connection& connection) {
    FlangeTable table({});
    for (std::size_t type = 0; type < kRowTypes.size(); ++type) {
        const PageDescription& page = kRowTypes[type].front();
        // HG20615 is read whatever the file holds, so that a file without it says so; a type's table that cannot
        // be read leaves the others' rows.
        if (type == 0) {
            table.append(Read(connection, page.queries().allRows, {}, type));
        } else if (connection.hasTable(page.table)) {
            try {
                table.append(Read(connection, page.queries().allRows, {}, type));
            } catch (const db::Error& error) {
                table.unread_.push_back(std::string(page.table) + ": " + error.description());
            }
        }
    }
    table.readMarks(connection);
    table.groupByKeys();
    return table;
}

FlangeTable FlangeTable::Read(const db::Connection& connection, const db::Query& query,
                              std::span<const std::string> parameters, std::size_t type) {
    db::Recordset cursor;
    cursor.open(query, connection, parameters);
    const auto all = columns();
    std::vector<bool> present(all.size(), true);
    std::vector<std::vector<db::Value>> rows;
    for (; !cursor.isEof(); cursor.moveNext()) {
        std::vector<db::Value>& row = rows.emplace_back(all.size());
        for (std::size_t c = 0; c < all.size(); ++c) {
            if (!present[c]) {
                continue;
            }
            try {
                row[c] = cursor.value(all[c].column);
            } catch (const db::Error& error) {
                if (error.number() != db::kErrColumnNotFound) {
                    throw;
                }
                present[c] = false;
            }
        }
    }
    return FlangeTable(rows, type);
}

std::span<const lookup::ColumnName> FlangeTable::columns() {
    static const std::vector<lookup::ColumnName> all = [] {
        std::vector<lookup::ColumnName> names(lookup::ColumnNames().begin(), lookup::ColumnNames().end());
        names.insert(names.end(), lookup::TypeColumnNames().begin(), lookup::TypeColumnNames().end());
        return names;
    }();
    return all;
}

std::size_t FlangeTable::columnCount() { return columns().size(); }

std::size_t FlangeTable::columnIndex(std::string_view column) {
    const auto all = columns();
    const auto found = std::ranges::find_if(
        all, [column](const lookup::ColumnName& name) { return db::EqualsIgnoringCase(name.column, column); });
    if (found == all.end()) {
        throw std::out_of_range("the tables have no column " + std::string(column));
    }
    return static_cast<std::size_t>(found - all.begin());
}

const CellMark* FlangeTable::markOf(std::size_t row, std::size_t column) const {
    const std::int32_t mark = cell(row, column).mark;
    return mark < 0 ? nullptr : &marks_[static_cast<std::size_t>(mark)];
}

void FlangeTable::append(FlangeTable&& rows) {
    cells_.insert(cells_.end(), std::make_move_iterator(rows.cells_.begin()),
                  std::make_move_iterator(rows.cells_.end()));
    types_.insert(types_.end(), rows.types_.begin(), rows.types_.end());
}

void FlangeTable::readMarks(const db::Connection& connection) {
    using namespace db::hg20615marks;
    if (!connection.hasTable(kName)) {
        return;
    }
    // The rows by their table, class and DN, as the marks name them.
    const auto key = [](std::string_view table, std::string_view flangeClass, std::string_view dn) {
        return db::LowerAscii(std::string(table) + '\n' + std::string(db::TrimSpaces(flangeClass)) + '\n' +
                              std::string(db::TrimSpaces(dn)));
    };
    const std::size_t classColumn = columnIndex(db::hg20615::kFLClass);
    const std::size_t dnColumn = columnIndex(db::hg20615::kFLDN);
    std::unordered_multimap<std::string, std::size_t> rows;
    for (std::size_t row = 0; row < rowCount(); ++row) {
        rows.emplace(key(kRowTypes[type(row)].front().table, cell(row, classColumn).text, cell(row, dnColumn).text),
                     row);
    }
    try {
        db::Recordset marks;
        for (marks.open(db::flange_types::AllMarks(), connection); !marks.isEof(); marks.moveNext()) {
            const auto column = std::ranges::find_if(columns(), [&](const lookup::ColumnName& name) {
                return db::EqualsIgnoringCase(name.column, marks.value(kMarkColumn).toText());
            });
            if (column == columns().end()) {
                continue;
            }
            const auto [first, last] = rows.equal_range(key(marks.value(kMarkTable).toText(),
                                                            marks.value(db::hg20615::kFLClass).toText(),
                                                            marks.value(db::hg20615::kFLDN).toText()));
            for (auto marked = first; marked != last; ++marked) {
                mark(marked->second, static_cast<std::size_t>(column - columns().begin()),
                     CellMark{marks.value(kMarkKind).toText(), marks.value(kMarkReason).toText()});
            }
        }
    } catch (const db::Error&) {
        // Marks that cannot be read mark nothing, as on the pages.
        marks_.clear();
        for (TableCell& cell : cells_) {
            cell.mark = -1;
        }
    }
}

void FlangeTable::mark(std::size_t row, std::size_t column, CellMark mark) {
    cells_[row * stride_ + column].mark = static_cast<std::int32_t>(marks_.size());
    marks_.push_back(std::move(mark));
}

void FlangeTable::groupByKeys() {
    std::array<std::size_t, db::hg20615::kKeyColumns.size()> keyColumns{};
    std::ranges::transform(db::hg20615::kKeyColumns, keyColumns.begin(), columnIndex);
    std::unordered_map<std::string, std::size_t> firstRows;
    groups_.resize(rowCount());
    for (std::size_t row = 0; row < rowCount(); ++row) {
        std::string keys;
        for (std::size_t column : keyColumns) {
            keys.append(db::TrimSpaces(cell(row, column).text)).push_back('\n');
        }
        groups_[row] = firstRows.try_emplace(db::LowerAscii(keys), row).first->second;
    }
}

}  // namespace lookup
