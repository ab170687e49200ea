#include "data/format_weight.h"

#include <charconv>
#include <cmath>

namespace db {

std::string FormatWeight(const double& weight) {
    if (!std::isfinite(weight)) {
        return std::isnan(weight) ? "NaN" : (weight > 0 ? "Infinity" : "-Infinity");
    }
    // to_chars is independent of the user's locale: the separator is always ".".
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, weight, std::chars_format::fixed, 3);
    std::string text(buffer, result.ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

}  // namespace db
