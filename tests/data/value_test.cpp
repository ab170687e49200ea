#include "data/value.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "data/db_error.h"
#include "data/number_text.h"

namespace {

TEST(ValueText, NumbersShowInTheirShortestExactForm) {
    EXPECT_EQ(db::Value(95.0).toText(), "95");
    EXPECT_EQ(db::Value(60.3).toText(), "60.3");
    EXPECT_EQ(db::Value(0.1 + 0.2).toText(), "0.30000000000000004");
    EXPECT_EQ(db::Value(-2.5).toText(), "-2.5");
    EXPECT_EQ(db::Value(std::int64_t{4}).toText(), "4");
    EXPECT_EQ(db::Value(std::string("1-1/4")).toText(), "1-1/4");
    EXPECT_EQ(db::Value(std::string("")).toText(), "");
    EXPECT_THROW(db::Value().toText(), db::Error);
}

TEST(ValueNumber, ConvertsNumbersAndNumericTextOnly) {
    EXPECT_DOUBLE_EQ(db::Value(0.12345).toNumber(), 0.12345);
    EXPECT_DOUBLE_EQ(db::Value(std::int64_t{7}).toNumber(), 7.0);
    EXPECT_DOUBLE_EQ(db::Value(std::string(" 2.5 ")).toNumber(), 2.5);
    for (const char* text : {"", "   ", "abc", "1,5", "2.5kg"}) {
        SCOPED_TRACE(text);
        try {
            db::Value(std::string(text)).toNumber();
            ADD_FAILURE() << "converted";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.number(), db::kErrTypeMismatch);
        }
    }
    EXPECT_THROW(db::Value().toNumber(), db::Error);
}

struct ParseCase {
    const char* text;
    std::optional<double> number;
    friend std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << '"' << c.text << '"'; }
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, AcceptsSignDigitsAndPointFraction) {
    EXPECT_EQ(db::ParseNumber(GetParam().text), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Forms, ParseNumberTest,
                         ::testing::Values(ParseCase{"11.0", 11.0}, ParseCase{"5", 5.0}, ParseCase{"  26.0 ", 26.0},
                                           ParseCase{"-3", -3.0}, ParseCase{"+600", 600.0}, ParseCase{".5", 0.5},
                                           ParseCase{"5.", 5.0}, ParseCase{"", std::nullopt},
                                           ParseCase{" ", std::nullopt}, ParseCase{".", std::nullopt},
                                           ParseCase{"-", std::nullopt}, ParseCase{"1e3", std::nullopt},
                                           ParseCase{"0x10", std::nullopt}, ParseCase{"1 2", std::nullopt},
                                           ParseCase{"\t5", std::nullopt}, ParseCase{"1/2", std::nullopt},
                                           ParseCase{"inf", std::nullopt}, ParseCase{"5,0", std::nullopt},
                                           ParseCase{"--5", std::nullopt}, ParseCase{"Class 150", std::nullopt}));

}  // namespace
