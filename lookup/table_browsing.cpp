#include "lookup/table_browsing.h"

#include <algorithm>
#include <set>

#include "data/ascii_case.h"
#include "data/number_text.h"

namespace lookup {

namespace {

class FilterCheck {
public:
    explicit FilterCheck(const DesignationFilter& filter) : text_(db::TrimSpaces(filter.text)) {
        for (std::string_view column : filter.columns) {
            columns_.push_back(FlangeTable::columnIndex(column));
        }
    }

    bool passes(const FlangeTable& table, std::size_t row) const {
        return text_.empty() || std::ranges::any_of(columns_, [&](std::size_t column) {
                   return db::EqualsIgnoringCase(table.cell(row, column).text, text_);
               });
    }

private:
    std::string_view text_;
    std::vector<std::size_t> columns_;
};

}  // namespace

BrowsedRows Browse(const FlangeTable& table, const BrowseChoice& choice) {
    const FilterCheck rating(choice.rating);
    const FilterCheck size(choice.size);
    const auto passes = [&](std::size_t row) { return rating.passes(table, row) && size.passes(table, row); };

    BrowsedRows browsed;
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

}  // namespace lookup
