#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "tests/lookup/window_fixture.h"

namespace {

using Behaviour = lookup::WindowBehaviour;

// The unit option clicked last, on either page (none: right after start), the rating text, and the drawing each
// page then shows.
struct DrawingCase {
    const char* name;
    void (Behaviour::*unitClick)();
    const char* rating;
    const char* blindDrawing;
    const char* flangeDrawing;
    friend std::ostream& operator<<(std::ostream& out, const DrawingCase& c) { return out << c.name; }
};

class FacingDrawingTest : public testing_support::WindowFixture, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(FacingDrawingTest, RatingChoosesTheDrawingByTheUnitThreshold) {
    startWithFixtureRows();
    if (GetParam().unitClick) {
        (window.*GetParam().unitClick)();
    }
    const std::string unitBefore = window.unitType();
    list("BLinDPN").shown = GetParam().rating;
    window.BLinDPN_Change();
    EXPECT_EQ(controls.picture("BlindPic").shown, GetParam().blindDrawing);
    EXPECT_EQ(window.unitType(), unitBefore);

    list("FlangePN").shown = GetParam().rating;
    window.FlangePN_Change();
    EXPECT_EQ(controls.picture("FlangePic").shown, GetParam().flangeDrawing);
}

constexpr auto kMm = &Behaviour::BLUnit_mm_Click;
constexpr auto kIn = &Behaviour::BLUnit_in_Click;

INSTANTIATE_TEST_SUITE_P(
    Thresholds, FacingDrawingTest,
    ::testing::Values(DrawingCase{"mm_low", kMm, "5.0", "BlindRF1.jpg", "FlangeRF1.jpg"},
                      DrawingCase{"mm_exactly_11", kMm, "11.0", "BlindRF2.jpg", "FlangeRF2.jpg"},
                      DrawingCase{"mm_class_value", kMm, "150", "BlindRF2.jpg", "FlangeRF2.jpg"},
                      DrawingCase{"in_low", kIn, "300", "BlindRF1.jpg", "FlangeRF1.jpg"},
                      DrawingCase{"in_exactly_600", kIn, "600", "BlindRF2.jpg", "FlangeRF2.jpg"},
                      DrawingCase{"start_no_unit", nullptr, "5.0", "BlindRF2.jpg", "FlangeRF2.jpg"},
                      DrawingCase{"start_no_unit_empty", nullptr, "", "BlindRF1.jpg", "FlangeRF1.jpg"},
                      DrawingCase{"empty_rating", kIn, "", "BlindRF1.jpg", "FlangeRF1.jpg"},
                      DrawingCase{"non_numeric", kMm, "PN20", "BlindRF1.jpg", "FlangeRF1.jpg"},
                      DrawingCase{"spaces_and_sign", kMm, " +2.0 ", "BlindRF1.jpg", "FlangeRF1.jpg"},
                      DrawingCase{"other_page_in", &Behaviour::FLUnit_in_Click, "26.0", "BlindRF1.jpg",
                                  "FlangeRF1.jpg"}),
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
