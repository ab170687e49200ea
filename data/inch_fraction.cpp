#include "data/inch_fraction.h"

#include <charconv>

namespace db {

namespace {

// Digits only, no sign, no spaces.
std::optional<unsigned long> ParseDigits(std::string_view text) {
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<InchFraction> ParseInchFraction(std::string_view text) {
    InchFraction size;
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) {
        const auto whole = ParseDigits(text);
        if (!whole) {
            return std::nullopt;
        }
        size.whole = *whole;
        return size;
    }
    // A whole part stands before the fraction, joined by a hyphen or a space.
    const auto join = text.find_last_of("- ", slash);
    if (join != std::string_view::npos) {
        const auto whole = ParseDigits(text.substr(0, join));
        if (!whole) {
            return std::nullopt;
        }
        size.whole = *whole;
        size.join = text[join];
    }
    const std::string_view fraction = join == std::string_view::npos ? text : text.substr(join + 1);
    const auto fractionSlash = fraction.find('/');
    const auto numerator = ParseDigits(fraction.substr(0, fractionSlash));
    const auto denominator = ParseDigits(fraction.substr(fractionSlash + 1));
    if (!numerator || !denominator || *denominator == 0) {
        return std::nullopt;
    }
    size.numerator = *numerator;
    size.denominator = *denominator;
    size.hasFraction = true;
    return size;
}

}  // namespace db
