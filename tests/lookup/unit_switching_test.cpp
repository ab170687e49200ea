#include <gtest/gtest.h>

#include "tests/lookup/window_fixture.h"

namespace {

using Items = std::vector<std::string>;

class UnitSwitchingTest : public testing_support::WindowFixture {};

TEST_F(UnitSwitchingTest, InchAndMillimetreReloadOnlyTheirPagesLists) {
    startWithFixtureRows();
    window.BLUnit_in_Click();
    EXPECT_EQ(window.unitType(), "in");
    EXPECT_EQ(list("BLinDPN").items, (Items{"150", "300", "600"}));
    EXPECT_EQ(list("BLinDDN").items, (Items{"1/2", "3/4", "1'"}));
    EXPECT_EQ(list("FlangePN").items, (Items{"2.0", "5.0", "11.0"}));
    EXPECT_EQ(list("BLinDFACING").items, Items{"RF"});

    window.BLUnit_mm_Click();
    EXPECT_EQ(window.unitType(), "mm");
    EXPECT_EQ(list("BLinDPN").items, (Items{"2.0", "5.0", "11.0"}));
    EXPECT_EQ(list("BLinDDN").items, (Items{"15", "20", "25'"}));

    window.FLUnit_in_Click();
    EXPECT_EQ(list("FlangePN").items, (Items{"150", "300", "600"}));
    EXPECT_EQ(list("BLinDPN").items, (Items{"2.0", "5.0", "11.0"}));
    window.FLUnit_mm_Click();
    EXPECT_EQ(list("FlangeDN").items, (Items{"15", "20", "25'"}));
}

TEST_F(UnitSwitchingTest, WithoutAConnectionTheListsAreEmptied) {
    window.UserForm_Initialize();
    list("FlangePN").items = {"stale"};
    list("FlangeDN").items = {"stale"};
    window.FLUnit_in_Click();
    EXPECT_TRUE(list("FlangePN").items.empty());
    EXPECT_TRUE(list("FlangeDN").items.empty());
    EXPECT_EQ(window.unitType(), "in");
}

TEST_F(UnitSwitchingTest, BlankingTheRatingRaisesItsChangeAndShowsTheFirstDrawing) {
    startWithFixtureRows();
    list("BLinDPN").shown = "26.0";
    list("BLinDPN").onChange = [this] { window.BLinDPN_Change(); };
    window.BLUnit_in_Click();
    EXPECT_EQ(controls.picture("BlindPic").shown, "BlindRF1.jpg");
    EXPECT_EQ(controls.picture("FlangePic").shown, "design-time");
}

}  // namespace
