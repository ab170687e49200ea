#include <gtest/gtest.h>

#include <ostream>

#include "lookup/window_behaviour.h"
#include "tests/lookup/window_fixture.h"

namespace {

struct QueryCase {
    const char* name;
    const char* unit;
    const char* rating;
    const char* size;
    const char* facing;
    bool found;
    friend std::ostream& operator<<(std::ostream& out, const QueryCase& c) { return out << c.name; }
};

class RecordQueryTest : public testing_support::WindowFixture, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(RecordQueryTest, FindsTheRowOfTheChosenDesignations) {
    startWithFixtureRows();
    const QueryCase& c = GetParam();
    if (std::string(c.unit) == "in") {
        window.BLUnit_in_Click();
    } else if (std::string(c.unit) == "mm") {
        window.BLUnit_mm_Click();
    }
    EXPECT_EQ(window.OpenQuarterlyWQFLRecordset(c.rating, c.size, "blind", c.facing), c.found);
    EXPECT_EQ(!ado.LookupRecordset()->isEof(), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RecordQueryTest,
    ::testing::Values(QueryCase{"metric", "mm", "2.0", "15", "RF", true},
                      QueryCase{"metric_before_any_unit", "", "2.0", "15", "RF", true},
                      QueryCase{"imperial", "in", "150", "1/2", "RF", true},
                      QueryCase{"spaces_trimmed", "mm", "  2.0 ", " 15", "RF  ", true},
                      QueryCase{"tab_not_trimmed", "mm", "2.0\t", "15", "RF", false},
                      QueryCase{"facing_case_ignored", "mm", "2.0", "15", "rf", true},
                      QueryCase{"stored_lower_case", "mm", "2.0", "20", "RF", true},
                      QueryCase{"metric_rating_with_in", "in", "2.0", "1/2", "RF", false},
                      QueryCase{"class_with_mm", "mm", "150", "15", "RF", false},
                      QueryCase{"empty_rating", "mm", "", "15", "RF", false},
                      QueryCase{"empty_size", "mm", "2.0", "", "RF", false},
                      QueryCase{"empty_facing", "mm", "2.0", "15", "", false},
                      QueryCase{"apostrophe_literal", "mm", "2.0", "25'", "RF", true},
                      QueryCase{"apostrophe_injection", "mm", "2.0", "15' OR '1'='1", "RF", false},
                      QueryCase{"imperial_apostrophe", "in", "150", "1'", "RF", true}),
    [](const auto& info) { return std::string(info.param.name); });

class RecordQueryFailureTest : public testing_support::WindowFixture {};

TEST_F(RecordQueryFailureTest, NoConnectionYieldsFalse) {
    window.UserForm_Initialize();
    EXPECT_FALSE(window.OpenQuarterlyWQFLRecordset("2.0", "15", "Flange", "RF"));
    EXPECT_FALSE(ado.LookupRecordset()->isOpen());
}

TEST_F(RecordQueryFailureTest, MissingKeyColumnYieldsFalse) {
    start("CREATE TABLE HG20615 (FLPN TEXT, FLDN TEXT); INSERT INTO HG20615 VALUES ('2.0','15');");
    EXPECT_FALSE(window.OpenQuarterlyWQFLRecordset("2.0", "15", "Flange", "RF"));
}

}  // namespace
