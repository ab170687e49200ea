#pragma once

#include <array>
#include <string_view>

#include "data/hg20615_table.h"
#include "data/table_description.h"

namespace db::hg20615marks {

// The marked cells of the other flange types' tables: one row a cell whose value is unknown for HG20615 or rests
// on a doubtful source, naming its table, its row by class and DN, its column, the kind of mark ("unknown",
// "unresolved") and the reason, a sentence for the user. A database without it still opens.
inline constexpr std::string_view kName = "HG20615Marks";

inline constexpr std::string_view kMarkTable = "MarkTable";
inline constexpr std::string_view kMarkColumn = "MarkColumn";
inline constexpr std::string_view kMarkKind = "MarkKind";
inline constexpr std::string_view kMarkReason = "MarkReason";

inline constexpr std::array<std::string_view, 4> kKeyColumns = {kMarkTable, hg20615::kFLClass, hg20615::kFLDN,
                                                                kMarkColumn};

inline constexpr std::array<ColumnSpec, 6> kColumns = {{
    {kMarkTable, ColumnType::Text},
    {hg20615::kFLClass, ColumnType::Text},
    {hg20615::kFLDN, ColumnType::Text},
    {kMarkColumn, ColumnType::Text},
    {kMarkKind, ColumnType::Text},
    {kMarkReason, ColumnType::Text},
}};

inline constexpr TableDescription kTable{kName, kKeyColumns, kColumns, true};

}  // namespace db::hg20615marks
