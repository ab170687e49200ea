#pragma once

#include <optional>
#include <string_view>

namespace db {

// An inch size as nominal pipe sizes and stud threads are written, in digits only: a whole number ("2"), a fraction
// ("5/8"), or both joined by a hyphen or a space ("1-1/8", "1 1/8").
struct InchFraction {
    unsigned long whole = 0;
    // 0/1 for a whole number.
    unsigned long numerator = 0;
    unsigned long denominator = 1;
    // The '-' or ' ' between a whole part and a fraction; '\0' when only one of them is written.
    char join = '\0';
    bool hasFraction = false;

    double value() const { return static_cast<double>(whole) + static_cast<double>(numerator) / denominator; }
};

// Nothing for any other text: a sign, spaces around it, a decimal point, "1/2/3", a zero denominator.
std::optional<InchFraction> ParseInchFraction(std::string_view text);

}  // namespace db
