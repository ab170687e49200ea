#include "tools/flange_weights/bolting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/flange_weights/steel.h"

namespace weights {

namespace {

// Thread pitches from ASME B1.1 (UNC for 1 in and smaller, 8UN above, as B16.5 prescribes for flange studs);
// basic nut widths across flats and thicknesses from ASME B18.2.2, heavy hex nuts. 1-7/8 in follows the same
// steps as its neighbours (across flats 1-1/2 d + 1/8, thickness d - 1/32).
constexpr std::array<BoltSize, 18> kBoltSizes = {{
    {"1/2", 0.5, 13, 7.0 / 8, 31.0 / 64},
    {"5/8", 0.625, 11, 1 + 1.0 / 16, 39.0 / 64},
    {"3/4", 0.75, 10, 1 + 1.0 / 4, 47.0 / 64},
    {"7/8", 0.875, 9, 1 + 7.0 / 16, 55.0 / 64},
    {"1", 1.0, 8, 1 + 5.0 / 8, 63.0 / 64},
    {"1-1/8", 1.125, 8, 1 + 13.0 / 16, 1 + 7.0 / 64},
    {"1-1/4", 1.25, 8, 2.0, 1 + 7.0 / 32},
    {"1-3/8", 1.375, 8, 2 + 3.0 / 16, 1 + 11.0 / 32},
    {"1-1/2", 1.5, 8, 2 + 3.0 / 8, 1 + 15.0 / 32},
    {"1-5/8", 1.625, 8, 2 + 9.0 / 16, 1 + 19.0 / 32},
    {"1-3/4", 1.75, 8, 2 + 3.0 / 4, 1 + 23.0 / 32},
    {"1-7/8", 1.875, 8, 2 + 15.0 / 16, 1 + 27.0 / 32},
    {"2", 2.0, 8, 3 + 1.0 / 8, 1 + 31.0 / 32},
    {"2-1/4", 2.25, 8, 3 + 1.0 / 2, 2 + 13.0 / 64},
    {"2-1/2", 2.5, 8, 3 + 7.0 / 8, 2 + 29.0 / 64},
    {"2-3/4", 2.75, 8, 4 + 1.0 / 4, 2 + 45.0 / 64},
    {"3", 3.0, 8, 4 + 5.0 / 8, 2 + 61.0 / 64},
    {"3-1/2", 3.5, 8, 5 + 3.0 / 8, 3 + 7.0 / 16},
}};

}  // namespace

const BoltSize* FindBoltSize(std::string_view thread) {
    const auto found = std::ranges::find(kBoltSizes, thread, &BoltSize::thread);
    return found == kBoltSizes.end() ? nullptr : &*found;
}

double StressAreaMm2(const BoltSize& bolt) {
    const double d = (bolt.diameter - 0.9743 / bolt.threadsPerInch) * kMmPerInch;
    return std::numbers::pi / 4 * d * d;
}

double StudWeightKg(const BoltSize& bolt, double lengthMm) { return kSteelKgPerMm3 * StressAreaMm2(bolt) * lengthMm; }

double NutWeightKg(const BoltSize& bolt) {
    const double flats = bolt.nutAcrossFlats * kMmPerInch;
    const double hole = bolt.diameter * kMmPerInch;
    const double area = std::numbers::sqrt3 / 2 * flats * flats - std::numbers::pi / 4 * hole * hole;
    return kSteelKgPerMm3 * area * bolt.nutThickness * kMmPerInch;
}

}  // namespace weights
