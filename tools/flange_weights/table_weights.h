#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tools/flange_weights/flange_mass.h"
#include "tools/table_check/table_text.h"

namespace weights {

// A weight cell that could not be computed, and why.
struct WeightGap {
    std::size_t row;  // data rows count from 1
    std::string column;
    std::string reason;
};

// Fills LZRWT, NUTWT, FLWNWT and BLWT of every row from that row's own dimensions, replacing what they held.
// A weight whose inputs are missing or unknown is left empty and reported. Throws std::runtime_error when the
// table lacks one of the columns the weights are computed from or written to.
std::vector<WeightGap> FillWeights(db::TableText& table);

// The flange dimensions of a data row (counted from 1); nothing when one of them is empty or not a number.
std::optional<FlangeDimensions> FlangeOfRow(const db::TableText& table, std::size_t row);

// Kilograms to three decimals, written plainly: 0.123, 1.9, 12.
std::string WeightText(double kg);

}  // namespace weights
