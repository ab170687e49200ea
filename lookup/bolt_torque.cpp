#include "lookup/bolt_torque.h"

#include <cmath>

namespace lookup {

namespace {

constexpr double kMegapascalsPerKsi = 6.894757293168361;
constexpr double kNewtonMetresPerKilogramForceMetre = 9.80665;
constexpr double kNewtonMetresPerPoundForceFoot = 1.3558179483314004;
// The allowance of the heavy hex nut's width and of the bolt hole over the diameter: 1/8 in.
constexpr double kEighthInchMillimetres = 3.175;

}  // namespace

BoltStress DefaultBoltStress(ThreadSystem system) { return {system == ThreadSystem::Inch ? 50.0 : 345.0, system}; }

std::string_view StressUnitName(ThreadSystem system) { return system == ThreadSystem::Inch ? "ksi" : "MPa"; }

double StressMegapascals(const BoltStress& stress) {
    return stress.system == ThreadSystem::Inch ? stress.value * kMegapascalsPerKsi : stress.value;
}

double FrictionCoefficient(BoltCoating coating) { return coating == BoltCoating::NonCoated ? 0.16 : 0.12; }

double NutFactorFromFriction(const BoltThread& thread, double friction) {
    const double diameter = DiameterMillimetres(thread);
    const double pitch = PitchMillimetres(thread);
    const double pitchDiameter = diameter - 0.649519 * pitch;
    const double acrossFlats = 1.5 * diameter + kEighthInchMillimetres;
    const double hole = diameter + kEighthInchMillimetres;
    const double bearingDiameter = (acrossFlats + hole) / 2;
    const double lever =
        pitch / (2 * M_PI) + friction * pitchDiameter / (2 * std::cos(M_PI / 6)) + friction * bearingDiameter / 2;
    return lever / diameter;
}

double TargetBoltLoadNewtons(const BoltThread& thread, const BoltStress& stress) {
    // The root area in square millimetres, whatever the thread's own unit.
    const double toMillimetres = DiameterMillimetres(thread) / thread.diameter;
    return StressMegapascals(stress) * RootArea(thread) * toMillimetres * toMillimetres;
}

double TorqueNewtonMetres(const BoltThread& thread, const BoltStress& stress, double nutFactor) {
    return nutFactor * TargetBoltLoadNewtons(thread, stress) * DiameterMillimetres(thread) / 1000;
}

double TorqueInUnit(double newtonMetres, TorqueUnit unit) {
    switch (unit) {
        case TorqueUnit::NewtonMetre:
            return newtonMetres;
        case TorqueUnit::KilogramForceMetre:
            return newtonMetres / kNewtonMetresPerKilogramForceMetre;
        case TorqueUnit::PoundForceFoot:
            return newtonMetres / kNewtonMetresPerPoundForceFoot;
    }
    return newtonMetres;
}

std::string_view TorqueUnitName(TorqueUnit unit) {
    switch (unit) {
        case TorqueUnit::NewtonMetre:
            return "N·m";
        case TorqueUnit::KilogramForceMetre:
            return "kgf·m";
        case TorqueUnit::PoundForceFoot:
            return "lbf·ft";
    }
    return "N·m";
}

}  // namespace lookup
