#include "tools/flange_weights/flange_mass.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <utility>

#include "tools/flange_weights/steel.h"

namespace weights {

namespace {

double DiscMm3(double diameter, double height) { return std::numbers::pi / 4 * diameter * diameter * height; }

double BoltHolesMm3(const FlangeDimensions& flange) {
    return flange.boltHoles * DiscMm3(flange.boltHoleDiameter, flange.thickness);
}

// Ring and raised face with the bolt holes drilled.
double DrilledPlateMm3(const FlangeDimensions& flange) {
    return DiscMm3(flange.outsideDiameter, flange.thickness) +
           DiscMm3(flange.raisedFaceDiameter, flange.raisedFaceHeight) - BoltHolesMm3(flange);
}

double ConeFrustumMm3(double diameter1, double diameter2, double height) {
    return std::numbers::pi / 12 * height * (diameter1 * diameter1 + diameter1 * diameter2 + diameter2 * diameter2);
}

// ASME B36.10M, STD column.
constexpr std::array<std::pair<std::string_view, double>, 19> kStandardWall = {{
    {"1/2", 2.77}, {"3/4", 2.87}, {"1", 3.38},  {"1-1/4", 3.56}, {"1-1/2", 3.68}, {"2", 3.91},  {"2-1/2", 5.16},
    {"3", 5.49},   {"4", 6.02},   {"5", 6.55},  {"6", 7.11},     {"8", 8.18},     {"10", 9.27}, {"12", 9.53},
    {"14", 9.53},  {"16", 9.53},  {"18", 9.53}, {"20", 9.53},    {"24", 9.53},
}};

}  // namespace

double BlindWeightKg(const FlangeDimensions& flange) { return kSteelKgPerMm3 * DrilledPlateMm3(flange); }

double WeldNeckWeightKg(const FlangeDimensions& flange, double bore) {
    const double hubLength = flange.lengthThroughHub - flange.thickness;
    const double overallLength = flange.lengthThroughHub + flange.raisedFaceHeight;
    const double volume = DrilledPlateMm3(flange) + ConeFrustumMm3(flange.hubDiameter, flange.pipeDiameter, hubLength) -
                          DiscMm3(bore, overallLength);
    return kSteelKgPerMm3 * volume;
}

double SocketWeldWeightKg(const FlangeDimensions& flange, double bore, double socketDiameter, double socketDepth) {
    const double socketMm3 = DiscMm3(socketDiameter, socketDepth) - DiscMm3(bore, socketDepth);
    return WeldNeckWeightKg(flange, bore) - kSteelKgPerMm3 * socketMm3;
}

std::optional<double> StandardWallMm(std::string_view nps) {
    const auto found = std::ranges::find(kStandardWall, nps, &std::pair<std::string_view, double>::first);
    if (found == kStandardWall.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace weights
