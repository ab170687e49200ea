#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "tests/lookup/window_fixture.h"

namespace {

// The unit last set (by a click on either page), the rating text, and the drawing expected.
struct DrawingCase {
    const char* name;
    const char* unitClick;
    const char* rating;
    const char* blindDrawing;
    friend std::ostream& operator<<(std::ostream& out, const DrawingCase& c) { return out << c.name; }
};

class FacingDrawingTest : public testing_support::WindowFixture, public ::testing::WithParamInterface<DrawingCase> {
protected:
    void clickUnit(const std::string& click) {
        if (click == "FLUnit_in") {
            window.FLUnit_in_Click();
        } else if (click == "BLUnit_mm") {
            window.BLUnit_mm_Click();
        } else if (click == "BLUnit_in") {
            window.BLUnit_in_Click();
        }
    }
};

TEST_P(FacingDrawingTest, RatingChoosesTheDrawingByTheUnitThreshold) {
    startWithFixtureRows();
    clickUnit(GetParam().unitClick);
    const std::string unitBefore = window.unitType();
    list("BLinDPN").shown = GetParam().rating;
    window.BLinDPN_Change();
    EXPECT_EQ(controls.picture("BlindPic").shown, GetParam().blindDrawing);
    EXPECT_EQ(window.unitType(), unitBefore);

    list("FlangePN").shown = GetParam().rating;
    window.FlangePN_Change();
    const std::string flangeDrawing = std::string("Flange") + (GetParam().blindDrawing + 5);
    EXPECT_EQ(controls.picture("FlangePic").shown, flangeDrawing);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, FacingDrawingTest,
    ::testing::Values(DrawingCase{"mm_low", "BLUnit_mm", "5.0", "BlindRF1.jpg"},
                      DrawingCase{"mm_exactly_11", "BLUnit_mm", "11.0", "BlindRF2.jpg"},
                      DrawingCase{"mm_class_value", "BLUnit_mm", "150", "BlindRF2.jpg"},
                      DrawingCase{"in_low", "BLUnit_in", "300", "BlindRF1.jpg"},
                      DrawingCase{"in_exactly_600", "BLUnit_in", "600", "BlindRF2.jpg"},
                      DrawingCase{"start_no_unit", "", "5.0", "BlindRF2.jpg"},
                      DrawingCase{"start_no_unit_empty", "", "", "BlindRF1.jpg"},
                      DrawingCase{"empty_rating", "BLUnit_in", "", "BlindRF1.jpg"},
                      DrawingCase{"non_numeric", "BLUnit_mm", "PN20", "BlindRF1.jpg"},
                      DrawingCase{"spaces_and_sign", "BLUnit_mm", " +2.0 ", "BlindRF1.jpg"},
                      DrawingCase{"other_page_in", "FLUnit_in", "26.0", "BlindRF1.jpg"}),
    [](const auto& info) { return std::string(info.param.name); });

class MissingDrawingTest : public testing_support::WindowFixture {};

TEST_F(MissingDrawingTest, AMissingFileKeepsThePicture) {
    const std::set<std::string> onlyFirst = {"BlindRF1.jpg"};
    controls.picture("BlindPic").loadable = &onlyFirst;
    window.BLUnit_mm_Click();
    list("BLinDPN").shown = "26.0";
    window.BLinDPN_Change();
    EXPECT_EQ(controls.picture("BlindPic").shown, "design-time");
    list("BLinDPN").shown = "2.0";
    window.BLinDPN_Change();
    EXPECT_EQ(controls.picture("BlindPic").shown, "BlindRF1.jpg");
    list("BLinDPN").shown = "26.0";
    window.BLinDPN_Change();
    EXPECT_EQ(controls.picture("BlindPic").shown, "BlindRF1.jpg");
    EXPECT_TRUE(controls.messages.shown.empty());
}

}  // namespace
