#include "lookup/table_browsing.h"

#include <algorithm>
#include <array>
#include <set>

#include "data/ascii_case.h"
#include "data/number_text.h"
#include "lookup/column_names.h"
#include "lookup/rating_name.h"
#include "lookup/row_types.h"

namespace lookup {

namespace {

// The rows a filter passes, and what its text was read as.
class FilterCheck {
public:
    FilterCheck(const FlangeTable& table, const DesignationFilter& filter)
        : reading_(filter.text, filter.columns), passes_(table.rowCount(), reading_.empty()) {
        if (reading_.empty()) {
            return;
        }
        // The distinct keys each part names, over the rows that pass.
        std::vector<std::vector<std::pair<std::size_t, const TableCell*>>> named(reading_.partCount());
        bool any = false;
        for (std::size_t row = 0; row < table.rowCount(); ++row) {
            if (!reading_.passes(table, row)) {
                continue;
            }
            passes_[row] = any = true;
            for (std::size_t part = 0; part < named.size(); ++part) {
                for (std::size_t column : reading_.namedColumns(table, row, part)) {
                    const TableCell& key = table.cell(row, column);
                    auto& keys = named[part];
                    if (std::ranges::none_of(keys, [&](const auto& seen) {
                            return seen.first == column && SameKey(*seen.second, key);
                        })) {
                        keys.emplace_back(column, &key);
                    }
                }
            }
        }
        outcome_.namesNothing = !any;
        const auto ambiguous = std::ranges::find_if(named, [](const auto& keys) { return keys.size() > 1; });
        if (ambiguous != named.end()) {
            std::ranges::stable_sort(*ambiguous, {}, [](const auto& key) { return key.first; });
            for (const auto& [column, key] : *ambiguous) {
                outcome_.readings.push_back(KeyName(FlangeTable::columns()[column].column, key->text));
            }
        }
    }

    bool passes(std::size_t row) const { return passes_[row]; }
    const FilterOutcome& outcome() const { return outcome_; }

private:
    DesignationReading reading_;
    std::vector<bool> passes_;
    FilterOutcome outcome_;
};

}  // namespace

BrowsedRows Browse(const FlangeTable& table, const BrowseChoice& choice) {
    const FilterCheck rating(table, choice.rating);
    const FilterCheck size(table, choice.size);
    std::array<bool, kRowTypes.size()> typeNamed{};
    for (std::size_t type = 0; type < kRowTypes.size(); ++type) {
        typeNamed[type] = NamesType(choice.type, type);
    }
    const auto passes = [&](std::size_t row) {
        return typeNamed[table.type(row)] && rating.passes(row) && size.passes(row);
    };

    BrowsedRows browsed;
    const std::vector<std::size_t> types = DistinctTypes(table);
    browsed.typeNamesNothing =
        !db::TrimSpaces(choice.type).empty() && std::ranges::none_of(types, [&](std::size_t type) {
            return typeNamed[type];
        });
    browsed.rating = rating.outcome();
    browsed.size = size.outcome();
    browsed.rows.resize(table.rowCount());
    browsed.identifying = !choice.measurements.measured.empty();
    if (browsed.identifying) {
        for (const Match& match : Identify(table, choice.measurements)) {
            if (passes(match.row)) {
                browsed.rows[match.row] = ShownRow{browsed.shownCount++, match.deviation};
            }
        }
        return browsed;
    }
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        if (passes(row)) {
            browsed.rows[row] = ShownRow{browsed.shownCount++, 0};
        }
    }
    return browsed;
}

std::vector<std::size_t> DistinctTypes(const FlangeTable& table) {
    std::array<bool, kRowTypes.size()> present{};
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        present[table.type(row)] = true;
    }
    std::vector<std::size_t> types;
    for (std::size_t type = 0; type < present.size(); ++type) {
        if (present[type]) {
            types.push_back(type);
        }
    }
    return types;
}

std::vector<std::string> DistinctTexts(const FlangeTable& table, std::string_view column) {
    const std::size_t index = FlangeTable::columnIndex(column);
    std::set<std::string> seen;
    std::vector<const TableCell*> distinct;
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        const TableCell& cell = table.cell(row, index);
        if (cell.kind != TableCell::Kind::Empty && seen.insert(db::LowerAscii(cell.text)).second) {
            distinct.push_back(&cell);
        }
    }
    std::ranges::stable_sort(distinct, [](const TableCell* a, const TableCell* b) { return SortsBefore(*a, *b); });
    std::vector<std::string> texts;
    for (const TableCell* cell : distinct) {
        texts.push_back(cell->text);
    }
    return texts;
}

std::vector<std::string> DistinctRatings(const FlangeTable& table) {
    const std::size_t pn = FlangeTable::columnIndex(kRatingColumns[0]);
    const std::size_t flangeClass = FlangeTable::columnIndex(kRatingColumns[1]);
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        if (table.cell(row, pn).kind != TableCell::Kind::Empty ||
            table.cell(row, flangeClass).kind != TableCell::Kind::Empty) {
            rows.push_back(row);
        }
    }
    const std::array<std::size_t, 2> columns = {pn, flangeClass};
    const auto before = [&](std::size_t a, std::size_t b) { return RowSortsBefore(table, a, b, columns); };
    std::ranges::stable_sort(rows, before);
    const auto same = [&](std::size_t a, std::size_t b) {
        return SameKey(table.cell(a, pn), table.cell(b, pn)) &&
               SameKey(table.cell(a, flangeClass), table.cell(b, flangeClass));
    };
    const auto [repeats, end] = std::ranges::unique(rows, same);
    rows.erase(repeats, end);
    std::vector<std::string> names;
    for (std::size_t row : rows) {
        names.push_back(RatingName(table.cell(row, pn).text, table.cell(row, flangeClass).text));
    }
    return names;
}

}  // namespace lookup
