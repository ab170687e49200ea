#include "lookup/fraction_number.h"

#include <charconv>

#include "data/number_text.h"

namespace lookup {

namespace {

// Digits only, no sign, no spaces.
std::optional<unsigned> ParseDigits(std::string_view text) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<double> ParseFractionNumber(std::string_view text) {
    if (const auto number = db::ParseNumber(text)) {
        return number;
    }
    text = db::TrimSpaces(text);
    if (text.empty()) {
        return std::nullopt;
    }

    const auto slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    // A whole part stands before the fraction, joined by a hyphen or a space.
    const auto join = text.find_last_of("- ", slash);
    const std::string_view fraction = join == std::string_view::npos ? text : text.substr(join + 1);
    std::optional<unsigned> whole = 0u;
    if (join != std::string_view::npos) {
        whole = ParseDigits(text.substr(0, join));
    }
    const auto fractionSlash = fraction.find('/');
    const auto numerator = ParseDigits(fraction.substr(0, fractionSlash));
    const auto denominator = ParseDigits(fraction.substr(fractionSlash + 1));
    if (!whole || !numerator || !denominator || *denominator == 0) {
        return std::nullopt;
    }
    return *whole + static_cast<double>(*numerator) / *denominator;
}

}  // namespace lookup
