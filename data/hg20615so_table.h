#pragma once

#include <string_view>

#include "data/flange_type_columns.h"

namespace db::hg20615so {

// The dimension table of the slip-on flanges: a row for each class and size where the type exists. A database
// without it still opens.
inline constexpr std::string_view kName = "HG20615SO";

inline constexpr auto kColumns = flange_types::WithSharedColumns<4>({{{flange_types::kHubN, ColumnType::Real},
                                                                      {flange_types::kHubH, ColumnType::Real},
                                                                      {flange_types::kBore, ColumnType::Real},
                                                                      {flange_types::kFlangeWT, ColumnType::Real}}});

inline constexpr TableDescription kTable{kName, hg20615::kKeyColumns, kColumns, true};

}  // namespace db::hg20615so
