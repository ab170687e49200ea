#pragma once

namespace lookup {

// ASCII letters in lower case, every other byte as it is: the letter case the keys and names are compared without.
constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace lookup
