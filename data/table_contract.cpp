#include "data/table_contract.h"

#include <algorithm>

namespace db {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool IsKeyColumn(std::string_view column) {
    return std::ranges::any_of(kKeyColumns, [column](std::string_view key) { return EqualsIgnoringCase(key, column); });
}

}  // namespace db
