#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lookup {

class FlangeTable;

// A rating named as HG/T 20615 names it. The table keeps PN in MPa ("5.0"); the standard's designation is the
// nominal pressure in bar, PN 50, with the MPa beside it: "PN 50 (5.0 MPa)". A PN that is not a number of MPa is
// named as it stands ("PN 5.0X"); an empty one gives an empty name.
std::string PnName(std::string_view pnMpa);

// "Class 300"; empty for an empty class.
std::string ClassName(std::string_view flangeClass);

// Both designations of a rating: "PN 50 (5.0 MPa) / Class 300", or the one the row gives.
std::string RatingName(std::string_view pnMpa, std::string_view flangeClass);

// The rating of one row of the table, as the table browser shows its row.
std::string RatingNameOfRow(const FlangeTable& table, std::size_t row);

}  // namespace lookup
