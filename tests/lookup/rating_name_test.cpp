#include "lookup/rating_name.h"

#include <gtest/gtest.h>

#include "lookup/flange_table.h"

namespace {

struct RatingCase {
    const char* pn;
    const char* flangeClass;
    const char* name;
};

TEST(RatingName, NamesEachRatingAsTheStandardDoes) {
    const RatingCase cases[] = {
        {"2.0", "150", "PN 20 (2.0 MPa) / Class 150"},
        {"5.0", "300", "PN 50 (5.0 MPa) / Class 300"},
        {"11.0", "600", "PN 110 (11.0 MPa) / Class 600"},
        {"15.0", "900", "PN 150 (15.0 MPa) / Class 900"},
        {"26.0", "1500", "PN 260 (26.0 MPa) / Class 1500"},
        {"42.0", "2500", "PN 420 (42.0 MPa) / Class 2500"},
        {"5.0", "", "PN 50 (5.0 MPa)"},
        {"", "300", "Class 300"},
        {"", "", ""},
        {"5.0X", "300", "PN 5.0X / Class 300"},
        {"0.25", "", "PN 0.25"},
        {"-5", "", "PN -5"},
    };
    for (const RatingCase& c : cases) {
        EXPECT_EQ(lookup::RatingName(c.pn, c.flangeClass), c.name) << c.pn << " / " << c.flangeClass;
    }
}

TEST(RatingName, OfATableRowNamesItsOwnKeys) {
    const lookup::FlangeTable table({{db::Value(std::string("5.0")), db::Value(std::string("300"))},
                                     {db::Value(std::string("2.0")), db::Value()},
                                     {db::Value(std::int64_t{11}), db::Value(std::int64_t{600})}});
    EXPECT_EQ(lookup::RatingNameOfRow(table, 0), "PN 50 (5.0 MPa) / Class 300");
    EXPECT_EQ(lookup::RatingNameOfRow(table, 1), "PN 20 (2.0 MPa)");
    EXPECT_EQ(lookup::RatingNameOfRow(table, 2), "PN 110 (11 MPa) / Class 600");
}

}  // namespace
