#pragma once

namespace weights {

// Carbon steel, 7.85 kg/dm³, in the millimetres every dimension of the table is given in.
inline constexpr double kSteelKgPerMm3 = 7.85e-6;
inline constexpr double kMmPerInch = 25.4;

}  // namespace weights
