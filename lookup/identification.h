#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/column_names.h"
#include "lookup/flange_table.h"

namespace lookup {

// A dimension measured on a flange: its column of the table (FLD, FLK, FLn, FLL, FLC) and the value, a
// length in mm or, for the bolt holes, a count.
struct Measurement {
    std::string_view column;
    double value;
    bool operator==(const Measurement&) const = default;
};

struct Measurements {
    std::vector<Measurement> measured;
    double toleranceMm = 2;
    bool operator==(const Measurements&) const = default;
};

// A whole-number column (the number of bolt holes) is a count: a measured count fits only when equal.
bool IsCount(std::string_view column);

// A row of the table that fits the measurements, and the largest deviation of a measured length from it, in mm.
struct Match {
    std::size_t row;
    double deviation;
};

// The rows whose every measured length lies within the tolerance and whose every measured count is equal;
// a row without a value in a measured column does not fit. Ordered by deviation, smallest first; of the same
// deviation the rows of one rating, size and facing together (the types of one flange), in table order, the
// groups in the order of their first rows. Nothing measured: no rows.
std::vector<Match> Identify(const FlangeTable& table, const Measurements& measurements);

// The names of a row's deviation from the measurements, as a heading names it.
inline constexpr lookup::Names kDeviationNames{"", "偏差", "deviation", "mm"};

// A deviation as the table browser shows it: rounded to 0.01 mm, without trailing zeros ("0", "0.3", "1.25").
std::string DeviationText(double deviation);

}  // namespace lookup
