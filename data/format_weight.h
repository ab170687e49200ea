#pragma once

#include <string>

namespace db {

// A weight in kilograms as the pattern "0.###" shows it: at least one digit before the ".", at most three
// after it, trailing zeros and a trailing "." dropped, no thousands separators, never "-0".
std::string FormatWeight(const double& weight);

}  // namespace db
