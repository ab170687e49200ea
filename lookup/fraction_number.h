#pragma once

#include <optional>
#include <string_view>

namespace lookup {

// Reads a decimal number ("5.0", "24") or an inch fraction as nominal pipe sizes and stud threads are written:
// "1/2", "1-1/4" or "1 1/4". Anything else, the empty text and a zero denominator included, gives nothing.
std::optional<double> ParseFractionNumber(std::string_view text);

}  // namespace lookup
