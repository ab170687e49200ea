#pragma once

#include <optional>
#include <string>

namespace lookup {

// Whether a page shows its first facing drawing, of the lower ratings, for a rating in the designation system
// of the unit text: a PN below 11 with "mm", a Class below 600 with "in". A rating that is not a number leaves
// the test undecided, which leads to the first drawing; a unit text that is neither matches no threshold.
inline bool ShowsFirstDrawing(std::optional<double> rating, const std::string& unitType) {
    return !rating || (*rating < 11.0 && unitType == "mm") || (*rating < 600.0 && unitType == "in");
}

}  // namespace lookup
