#pragma once

// What the table browser shows of the dimension tables: the rows that pass its type filter and its two designation
// filters and, when something is measured, fit the measurements, in the identification's order.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/hg20615_table.h"
#include "lookup/designation_reading.h"
#include "lookup/flange_table.h"
#include "lookup/identification.h"

namespace lookup {

// The key columns of a rating and of a size, metric first.
inline constexpr std::array<std::string_view, 2> kRatingColumns = {db::hg20615::kFLPN, db::hg20615::kFLClass};
inline constexpr std::array<std::string_view, 2> kSizeColumns = {db::hg20615::kFLDN, db::hg20615::kFLNPS};
// The dimensions a flange can be identified by, as a tape and a caliper give them.
inline constexpr std::array<std::string_view, 5> kMeasuredColumns = {
    db::hg20615::kFLD, db::hg20615::kFLK, db::hg20615::kFLn, db::hg20615::kFLL, db::hg20615::kFLC};

// A designation typed or chosen in a filter, and the key columns it may name.
struct DesignationFilter {
    // Read as DesignationReading reads it; spaces around it are ignored, and an empty text passes every row.
    std::string text = {};
    std::vector<std::string_view> columns = {};
    bool operator==(const DesignationFilter&) const = default;
};

struct BrowseChoice {
    DesignationFilter rating = {};
    DesignationFilter size = {};
    Measurements measurements = {};
    // A type filter's text, read by NamesType.
    std::string type = {};
    bool operator==(const BrowseChoice&) const = default;
};

struct ShownRow {
    // The row's place among the shown rows: table order, or the identification's order when identifying.
    std::size_t place;
    // The largest deviation from the measurements, in mm; 0 when nothing is measured.
    double deviation;
};

// What a filter's text was read as, over the whole table whatever the other filter and the measurements.
struct FilterOutcome {
    // A text was given and no row of the table passes it.
    bool namesNothing = false;
    // The keys a part of the text names in more than one way ("150": "PN 150 (15.0 MPa)", "Class 150"), as
    // KeyName names them; empty when the text names one key, or none.
    std::vector<std::string> readings = {};
};

struct BrowsedRows {
    // A type was given and no row of the table is of it.
    bool typeNamesNothing = false;
    FilterOutcome rating = {};
    FilterOutcome size = {};
    bool identifying = false;
    std::size_t shownCount = 0;
    // One entry for each row of the table; nothing for a row that is not shown.
    std::vector<std::optional<ShownRow>> rows;
};

BrowsedRows Browse(const FlangeTable& table, const BrowseChoice& choice);

// The types of the table's rows, their places in kRowTypes, in that order.
std::vector<std::size_t> DistinctTypes(const FlangeTable& table);

// The distinct texts of a key column, letter case merged, in sort order (SortsBefore).
std::vector<std::string> DistinctTexts(const FlangeTable& table, std::string_view column);

// The items of the rating filter: each rating of the table as RatingName names it, "PN 50 (5.0 MPa) / Class 300",
// once, in the order of its PN, then of its class.
std::vector<std::string> DistinctRatings(const FlangeTable& table);

}  // namespace lookup
