#pragma once

#include <string_view>

#include "data/flange_type_columns.h"

namespace db::hg20615lj {

// The dimension table of the lap-joint flanges: a row for each class and size where the type exists. A database
// without it still opens.
inline constexpr std::string_view kName = "HG20615LJ";

inline constexpr auto kColumns = flange_types::WithSharedColumns<5>({{{flange_types::kHubN, ColumnType::Real},
                                                                      {flange_types::kHubH, ColumnType::Real},
                                                                      {flange_types::kBore, ColumnType::Real},
                                                                      {flange_types::kCornerRadius, ColumnType::Real},
                                                                      {flange_types::kFlangeWT, ColumnType::Real}}});

inline constexpr TableDescription kTable{kName, hg20615::kKeyColumns, kColumns, true};

}  // namespace db::hg20615lj
