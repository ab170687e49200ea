#include "lookup/bolt_torque.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lookup/bolt_thread.h"

namespace {

using lookup::BoltCoating;
using lookup::BoltStress;
using lookup::ParseBoltThread;
using lookup::ThreadSystem;
using lookup::TorqueUnit;

TEST(BoltThread, ReadsTheThreadsOfBothSystemsAndNothingElse) {
    struct Case {
        const char* text;
        bool valid;
        ThreadSystem system;
        double diameter;
        double pitch;
    };
    const Case cases[] = {
        {"1/2", true, ThreadSystem::Inch, 0.5, 1.0 / 13},
        {"7/8", true, ThreadSystem::Inch, 0.875, 1.0 / 9},
        {"1", true, ThreadSystem::Inch, 1.0, 1.0 / 8},
        // From 1 1/8 in the 8-pitch series, not the coarse one (7 threads per inch).
        {"1-1/8", true, ThreadSystem::Inch, 1.125, 1.0 / 8},
        {"1 1/8", true, ThreadSystem::Inch, 1.125, 1.0 / 8},
        {"3-1/2", true, ThreadSystem::Inch, 3.5, 1.0 / 8},
        {"M14", true, ThreadSystem::Metric, 14, 2},
        {"M27", true, ThreadSystem::Metric, 27, 3},
        // From M30 the 3 mm series, not the coarse one (3.5 mm).
        {"M30", true, ThreadSystem::Metric, 30, 3},
        {"M100", true, ThreadSystem::Metric, 100, 3},
        {"M24-3", true, ThreadSystem::Metric, 24, 3},
        {"M20x1.5", true, ThreadSystem::Metric, 20, 1.5},
        {"", false, {}, 0, 0},
        {"0.3", false, {}, 0, 0},
        {"1-1/16", false, {}, 0, 0},
        {"7", false, {}, 0, 0},
        {"M", false, {}, 0, 0},
        {"M29", false, {}, 0, 0},
        {"M-24", false, {}, 0, 0},
        {"M24x", false, {}, 0, 0},
        {"M3x3", false, {}, 0, 0},
        {"1/0", false, {}, 0, 0},
        {"bolt", false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto thread = ParseBoltThread(c.text);
        ASSERT_EQ(thread.has_value(), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(thread->system, c.system);
        EXPECT_DOUBLE_EQ(thread->diameter, c.diameter);
        EXPECT_DOUBLE_EQ(thread->pitch, c.pitch);
    }
}

// The bolt root areas published beside the reference torque tables (ASME PCC-1, Table H-1), to the four figures
// they print.
TEST(BoltThread, RootAreaIsThePublishedOne) {
    struct Case {
        const char* thread;
        double published;
    };
    const Case cases[] = {
        {"1/2", 0.1257},   {"5/8", 0.2017},  {"3/4", 0.3019},  {"7/8", 0.4192},  {"1", 0.5509},    {"1-1/8", 0.7276},
        {"1-1/4", 0.9289}, {"1-3/8", 1.155}, {"1-1/2", 1.405}, {"1-5/8", 1.680}, {"1-3/4", 1.979}, {"1-7/8", 2.303},
        {"2", 2.652},      {"2-1/4", 3.422}, {"2-1/2", 4.291}, {"2-3/4", 5.258}, {"3", 6.324},     {"3-1/2", 8.748},
        {"M14", 102.1},    {"M16", 141.0},   {"M20", 220.4},   {"M24", 317.3},   {"M27", 419.1},   {"M30", 535.0},
        {"M36", 809.3},    {"M48", 1527},    {"M64", 2837},    {"M100", 7253},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thread);
        const auto thread = ParseBoltThread(c.thread);
        ASSERT_TRUE(thread);
        // Half a unit in the fourth figure, and the table's own rounding of the last one.
        EXPECT_NEAR(lookup::RootArea(*thread), c.published, c.published * 6e-4);
    }
}

// The reference target torques for low-alloy steel bolting at 50 ksi / 345 MPa on the root area (ASME PCC-1-2013,
// Table 1 in ft-lb and Table 1M in N·m), non-coated and new coated, for every thread HG20615 uses and the metric
// series. The published values are rounded and, at the small sizes, adjusted from experience; the relation gives
// them within 6 % for the inch threads and 8 % for the metric ones.
TEST(BoltTorque, AtTheDefaultsAgreesWithThePublishedTables) {
    struct Case {
        const char* thread;
        double nonCoated;
        double newCoated;
    };
    const Case inch[] = {
        {"1/2", 60, 45},       {"5/8", 120, 90},        {"3/4", 210, 160},     {"7/8", 350, 250},
        {"1", 500, 400},       {"1-1/8", 750, 550},     {"1-1/4", 1050, 800},  {"1-3/8", 1400, 1050},
        {"1-1/2", 1800, 1400}, {"1-5/8", 2350, 1800},   {"1-3/4", 2950, 2300}, {"1-7/8", 3650, 2800},
        {"2", 4500, 3400},     {"2-1/4", 6500, 4900},   {"2-1/2", 9000, 6800}, {"2-3/4", 12000, 9100},
        {"3", 15700, 11900},   {"3-1/2", 25300, 19100},
    };
    const Case metric[] = {
        {"M14", 110, 85},       {"M16", 160, 130},     {"M20", 350, 250},     {"M24", 550, 450},
        {"M27", 800, 650},      {"M30", 1150, 900},    {"M33", 1550, 1200},   {"M36", 2050, 1600},
        {"M39", 2650, 2050},    {"M42", 3350, 2550},   {"M45", 4200, 3200},   {"M48", 5100, 3900},
        {"M52", 6600, 5000},    {"M56", 8200, 6300},   {"M64", 12400, 9400},  {"M70", 16100, 12200},
        {"M76", 20900, 15800},  {"M82", 26400, 20000}, {"M90", 35100, 26500}, {"M95", 41600, 31500},
        {"M100", 48500, 36700},
    };
    const auto check = [](const Case& c, TorqueUnit unit, double tolerance) {
        SCOPED_TRACE(c.thread);
        const auto thread = ParseBoltThread(c.thread);
        ASSERT_TRUE(thread);
        const BoltStress stress = lookup::DefaultBoltStress(thread->system);
        for (const auto& [coating, published] :
             {std::pair{BoltCoating::NonCoated, c.nonCoated}, std::pair{BoltCoating::NewCoated, c.newCoated}}) {
            const double k = lookup::NutFactorFromFriction(*thread, lookup::FrictionCoefficient(coating));
            const double torque = lookup::TorqueInUnit(lookup::TorqueNewtonMetres(*thread, stress, k), unit);
            EXPECT_NEAR(torque, published, published * tolerance)
                << "friction " << lookup::FrictionCoefficient(coating);
        }
    };
    for (const Case& c : inch) check(c, TorqueUnit::PoundForceFoot, 0.06);
    for (const Case& c : metric) check(c, TorqueUnit::NewtonMetre, 0.08);
}

// Worked by hand for a 1-1/8 in 8-pitch stud at 40 ksi and K = 0.18: root diameter 1.125 - 1.299038/8 = 0.962620 in,
// root area 0.727780 in², F = 40000 × 0.727780 = 29111.2 lb, T = 0.18 × 29111.2 × 1.125 / 12 = 491.251 lbf·ft
// = 666.047 N·m (× 1.355818) = 67.918 kgf·m (÷ 9.80665). For M24 (3 mm) at 300 MPa and K = 0.15: root diameter
// 20.103114 mm, area 317.400 mm², F = 95220.0 N, T = 0.15 × 95220.0 × 24 / 1000 = 342.792 N·m = 34.955 kgf·m
// = 252.830 lbf·ft.
TEST(BoltTorque, InEveryUnitAsWorkedByHand) {
    struct Case {
        const char* thread;
        BoltStress stress;
        double nutFactor;
        TorqueUnit unit;
        double expected;
    };
    const Case cases[] = {
        {"1-1/8", {40, ThreadSystem::Inch}, 0.18, TorqueUnit::PoundForceFoot, 491.251},
        {"1-1/8", {40, ThreadSystem::Inch}, 0.18, TorqueUnit::NewtonMetre, 666.047},
        {"1-1/8", {40, ThreadSystem::Inch}, 0.18, TorqueUnit::KilogramForceMetre, 67.918},
        {"M24", {300, ThreadSystem::Metric}, 0.15, TorqueUnit::NewtonMetre, 342.792},
        {"M24", {300, ThreadSystem::Metric}, 0.15, TorqueUnit::KilogramForceMetre, 34.955},
        {"M24", {300, ThreadSystem::Metric}, 0.15, TorqueUnit::PoundForceFoot, 252.830},
        // A stress in the other system's unit: 40 ksi is 275.79 MPa.
        {"M24", {40, ThreadSystem::Inch}, 0.15, TorqueUnit::NewtonMetre, 342.792 * 275.790 / 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thread) + " " + std::string(lookup::TorqueUnitName(c.unit)));
        const auto thread = ParseBoltThread(c.thread);
        ASSERT_TRUE(thread);
        const double torque = lookup::TorqueInUnit(lookup::TorqueNewtonMetres(*thread, c.stress, c.nutFactor), c.unit);
        EXPECT_NEAR(torque, c.expected, c.expected * 2e-5);
    }
}

}  // namespace
