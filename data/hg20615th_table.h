#pragma once

#include <string_view>

#include "data/flange_type_columns.h"

namespace db::hg20615th {

// The dimension table of the threaded flanges: a row for each class and size where the type exists. A database
// without it still opens.
inline constexpr std::string_view kName = "HG20615TH";

inline constexpr auto kColumns = flange_types::WithSharedColumns<5>({{{flange_types::kHubN, ColumnType::Real},
                                                                      {flange_types::kHubH, ColumnType::Real},
                                                                      {flange_types::kThreadLength, ColumnType::Real},
                                                                      {flange_types::kCounterbore, ColumnType::Real},
                                                                      {flange_types::kFlangeWT, ColumnType::Real}}});

inline constexpr TableDescription kTable{kName, hg20615::kKeyColumns, kColumns, true};

}  // namespace db::hg20615th
