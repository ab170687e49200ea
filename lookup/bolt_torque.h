#pragma once

#include <string_view>

#include "lookup/bolt_thread.h"

namespace lookup {

// Target torque per stud by T = K F D: K the nut factor, F the target bolt load (the target bolt stress times the
// thread's root area) and D the thread's nominal diameter.

// The target bolt stress, on the root area, in the unit of the thread's system: MPa for metric threads, ksi for
// inch threads.
struct BoltStress {
    double value = 0;
    ThreadSystem system = ThreadSystem::Metric;
};

// The reference stress of the published torque tables for low-alloy steel bolting: 345 MPa or 50 ksi.
BoltStress DefaultBoltStress(ThreadSystem system);
std::string_view StressUnitName(ThreadSystem system);
double StressMegapascals(const BoltStress& stress);

// The working surfaces of stud and nut, lubricated as assembly guidelines require, and the coefficient of friction
// the published tables take for them.
enum class BoltCoating { NonCoated, NewCoated };
double FrictionCoefficient(BoltCoating coating);

// The nut factor K that a coefficient of friction mu gives on thread and nut face alike:
//   K D = p / (2 pi) + mu d2 / (2 cos 30 deg) + mu De / 2,
// the lead's share, the thread's friction at its pitch diameter d2 = D - 0.649519 p and the nut face's at its mean
// bearing diameter De: halfway between the heavy hex nut's width across flats, 1.5 D + 1/8 in, and the bolt hole,
// drilled 1/8 in over D. The published tables were computed this way; it gives K of about 0.20 to 0.23 at 0.16 and
// 0.15 to 0.18 at 0.12, falling as D grows, which is the "mu + 0.04" of the rule of thumb for mid sizes.
double NutFactorFromFriction(const BoltThread& thread, double friction);

// The target bolt load F in newtons.
double TargetBoltLoadNewtons(const BoltThread& thread, const BoltStress& stress);

// T = K F D in newton metres, the stress in either unit.
double TorqueNewtonMetres(const BoltThread& thread, const BoltStress& stress, double nutFactor);

enum class TorqueUnit { NewtonMetre, KilogramForceMetre, PoundForceFoot };
double TorqueInUnit(double newtonMetres, TorqueUnit unit);
std::string_view TorqueUnitName(TorqueUnit unit);

}  // namespace lookup
