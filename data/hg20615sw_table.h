#pragma once

#include <string_view>

#include "data/flange_type_columns.h"

namespace db::hg20615sw {

// The dimension table of the socket-welding flanges: a row for each class and size where the type exists. A database
// without it still opens.
inline constexpr std::string_view kName = "HG20615SW";

inline constexpr auto kColumns = flange_types::WithSharedColumns<5>({{{flange_types::kHubN, ColumnType::Real},
                                                                      {flange_types::kHubH, ColumnType::Real},
                                                                      {flange_types::kBore, ColumnType::Real},
                                                                      {flange_types::kSocketDepth, ColumnType::Real},
                                                                      {flange_types::kFlangeWT, ColumnType::Real}}});

inline constexpr TableDescription kTable{kName, hg20615::kKeyColumns, kColumns, true};

}  // namespace db::hg20615sw
