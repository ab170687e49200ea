#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "data/number_text.h"
#include "tools/flange_weights/bolting.h"
#include "tools/flange_weights/flange_mass.h"
#include "tools/flange_weights/table_weights.h"
#include "tools/table_check/table_text.h"

namespace {

constexpr double kKgPerLb = 0.45359237;

db::TableText CommittedTable() {
    std::ifstream in(HGFLANGE_TABLE_CSV);
    EXPECT_TRUE(in) << HGFLANGE_TABLE_CSV;
    return db::ReadTableCsv(in);
}

std::size_t RowOf(const db::TableText& table, const std::string& rating, const std::string& nps) {
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        if (row[table.columnIndex("FLClass")] == rating && row[table.columnIndex("FLNPS")] == nps) {
            return r + 1;
        }
    }
    ADD_FAILURE() << "no row for Class " << rating << " NPS " << nps;
    return 0;
}

double Number(const db::TableText& table, std::size_t row, const std::string& column) {
    return db::ParseNumber(table.rows[row - 1][table.columnIndex(column)]).value_or(NAN);
}

// ---- The committed weights are the program's output ------------------------------------------------------------

class Recomputed : public testing::TestWithParam<const char*> {};

TEST_P(Recomputed, ReproducesTheCommittedWeights) {
    const auto committed = CommittedTable();
    auto table = committed;
    for (auto& row : table.rows) {
        for (const char* column : {"LZRWT", "NUTWT", "FLWNWT", "BLWT"}) {
            row[table.columnIndex(column)] = GetParam();
        }
    }
    const auto gaps = weights::FillWeights(table);
    EXPECT_TRUE(gaps.empty());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        EXPECT_EQ(table.rows[r], committed.rows[r]) << "row " << r + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(FromEmptyOrOldWeights, Recomputed, testing::Values("", "999"));

TEST(FillWeights, LeavesWeightsItCannotComputeEmpty) {
    auto table = CommittedTable();
    table.rows[0][table.columnIndex("FLth")] = "M14";
    table.rows[1][table.columnIndex("FLWNH")] = "";
    const auto gaps = weights::FillWeights(table);
    ASSERT_EQ(gaps.size(), 4u);
    EXPECT_EQ(gaps[0].row, 1u);
    EXPECT_EQ(gaps[0].column, "LZRWT");
    EXPECT_EQ(gaps[1].column, "NUTWT");
    EXPECT_EQ(gaps[2].row, 2u);
    EXPECT_EQ(gaps[2].column, "BLWT");
    EXPECT_EQ(gaps[3].column, "FLWNWT");
    EXPECT_EQ(table.rows[0][table.columnIndex("NUTWT")], "");
    EXPECT_EQ(table.rows[1][table.columnIndex("BLWT")], "");
}

TEST(FillWeights, RejectsATableWithoutAWeightColumn) {
    auto table = CommittedTable();
    table.columns[table.columnIndex("NUTWT")] = "NUTWEIGHT";
    EXPECT_THROW(weights::FillWeights(table), std::runtime_error);
}

TEST(WeightText, RoundsToGramsAndDropsTrailingZeros) {
    EXPECT_EQ(weights::WeightText(0.12345), "0.123");
    EXPECT_EQ(weights::WeightText(1.8996), "1.9");
    EXPECT_EQ(weights::WeightText(12.0004), "12");
}

// ---- The formulas ------------------------------------------------------------------------------------------------

// A flange of round numbers, worked by hand at 7.85e-6 kg/mm³:
//   plate pi/4 100² 10 = 78539.8, raised face pi/4 50² 2 = 3927.0, holes 4 pi/4 10² 10 = 3141.6 mm³
//   hub pi/12 20 (40² + 40 30 + 30²) = 19373.3, bore pi/4 20² (30 + 2) = 10053.1 mm³
TEST(FlangeMass, WorkedExample) {
    const weights::FlangeDimensions flange{100, 10, 50, 2, 4, 10, 40, 30, 30};
    EXPECT_NEAR(weights::BlindWeightKg(flange), 7.85e-6 * 79325.2, 1e-6);
    EXPECT_NEAR(weights::WeldNeckWeightKg(flange, 20), 7.85e-6 * 88645.4, 1e-6);
}

// Tensile stress areas tabulated in ASME B1.1 (in²), which the UNC pitch up to 1 in and 8UN above must give.
TEST(Bolting, StressAreasMatchTheThreadStandard) {
    const std::vector<std::pair<const char*, double>> tabulated = {
        {"1/2", 0.1419},  {"5/8", 0.226},   {"3/4", 0.334},   {"7/8", 0.462}, {"1", 0.606},
        {"1-1/8", 0.790}, {"1-1/4", 1.000}, {"1-1/2", 1.492}, {"2", 2.77},    {"3", 6.51},
    };
    for (const auto& [thread, squareInches] : tabulated) {
        const auto* bolt = weights::FindBoltSize(thread);
        ASSERT_NE(bolt, nullptr) << thread;
        EXPECT_NEAR(weights::StressAreaMm2(*bolt) / (25.4 * 25.4), squareInches, squareInches * 0.005) << thread;
    }
}

// ASME B18.2.2 heavy hex nuts: across flats 1-1/2 d + 1/8 in at every size; thickness d - 1/64 in up to 1-1/8,
// d - 1/32 to 2, d - 3/64 to 3, d - 1/16 above. Checked for every stud size the table uses.
TEST(Bolting, NutDimensionsFollowTheNutStandard) {
    const auto table = CommittedTable();
    std::set<std::string> threads;
    for (const auto& row : table.rows) {
        threads.insert(row[table.columnIndex("FLth")]);
    }
    for (const auto& thread : threads) {
        const auto* bolt = weights::FindBoltSize(thread);
        ASSERT_NE(bolt, nullptr) << thread;
        const double d = bolt->diameter;
        const double step = d <= 1.125 ? 1.0 / 64 : d <= 2 ? 1.0 / 32 : d <= 3 ? 3.0 / 64 : 1.0 / 16;
        EXPECT_DOUBLE_EQ(bolt->nutAcrossFlats, 1.5 * d + 0.125) << thread;
        EXPECT_DOUBLE_EQ(bolt->nutThickness, d - step) << thread;
    }
}

// 1/2-13 stud, 100 mm: 0.1419 in² = 91.55 mm², 91.55 x 100 x 7.85e-6 = 0.0719 kg.
TEST(Bolting, StudIsABarOfTheStressArea) {
    EXPECT_NEAR(weights::StudWeightKg(*weights::FindBoltSize("1/2"), 100), 0.0719, 0.0001);
}

// Approximate weights per nut published with the ASME B18.2.2 heavy hex nut table (Engineers Edge, "Heavy Hex
// Nut Size Table Chart per ASME B18.2.2"), in pounds to two decimals. The 1/2 in nut, 0.07 lb, is the one
// furthest off (-8 %), well within the rounding of so small a figure.
TEST(Bolting, NutWeightsAgreeWithPublishedWithinTenPercent) {
    const std::vector<std::pair<const char*, double>> publishedLb = {
        {"1/2", 0.07},   {"5/8", 0.12},   {"3/4", 0.20},   {"7/8", 0.30},   {"1", 0.43},
        {"1-1/8", 0.59}, {"1-1/4", 0.79}, {"1-3/8", 1.02}, {"1-1/2", 1.31},
    };
    for (const auto& [thread, lb] : publishedLb) {
        const double published = lb * kKgPerLb;
        EXPECT_NEAR(weights::NutWeightKg(*weights::FindBoltSize(thread)), published, published * 0.10) << thread;
    }
}

// ---- The committed flange weights against the published ones -----------------------------------------------------

// Published approximate weights, kg: the vendor table "ANSI B16.5 Forged Flanges, Unit mm" that the reference
// data quote, small sizes of Class 300, 900, 1500 and 2500.
//
// Most agree within 10 %. The 17 that do not are all lower here than published, and every one of them lies
// between the finished flange and its unmachined blank: the blind with its raised-face height left over the whole
// face, or the weld-neck forging before it is bored. The catalogue figures at those sizes are blank weights (or
// weights for a bore far smaller than standard wall), rounded to whole pounds (10 lb = 4.54 kg); the table keeps
// the weight of the finished part. For those, the test asserts exactly that explanation: the published figure is
// above ours and at most 10 % above the blank.
enum class Published { Agrees, BlankWeight };

struct PublishedWeight {
    const char* rating;
    const char* nps;
    const char* column;  // FLWNWT or BLWT
    double kg;
    Published kind;
};

constexpr Published A = Published::Agrees;
constexpr Published B = Published::BlankWeight;

// One size a line, weld-neck flange then blind.
// clang-format off
const std::vector<PublishedWeight> kPublished = {
    {"300", "1/2", "FLWNWT", 0.78, A},     {"300", "1/2", "BLWT", 0.62, A},
    {"300", "3/4", "FLWNWT", 1.34, A},     {"300", "3/4", "BLWT", 1.16, A},
    {"300", "1", "FLWNWT", 1.64, A},       {"300", "1", "BLWT", 1.42, A},
    {"300", "1-1/4", "FLWNWT", 2.06, A},   {"300", "1-1/4", "BLWT", 1.79, A},
    {"300", "1-1/2", "FLWNWT", 3.06, A},   {"300", "1-1/2", "BLWT", 2.68, A},
    {"300", "2", "FLWNWT", 3.4, A},        {"300", "2", "BLWT", 3.09, A},
    {"300", "2-1/2", "FLWNWT", 5.31, A},   {"300", "2-1/2", "BLWT", 4.75, A},
    {"900", "1/2", "FLWNWT", 2.1, B},      {"900", "1/2", "BLWT", 1.9, A},
    {"900", "3/4", "FLWNWT", 2.72, A},     {"900", "3/4", "BLWT", 2.7, B},
    {"900", "1", "FLWNWT", 3.86, A},       {"900", "1", "BLWT", 4.09, B},
    {"900", "1-1/4", "FLWNWT", 4.54, A},   {"900", "1-1/4", "BLWT", 4.54, A},
    {"900", "1-1/2", "FLWNWT", 5.9, A},    {"900", "1-1/2", "BLWT", 5.9, A},
    {"900", "2", "FLWNWT", 10.89, A},      {"900", "2", "BLWT", 11.34, B},
    {"900", "2-1/2", "FLWNWT", 16.33, A},  {"900", "2-1/2", "BLWT", 16.0, B},
    {"900", "3", "FLWNWT", 15.0, A},       {"900", "3", "BLWT", 13.17, A},
    {"900", "4", "FLWNWT", 23.13, A},
    {"1500", "1/2", "FLWNWT", 2.1, B},     {"1500", "1/2", "BLWT", 1.9, A},
    {"1500", "3/4", "FLWNWT", 2.72, A},    {"1500", "3/4", "BLWT", 2.72, B},
    {"1500", "1", "FLWNWT", 3.86, A},      {"1500", "1", "BLWT", 4.08, B},
    {"1500", "1-1/4", "FLWNWT", 4.54, A},  {"1500", "1-1/4", "BLWT", 4.3, A},
    {"1500", "1-1/2", "FLWNWT", 5.9, A},   {"1500", "1-1/2", "BLWT", 5.9, A},
    {"1500", "2", "FLWNWT", 10.89, A},     {"1500", "2", "BLWT", 11.3, B},
    {"1500", "2-1/2", "FLWNWT", 16.34, A}, {"1500", "2-1/2", "BLWT", 16.0, B},
    {"2500", "1/2", "FLWNWT", 3.18, A},    {"2500", "1/2", "BLWT", 3.18, A},
    {"2500", "3/4", "FLWNWT", 4.08, A},    {"2500", "3/4", "BLWT", 4.54, B},
    {"2500", "1", "FLWNWT", 5.45, A},      {"2500", "1", "BLWT", 5.44, A},
    {"2500", "1-1/4", "FLWNWT", 9.07, B},  {"2500", "1-1/4", "BLWT", 8.16, A},
    {"2500", "1-1/2", "FLWNWT", 11.35, A}, {"2500", "1-1/2", "BLWT", 10.44, A},
    {"2500", "2", "FLWNWT", 19.7, B},      {"2500", "2", "BLWT", 17.71, B},
    {"2500", "2-1/2", "FLWNWT", 23.61, A}, {"2500", "2-1/2", "BLWT", 25.42, B},
    {"2500", "3", "FLWNWT", 42.68, B},     {"2500", "3", "BLWT", 39.04, B},
};
// clang-format on

// The blind before its face is turned down to the raised face; the weld-neck flange before it is bored.
double BlankWeightKg(weights::FlangeDimensions flange, const std::string& column) {
    if (column == "BLWT") {
        flange.thickness += flange.raisedFaceHeight;
        flange.raisedFaceHeight = 0;
        return weights::BlindWeightKg(flange);
    }
    return weights::WeldNeckWeightKg(flange, 0);
}

TEST(PublishedWeights, AgreeOrAreBlankWeights) {
    const auto table = CommittedTable();
    for (const auto& published : kPublished) {
        const auto row = RowOf(table, published.rating, published.nps);
        ASSERT_NE(row, 0u);
        const double ours = Number(table, row, published.column);
        const std::string where = std::string("Class ") + published.rating + " NPS " + published.nps + " " +
                                  published.column + ": ours " + std::to_string(ours) + ", published " +
                                  std::to_string(published.kg);
        if (published.kind == Published::Agrees) {
            EXPECT_NEAR(ours, published.kg, published.kg * 0.10) << where;
        } else {
            const double blank = BlankWeightKg(*weights::FlangeOfRow(table, row), published.column);
            EXPECT_GT(std::abs(ours / published.kg - 1), 0.10) << where << " now agrees; mark it so";
            EXPECT_LT(ours, published.kg) << where;
            EXPECT_LE(published.kg, blank * 1.10) << where << ", blank " << blank;
        }
    }
}

}  // namespace
