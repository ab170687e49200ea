#include <gtest/gtest.h>

#include "tests/lookup/window_fixture.h"

namespace {

using Items = std::vector<std::string>;

class StartupListsTest : public testing_support::WindowFixture {};

TEST_F(StartupListsTest, FillsBothPagesAlikeWithDistinctRatingsAndTextOrderedSizes) {
    start(
        "CREATE TABLE HG20615 (FLPN TEXT, FLDN TEXT, FLFACING TEXT, FLClass TEXT, FLNPS TEXT);"
        "INSERT INTO HG20615 (FLPN, FLDN, FLFACING) VALUES "
        "('2.0','15','RF'),('2.0','100','RF'),('2.0','125','RF'),('2.0','20','RF'),"
        "('2.0','150','RF'),('5.0','15','RF');");
    EXPECT_EQ(list("BLinDPN").items, (Items{"2.0", "5.0"}));
    EXPECT_EQ(list("BLinDDN").items, (Items{"100", "125", "15", "150", "20"}));
    EXPECT_EQ(list("FlangePN").items, list("BLinDPN").items);
    EXPECT_EQ(list("FlangeDN").items, list("BLinDDN").items);
    EXPECT_EQ(list("BLinDFACING").items, Items{"RF"});
    EXPECT_EQ(list("FlangeFACING").items, Items{"RF"});
    EXPECT_TRUE(controls.messages.shown.empty());
    EXPECT_TRUE(window.unitType().empty());
    EXPECT_EQ(controls.picture("BlindPic").shown, "design-time");
    EXPECT_TRUE(ado.LookupRecordset()->isEof());
}

TEST_F(StartupListsTest, NullKeyIsSkippedNotShownAsText) {
    start(
        "CREATE TABLE HG20615 (FLPN TEXT, FLDN TEXT, FLClass, FLNPS, FLFACING);"
        "INSERT INTO HG20615 (FLPN, FLDN) VALUES (NULL,'15'),('2.0','15');");
    EXPECT_EQ(list("BLinDPN").items, Items{"2.0"});
}

}  // namespace
