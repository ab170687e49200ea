#include "data/format_weight.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <ostream>

namespace {

struct WeightCase {
    double weight;
    const char* shown;
    friend std::ostream& operator<<(std::ostream& out, const WeightCase& c) { return out << c.weight; }
};

class FormatWeightTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(FormatWeightTest, ShowsAtMostThreeDecimalsWithoutTrailingZeros) {
    EXPECT_EQ(db::FormatWeight(GetParam().weight), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Pattern, FormatWeightTest,
                         ::testing::Values(WeightCase{1.23456, "1.235"}, WeightCase{0.5, "0.5"},
                                           WeightCase{12.1, "12.1"}, WeightCase{3.0, "3"}, WeightCase{0.12345, "0.123"},
                                           WeightCase{0.0004, "0"}, WeightCase{-0.0004, "0"}, WeightCase{0.0, "0"},
                                           WeightCase{1234567.891, "1234567.891"}, WeightCase{2.9999, "3"},
                                           WeightCase{-1.5, "-1.5"}, WeightCase{0.07, "0.07"}));

TEST(FormatWeight, SeparatorIsAPointWhateverTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // The test set-up compiles de_DE.UTF-8 into LOCPATH.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    char comma[8];
    std::snprintf(comma, sizeof comma, "%.1f", 1.5);
    ASSERT_STREQ(comma, "1,5");
    EXPECT_EQ(db::FormatWeight(1.23456), "1.235");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
