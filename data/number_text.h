#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace db {

// The text without its leading and trailing spaces; tabs and other white space stay. Keys, typed ratings and
// sizes, and numbers are all compared this way.
std::string_view TrimSpaces(std::string_view text);

// Reads a decimal number written as optional spaces, an optional sign, digits with an optional "."
// fraction, and optional spaces ("11.0", " -5", "+.5"). Anything else, the empty text included, gives
// nothing. The decimal separator is "." whatever the user's locale.
std::optional<double> ParseNumber(std::string_view text);

// The shortest text that reads back as the same double; whole numbers without decimals.
std::string ShortestNumberText(double number);

}  // namespace db
