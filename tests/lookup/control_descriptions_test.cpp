#include "lookup/control_descriptions.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>

#include "tests/support/fake_controls.h"

namespace {

TEST(ControlDescriptions, NameWhatEveryBoxListAndDrawingOfBothPagesShows) {
    testing_support::FakeControls controls;
    lookup::DescribeControls(controls.bind());

    const std::pair<const char*, const char*> boxes[] = {
        {"FLD", "D — 法兰外径 — outside diameter (mm)"},
        {"BlindD", "D — 法兰外径 — outside diameter (mm)"},
        {"FLWNH", "H — 法兰高度 — length through hub (mm)"},
        {"FlangeLZRWT", "螺柱重量 — weight of one stud bolt (kg)"},
        {"Flangeth", "螺纹 — stud bolt thread (in)"},
        {"FlangeWT", "法兰重量 — weld-neck flange weight (kg)"},
        {"BLinDWT", "法兰盖重量 — blind flange weight (kg)"},
        {"BLinDn", "n — 螺栓孔数量 — number of bolt holes"},
    };
    for (const auto& [box, description] : boxes) {
        EXPECT_EQ(controls.box(box).description, description) << box;
    }
    for (const auto& readouts : {std::span<const lookup::ReadoutColumn>(lookup::kFlangeReadouts),
                                 std::span<const lookup::ReadoutColumn>(lookup::kBlindReadouts)}) {
        for (const lookup::ReadoutColumn& readout : readouts) {
            EXPECT_FALSE(controls.box(readout.box).description.empty()) << readout.box;
        }
    }
    EXPECT_EQ(controls.box("FLWNBS").description, "");

    for (const char* page : {"Flange", "BLinD"}) {
        const std::string prefix(page);
        EXPECT_EQ(controls.list(prefix + "PN").description,
                  "PN (MPa) / Class — 公称压力 / 压力等级 — nominal pressure / pressure class");
        EXPECT_EQ(controls.list(prefix + "DN").description,
                  "DN / NPS (in) — 公称尺寸 / 公称管径 — nominal size / nominal pipe size");
        EXPECT_EQ(controls.list(prefix + "FACING").description, "密封面型式 — facing");
    }
    EXPECT_EQ(controls.list("Flangestandard").description, "标准 — standard");
    EXPECT_EQ(controls.list("Blindstandard").description, "标准 — standard");
    EXPECT_EQ(controls.picture("FlangePic").description,
              "带颈对焊法兰尺寸图 — dimension drawing of the weld-neck flange");
    EXPECT_EQ(controls.picture("BlindPic").description, "法兰盖尺寸图 — dimension drawing of the blind flange");
}

}  // namespace
