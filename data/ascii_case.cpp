#include "data/ascii_case.h"

#include <algorithm>

namespace db {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAsciiLetter(x) == LowerAsciiLetter(y); });
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text.size(), '\0');
    std::ranges::transform(text, lower.begin(), LowerAsciiLetter);
    return lower;
}

}  // namespace db
