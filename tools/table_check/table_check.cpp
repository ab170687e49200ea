#include "tools/table_check/table_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

#include "data/ascii_case.h"
#include "data/flange_type_columns.h"
#include "data/hg20615_table.h"
#include "data/hg20615lj_table.h"
#include "data/hg20615so_table.h"
#include "data/hg20615sw_table.h"
#include "data/hg20615th_table.h"
#include "data/inch_fraction.h"
#include "data/number_text.h"
#include "data/sql_identifier.h"
#include "tools/table_check/table_cells.h"

namespace db {

namespace {

using Failures = std::vector<CheckFailure>;

constexpr double kMmPerInch = 25.4;

// An inch size as the table writes it: a whole number, a proper fraction, or both joined by a hyphen
// ("2", "5/8", "1-1/8"). Nothing for any other text, "1 1/8" and "0" included.
std::optional<double> InchSize(std::string_view text) {
    const auto size = ParseInchFraction(text);
    if (!size || size->join == ' ') {
        return std::nullopt;
    }
    const bool wholeWritten = !size->hasFraction || size->join != '\0';
    if ((wholeWritten && size->whole == 0) ||
        (size->hasFraction && (size->numerator == 0 || size->numerator >= size->denominator))) {
        return std::nullopt;
    }
    return size->value();
}

std::string Show(double number) { return ShortestNumberText(number); }

std::string RowName(std::size_t row) { return "row " + std::to_string(row); }

// ---- Keys -------------------------------------------------------------------------------------------------------

void KeysPresent(const TableCells& cells, Failures& failures) {
    for (std::size_t row = 1; row <= cells.rows(); ++row) {
        for (const auto key : hg20615::kKeyColumns) {
            if (cells.text(row, key).empty()) {
                failures.push_back({row, std::string(key), "the key is empty"});
            }
        }
    }
}

// One designation system's key: rating, size and facing, which the record query matches ignoring case.
struct KeySystem {
    std::string_view rating;
    std::string_view size;
    std::string_view ratingName;
    std::string_view sizeName;
};

constexpr std::array<KeySystem, 2> kKeySystems = {{
    {db::hg20615::kFLPN, db::hg20615::kFLDN, "PN", "DN"},
    {db::hg20615::kFLClass, db::hg20615::kFLNPS, "Class", "NPS"},
}};

void KeysUnique(const TableCells& cells, Failures& failures) {
    for (const auto& system : kKeySystems) {
        std::map<std::tuple<std::string, std::string, std::string>, std::size_t> firstRow;
        for (std::size_t row = 1; row <= cells.rows(); ++row) {
            const auto key =
                std::make_tuple(LowerAscii(cells.text(row, system.rating)), LowerAscii(cells.text(row, system.size)),
                                LowerAscii(cells.text(row, db::hg20615::kFLFACING)));
            const auto [first, inserted] = firstRow.emplace(key, row);
            if (!inserted) {
                failures.push_back({row, std::string(system.size),
                                    std::string(system.ratingName) + ", " + std::string(system.sizeName) +
                                        " and facing repeat " + RowName(first->second)});
            }
        }
    }
}

// Each designation of one system stands for exactly one of the other: a PN for one Class, a DN for one NPS, and
// back. A designation's partner is the one most of its rows give (the earliest on a tie); the failure names the
// column of each row that gives another.
struct Pairing {
    std::string_view from;
    std::string_view to;
    std::string_view fromName;
    std::string_view toName;
};

constexpr std::array<Pairing, 4> kPairings = {{
    {db::hg20615::kFLPN, db::hg20615::kFLClass, "PN", "Class"},
    {db::hg20615::kFLClass, db::hg20615::kFLPN, "Class", "PN"},
    {db::hg20615::kFLDN, db::hg20615::kFLNPS, "DN", "NPS"},
    {db::hg20615::kFLNPS, db::hg20615::kFLDN, "NPS", "DN"},
}};

// How often, and from which row on, one designation is given one partner.
struct PartnerCount {
    std::size_t rows = 0;
    std::size_t firstRow = 0;
};

void DesignationsPaired(const TableCells& cells, Failures& failures) {
    for (const auto& pairing : kPairings) {
        std::map<std::string, std::map<std::string, PartnerCount>> partners;
        for (std::size_t row = 1; row <= cells.rows(); ++row) {
            const auto& from = cells.text(row, pairing.from);
            const auto& to = cells.text(row, pairing.to);
            if (!from.empty() && !to.empty()) {
                auto& count = partners[LowerAscii(from)][LowerAscii(to)];
                if (count.rows++ == 0) {
                    count.firstRow = row;
                }
            }
        }
        for (std::size_t row = 1; row <= cells.rows(); ++row) {
            const auto& from = cells.text(row, pairing.from);
            const auto& to = cells.text(row, pairing.to);
            if (from.empty() || to.empty()) {
                continue;
            }
            const auto& partner =
                *std::ranges::min_element(partners.at(LowerAscii(from)), [](const auto& a, const auto& b) {
                    return a.second.rows != b.second.rows ? a.second.rows > b.second.rows
                                                          : a.second.firstRow < b.second.firstRow;
                });
            if (partner.first != LowerAscii(to)) {
                failures.push_back({row, std::string(pairing.to),
                                    std::string(pairing.fromName) + " " + from + " goes with " +
                                        std::string(pairing.toName) + " " +
                                        cells.text(partner.second.firstRow, pairing.to) + " in " +
                                        std::to_string(partner.second.rows) + " rows, here with " + to});
            }
        }
    }
}

// ---- Values -----------------------------------------------------------------------------------------------------

// Columns whose values are numbers: the three numeric keys, as the drawing thresholds read ratings as numbers, and
// every numeric value column of the table.
std::vector<std::string_view> NumericColumns(const TableDescription& description) {
    std::vector<std::string_view> columns = {db::hg20615::kFLPN, db::hg20615::kFLDN, db::hg20615::kFLClass};
    for (const auto& spec : description.columns) {
        if (spec.type != ColumnType::Text) {
            columns.push_back(spec.name);
        }
    }
    return columns;
}

bool IsWholeColumn(const TableDescription& description, std::string_view column) {
    return std::ranges::any_of(description.columns, [column](const ColumnSpec& spec) {
        return spec.type == ColumnType::Integer && spec.name == column;
    });
}

void NumbersPositive(const TableDescription& description, const TableCells& cells, Failures& failures) {
    for (const auto column : NumericColumns(description)) {
        for (std::size_t row = 1; row <= cells.rows(); ++row) {
            const auto& text = cells.text(row, column);
            if (text.empty()) {
                continue;
            }
            const auto number = ParseNumber(text);
            if (!number) {
                failures.push_back({row, std::string(column), "'" + text + "' is not a number"});
            } else if (!(*number > 0)) {
                failures.push_back({row, std::string(column), text + " is not positive"});
            } else if (IsWholeColumn(description, column) && std::floor(*number) != *number) {
                failures.push_back({row, std::string(column), text + " is not a whole number"});
            }
        }
    }
}

void InchSizesWritten(const TableCells& cells, Failures& failures) {
    for (const std::string_view column : {db::hg20615::kFLNPS, db::hg20615::kFLth}) {
        for (std::size_t row = 1; row <= cells.rows(); ++row) {
            const auto& text = cells.text(row, column);
            if (!text.empty() && !InchSize(text)) {
                failures.push_back(
                    {row, std::string(column), "'" + text + "' is not an inch size written as 1/2, 2 or 1-1/4"});
            }
        }
    }
}

void BoltHolesInFours(const TableCells& cells, Failures& failures) {
    for (std::size_t row = 1; row <= cells.rows(); ++row) {
        const auto holes = cells.number(row, db::hg20615::kFLn);
        if (holes && std::fmod(*holes, 4) != 0) {
            failures.push_back(
                {row, std::string(db::hg20615::kFLn), Show(*holes) + " bolt holes are not a multiple of 4"});
        }
    }
}

// ---- Dimensions that must nest ----------------------------------------------------------------------------------

// smaller (+ added) < larger, in every row that has the values. The failure names the first column.
struct Nesting {
    std::string_view smaller;
    std::string_view added;  // empty when nothing is added
    std::string_view larger;
};

constexpr std::array<Nesting, 5> kWeldNeckNestings = {{
    {db::hg20615::kFLK, "", db::hg20615::kFLD},
    {db::hg20615::kFLfd, db::hg20615::kFLL, db::hg20615::kFLK},
    {db::hg20615::kPipedo, "", db::hg20615::kFLWNN},
    {db::hg20615::kFLWNN, "", db::hg20615::kFLK},
    {db::hg20615::kFLC, "", db::hg20615::kFLWNH},
}};

// The other types: drilling and raised face as the weld-neck's, the hub within the bolt circle and taller than the
// ring; then each type's own: its bore within the hub, the socket within the hub's length.
constexpr std::array<Nesting, 4> kTypeNestings = {{
    {db::hg20615::kFLK, "", db::hg20615::kFLD},
    {db::hg20615::kFLfd, db::hg20615::kFLL, db::hg20615::kFLK},
    {db::flange_types::kHubN, "", db::hg20615::kFLK},
    {db::hg20615::kFLC, "", db::flange_types::kHubH},
}};

std::vector<Nesting> TypeNestings(std::initializer_list<Nesting> own) {
    std::vector<Nesting> nestings(kTypeNestings.begin(), kTypeNestings.end());
    nestings.insert(nestings.end(), own);
    return nestings;
}

void DimensionsNest(std::span<const Nesting> nestings, const TableCells& cells, Failures& failures) {
    for (const auto& nesting : nestings) {
        for (std::size_t row = 1; row <= cells.rows(); ++row) {
            const auto smaller = cells.number(row, nesting.smaller);
            const auto added = nesting.added.empty() ? std::optional(0.0) : cells.number(row, nesting.added);
            const auto larger = cells.number(row, nesting.larger);
            if (!smaller || !added || !larger || *smaller + *added < *larger) {
                continue;
            }
            std::string left = std::string(nesting.smaller) + " " + Show(*smaller);
            if (!nesting.added.empty()) {
                left += " + " + std::string(nesting.added) + " " + Show(*added);
            }
            failures.push_back({row, std::string(nesting.smaller),
                                left + " is not less than " + std::string(nesting.larger) + " " + Show(*larger)});
        }
    }
}

// The raised face is 2 mm high up to Class 300 and 7 mm above.
void RaisedFaceHeight(const TableCells& cells, Failures& failures) {
    for (std::size_t row = 1; row <= cells.rows(); ++row) {
        const auto rating = cells.number(row, db::hg20615::kFLClass);
        const auto height = cells.number(row, db::hg20615::kFLf1);
        if (!rating || !height) {
            continue;
        }
        const double expected = *rating <= 300 ? 2 : 7;
        if (*height != expected) {
            failures.push_back({row, std::string(db::hg20615::kFLf1),
                                "Class " + cells.text(row, db::hg20615::kFLClass) + " takes a raised face " +
                                    Show(expected) + " high, not " + Show(*height)});
        }
    }
}

// ---- Growth with size -------------------------------------------------------------------------------------------

constexpr std::array<std::string_view, 4> kWeldNeckGrowingColumns = {db::hg20615::kFLD, db::hg20615::kFLK,
                                                                     db::hg20615::kFLWNWT, db::hg20615::kBLWT};
constexpr std::array<std::string_view, 3> kTypeGrowingColumns = {db::hg20615::kFLD, db::hg20615::kFLK,
                                                                 db::flange_types::kFlangeWT};

// A class whose sizes from `firstDn` on start a series of their own: B16.5 gives Class 900 NPS 1/2 to 2-1/2 the
// dimensions of Class 1500, so Class 900 NPS 3 is smaller than its NPS 2-1/2.
struct SeriesStart {
    std::string_view rating;
    double firstDn;
};

constexpr std::array<SeriesStart, 1> kSeriesStarts = {{{"900", 80}}};

int SeriesOf(const std::string& rating, double dn) {
    return static_cast<int>(std::ranges::count_if(kSeriesStarts, [&](const SeriesStart& start) {
        return EqualsIgnoringCase(start.rating, rating) && dn >= start.firstDn;
    }));
}

struct SizedRow {
    double dn;
    std::size_t row;
};

void GrowsWithSize(std::span<const std::string_view> growing, const TableCells& cells, Failures& failures) {
    // Rows of one facing, class and series.
    std::map<std::tuple<std::string, std::string, int>, std::vector<SizedRow>> series;
    for (std::size_t row = 1; row <= cells.rows(); ++row) {
        const auto dn = cells.number(row, db::hg20615::kFLDN);
        if (!dn) {
            continue;
        }
        const auto& rating = cells.text(row, db::hg20615::kFLClass);
        series[{LowerAscii(cells.text(row, db::hg20615::kFLFACING)), LowerAscii(rating), SeriesOf(rating, *dn)}]
            .push_back({*dn, row});
    }
    for (auto& [key, sizes] : series) {
        std::ranges::stable_sort(sizes, {}, &SizedRow::dn);
        for (const auto column : growing) {
            // The nearest smaller size that has a value; a repeated size is left to the key rules.
            std::optional<SizedRow> previous;
            std::optional<double> previousValue;
            for (const auto& size : sizes) {
                const auto value = cells.number(size.row, column);
                if (!value || (previous && size.dn == previous->dn)) {
                    continue;
                }
                if (previous && *value <= *previousValue) {
                    failures.push_back({size.row, std::string(column),
                                        std::string(column) + " " + Show(*value) + " does not exceed " +
                                            Show(*previousValue) + " of DN " +
                                            cells.text(previous->row, db::hg20615::kFLDN) + " in " +
                                            RowName(previous->row)});
                }
                previous = size;
                previousValue = value;
            }
        }
    }
}

// ---- Bolting ----------------------------------------------------------------------------------------------------

// The stud passes through both flanges with their raised faces and carries a nut at each end, a nut being about as
// thick as the stud: LZR > 2 (FLC + FLf1) + 2 d.
void StudLongEnough(const TableCells& cells, Failures& failures) {
    for (std::size_t row = 1; row <= cells.rows(); ++row) {
        const auto length = cells.number(row, db::hg20615::kLZR);
        const auto thickness = cells.number(row, db::hg20615::kFLC);
        const auto face = cells.number(row, db::hg20615::kFLf1);
        const auto diameter = InchSize(cells.text(row, db::hg20615::kFLth));
        if (!length || !thickness || !face || !diameter) {
            continue;
        }
        const double needed = 2 * (*thickness + *face) + 2 * *diameter * kMmPerInch;
        if (!(*length > needed)) {
            failures.push_back({row, std::string(db::hg20615::kLZR),
                                "a stud of " + Show(*length) + " does not reach through two flanges and two nuts (" +
                                    Show(needed) + ")"});
        }
    }
}

// ---- The rules --------------------------------------------------------------------------------------------------

// What the check knows of a dimension table beyond its description: which dimensions nest, which grow with size.
struct DimensionTable {
    const TableDescription& description;
    std::span<const Nesting> nestings;
    std::span<const std::string_view> growing;
};

const DimensionTable* FindDimensionTable(std::string_view name) {
    static const std::vector<Nesting> slipOn = TypeNestings({{db::flange_types::kBore, "", db::flange_types::kHubN}});
    static const std::vector<Nesting> socketWeld =
        TypeNestings({{db::flange_types::kBore, "", db::flange_types::kHubN},
                      {db::flange_types::kSocketDepth, "", db::flange_types::kHubH}});
    static const std::vector<Nesting> threaded =
        TypeNestings({{db::flange_types::kCounterbore, "", db::flange_types::kHubN}});
    static const DimensionTable tables[] = {
        {hg20615::kTable, kWeldNeckNestings, kWeldNeckGrowingColumns},
        {hg20615so::kTable, slipOn, kTypeGrowingColumns},
        {hg20615sw::kTable, socketWeld, kTypeGrowingColumns},
        {hg20615th::kTable, threaded, kTypeGrowingColumns},
        // The lap-joint flange nests as the slip-on does; its empty raised face leaves those checks out.
        {hg20615lj::kTable, slipOn, kTypeGrowingColumns},
    };
    const auto found = std::ranges::find_if(
        tables, [name](const DimensionTable& table) { return EqualsIgnoringCase(table.description.name, name); });
    return found == std::end(tables) ? nullptr : &*found;
}

struct Rule {
    std::string_view name;
    std::vector<std::string_view> columns;  // every column the rule reads
    std::function<void(const TableCells&, Failures&)> check;
};

std::vector<std::string_view> NestedColumns(std::span<const Nesting> nestings) {
    std::vector<std::string_view> columns;
    for (const auto& nesting : nestings) {
        for (const auto column : {nesting.smaller, nesting.added, nesting.larger}) {
            if (!column.empty() && std::ranges::find(columns, column) == columns.end()) {
                columns.push_back(column);
            }
        }
    }
    return columns;
}

std::vector<Rule> RulesOf(const DimensionTable& table) {
    const auto& keys = table.description.keyColumns;
    std::vector<std::string_view> growing = {db::hg20615::kFLFACING, db::hg20615::kFLClass, db::hg20615::kFLDN};
    growing.insert(growing.end(), table.growing.begin(), table.growing.end());
    return {
        {"keys present", {keys.begin(), keys.end()}, KeysPresent},
        {"keys unique",
         {db::hg20615::kFLPN, db::hg20615::kFLDN, db::hg20615::kFLClass, db::hg20615::kFLNPS, db::hg20615::kFLFACING},
         KeysUnique},
        {"designations paired",
         {db::hg20615::kFLPN, db::hg20615::kFLDN, db::hg20615::kFLClass, db::hg20615::kFLNPS},
         DesignationsPaired},
        {"numbers positive", NumericColumns(table.description), std::bind_front(NumbersPositive, table.description)},
        {"inch sizes written", {db::hg20615::kFLNPS, db::hg20615::kFLth}, InchSizesWritten},
        {"bolt holes in fours", {db::hg20615::kFLn}, BoltHolesInFours},
        {"dimensions nest", NestedColumns(table.nestings), std::bind_front(DimensionsNest, table.nestings)},
        {"raised face height", {db::hg20615::kFLClass, db::hg20615::kFLf1}, RaisedFaceHeight},
        {"grows with size", growing, std::bind_front(GrowsWithSize, table.growing)},
        {"stud long enough",
         {db::hg20615::kLZR, db::hg20615::kFLC, db::hg20615::kFLf1, db::hg20615::kFLth},
         StudLongEnough},
    };
}

}  // namespace

bool HasWholeTableCheck(std::string_view tableName) { return FindDimensionTable(tableName) != nullptr; }

std::vector<CheckFailure> CheckTable(const TableText& table, std::string_view tableName) {
    const DimensionTable* dimensionTable = FindDimensionTable(tableName);
    if (dimensionTable == nullptr) {
        throw std::invalid_argument("no whole-table check for a table " + QuotedText(tableName));
    }
    Failures failures;
    // The rules read cells by column; a row of the wrong width is reported alone, as nothing in it can be placed.
    for (std::size_t row = 1; row <= table.rows.size(); ++row) {
        if (table.rows[row - 1].size() != table.columns.size()) {
            failures.push_back({row, "",
                                "the row has " + std::to_string(table.rows[row - 1].size()) +
                                    " cells where the header names " + std::to_string(table.columns.size())});
        }
    }
    if (!failures.empty()) {
        return failures;
    }
    std::set<std::string> reportedMissing;
    for (const auto& rule : RulesOf(*dimensionTable)) {
        bool complete = true;
        for (const auto column : rule.columns) {
            if (table.columnIndex(std::string(column)) != table.columns.size()) {
                continue;
            }
            complete = false;
            if (reportedMissing.insert(std::string(column)).second) {
                failures.push_back({0, std::string(column),
                                    "the table has no column " + std::string(column) + " (needed by the rule " +
                                        QuotedText(rule.name) + ")"});
            }
        }
        if (complete) {
            rule.check(TableCells(table, rule.columns), failures);
        }
    }
    return failures;
}

}  // namespace db
