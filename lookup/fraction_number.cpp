#include "lookup/fraction_number.h"

#include "data/inch_fraction.h"
#include "data/number_text.h"

namespace lookup {

std::optional<double> ParseFractionNumber(std::string_view text) {
    if (const auto number = db::ParseNumber(text)) {
        return number;
    }
    const auto fraction = db::ParseInchFraction(db::TrimSpaces(text));
    return fraction ? std::optional<double>(fraction->value()) : std::nullopt;
}

}  // namespace lookup
