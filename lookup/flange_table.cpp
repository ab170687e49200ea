#include "lookup/flange_table.h"

#include <algorithm>
#include <stdexcept>

#include "data/ascii_case.h"
#include "data/db_error.h"
#include "data/format_weight.h"
#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "data/recordset.h"
#include "lookup/column_names.h"
#include "lookup/fraction_number.h"
#include "lookup/page_description.h"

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

FlangeTable::FlangeTable(const std::vector<std::vector<db::Value>>& rows) : rowCount_(rows.size()) {
    const auto columns = ColumnNames();
    cells_.reserve(rows.size() * columns.size());
    const db::Value missing;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            cells_.push_back(MakeCell(columns[c].column, c < row.size() ? row[c] : missing));
        }
    }
}

FlangeTable FlangeTable::Read(const db::Connection& connection) {
    return Read(connection, db::hg20615::TheQueries().allRows);
}

FlangeTable FlangeTable::Read(const db::Connection& connection, const db::Query& query,
                              std::span<const std::string> parameters) {
    db::Recordset cursor;
    cursor.open(query, connection, parameters);
    const auto columns = ColumnNames();
    std::vector<bool> present(columns.size(), true);
    std::vector<std::vector<db::Value>> rows;
    for (; !cursor.isEof(); cursor.moveNext()) {
        std::vector<db::Value>& row = rows.emplace_back(columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!present[c]) {
                continue;
            }
            try {
                row[c] = cursor.value(columns[c].column);
            } catch (const db::Error& error) {
                if (error.number() != db::kErrColumnNotFound) {
                    throw;
                }
                present[c] = false;
            }
        }
    }
    return FlangeTable(rows);
}

std::size_t FlangeTable::columnCount() { return ColumnNames().size(); }

std::size_t FlangeTable::columnIndex(std::string_view column) {
    const auto columns = ColumnNames();
    const auto found = std::ranges::find_if(
        columns, [column](const ColumnName& name) { return db::EqualsIgnoringCase(name.column, column); });
    if (found == columns.end()) {
        throw std::out_of_range("the table has no column " + std::string(column));
    }
    return static_cast<std::size_t>(found - columns.begin());
}

}  // namespace lookup
