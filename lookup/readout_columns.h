#pragma once

#include <string_view>

namespace lookup {

enum class Shown { Text, Weight };

// One read-out box of a page and the column of its page's table that feeds it: as text, or as a weight through
// FormatWeight. The names of the columns as an engineer reads them are in lookup/column_names.h.
struct ReadoutColumn {
    std::string_view box;
    std::string_view column;
    Shown shown;
};

}  // namespace lookup
