#pragma once

#include <string_view>

namespace weights {

// One inch stud-bolt size with the thread and heavy hex nut that go with it. Lengths in inches.
struct BoltSize {
    std::string_view thread;  // the designation the table writes in FLth: "1/2", "1-1/8"
    double diameter;
    int threadsPerInch;  // UNC up to 1 in, the 8-thread series 8UN above
    double nutAcrossFlats;
    double nutThickness;
};

// The size written as `thread`, or nullptr when it is not one of the stud sizes the flanges use.
const BoltSize* FindBoltSize(std::string_view thread);

// Tensile stress area of the thread in mm²: pi/4 (d - 0.9743 / n)².
double StressAreaMm2(const BoltSize& bolt);

// One stud threaded over its full length, taken as a bar of the stress area.
double StudWeightKg(const BoltSize& bolt, double lengthMm);

// One heavy hex nut: the hexagonal prism less a hole of the nominal diameter.
double NutWeightKg(const BoltSize& bolt);

}  // namespace weights
