#pragma once

#include <string_view>

#include "data/connection.h"
#include "lookup/found_row.h"

namespace lookup {

// What a marked value carries wherever it is shown (a box, the table dialog, the copy, the sheet), its reason in a
// tooltip or a footnote beside it; and what stands for a value HG20615 does not publish, in the copy and on the sheet.
inline constexpr std::string_view kMarkSign = "*";
inline constexpr std::string_view kUnknownValue = "—";
inline constexpr std::string_view kUnknownMark = "unknown";
inline constexpr std::string_view kUnresolvedMark = "unresolved";

// Sets the mark of each value of a row found in the table that the marks table marks, by the row's class and DN
// and the value's column. A database without the marks table, or one whose marks cannot be read, leaves the row
// unmarked.
void MarkFoundRow(FoundRow& row, const db::Connection& connection, std::string_view table);

}  // namespace lookup
