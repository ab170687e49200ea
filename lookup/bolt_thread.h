#pragma once

#include <optional>
#include <string_view>

namespace lookup {

enum class ThreadSystem { Inch, Metric };

// A stud's thread: its nominal diameter D and pitch p, in the thread's own length unit (inch or millimetre).
struct BoltThread {
    ThreadSystem system = ThreadSystem::Inch;
    double diameter = 0;
    double pitch = 0;
};

// Reads a thread as the tables write it. Inch: the nominal diameter alone ("1/2", "1-1/8", "1 1/8"), with the
// coarse series (UNC) up to 1 in and the 8-pitch series (8-UN) from 1 1/8 in to 6 in, in steps of 1/8 in. Metric: "M"
// and the diameter ("M24"), with the coarse series up to M27 and the 3 mm pitch series from M30 to M100, or with
// its pitch given ("M24-3", "M24x3"). Nothing for any other text.
std::optional<BoltThread> ParseBoltThread(std::string_view text);

// The thread's root area, pi/4 (D - 1.299038 p)^2, in square inches or square millimetres: the minor diameter of
// the basic thread profile, D less 1.5 times the height H = 0.866025 p of the fundamental triangle. This is the area
// the published torque tables take the target bolt stress on, for inch and metric threads alike.
double RootArea(const BoltThread& thread);

// The thread's nominal diameter and pitch in millimetres, whatever its system.
double DiameterMillimetres(const BoltThread& thread);
double PitchMillimetres(const BoltThread& thread);

}  // namespace lookup
