#include "data/table_contract.h"

#include <algorithm>

namespace db {

namespace {

char LowerAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAsciiLetter(x) == LowerAsciiLetter(y); });
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text.size(), '\0');
    std::ranges::transform(text, lower.begin(), LowerAsciiLetter);
    return lower;
}

bool IsKeyColumn(std::string_view column) {
    return std::ranges::any_of(kKeyColumns, [column](std::string_view key) { return EqualsIgnoringCase(key, column); });
}

}  // namespace db
