#pragma once

#include <string>
#include <string_view>

namespace db {

// ASCII letter case ignored, as the queries compare names and keys.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// An ASCII letter in lower case, every other byte as it is: the letter case the keys and names are compared without.
constexpr char LowerAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with its ASCII letters in lower case and every other byte as it is: a key under that comparison.
std::string LowerAscii(std::string_view text);

}  // namespace db
