#include "lookup/control_descriptions.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>

#include "lookup/other_pages.h"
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

TEST(ControlDescriptions, NameWhatEveryBoxListAndDrawingOfTheOtherFlangeTypesShows) {
    testing_support::FakeControls controls(lookup::kOtherPages);
    lookup::DescribeControls(controls.bind());

    const std::pair<const char*, const char*> boxes[] = {
        {"SOD", "D — 法兰外径 — outside diameter (mm)"},
        {"SON", "N — 法兰颈部直径 — hub diameter (mm)"},
        {"SWH", "H — 法兰高度 — length through hub (mm)"},
        {"LJB", "B — 法兰内径 — bore (mm)"},
        {"SWDepth", "承插孔深度 — socket depth (mm)"},
        {"THT", "T — 螺纹长度 — thread length (mm)"},
        {"THQ", "Q — 沉孔直径 — counterbore diameter (mm)"},
        {"LJr", "r — 内孔圆角半径 — corner radius of the bore (mm)"},
        {"THWT", "法兰重量 — flange weight (kg)"},
        {"LJNUTWT", "螺母重量 — weight of one nut (kg)"},
    };
    for (const auto& [box, description] : boxes) {
        EXPECT_EQ(controls.box(box).description, description) << box;
    }
    const std::pair<const char*, const char*> parts[] = {
        {"SO", "带颈平焊法兰尺寸图 — dimension drawing of the slip-on flange"},
        {"SW", "承插焊法兰尺寸图 — dimension drawing of the socket-welding flange"},
        {"TH", "螺纹法兰尺寸图 — dimension drawing of the threaded flange"},
        {"LJ", "对焊环松套法兰尺寸图 — dimension drawing of the lap-joint flange"},
    };
    for (const auto& [prefix, drawing] : parts) {
        const std::string page(prefix);
        EXPECT_EQ(controls.picture(page + "Pic").description, drawing);
        EXPECT_EQ(controls.list(page + "standard").description, "标准 — standard");
        EXPECT_EQ(controls.list(page + "PN").description,
                  "PN (MPa) / Class — 公称压力 / 压力等级 — nominal pressure / pressure class");
        EXPECT_EQ(controls.list(page + "DN").description,
                  "DN / NPS (in) — 公称尺寸 / 公称管径 — nominal size / nominal pipe size");
        EXPECT_EQ(controls.list(page + "FACING").description, "密封面型式 — facing");
    }
    for (const lookup::PageDescription& page : lookup::kOtherPages) {
        for (const lookup::ReadoutColumn& readout : page.readouts) {
            EXPECT_FALSE(controls.box(readout.box).description.empty()) << readout.box;
        }
    }
    EXPECT_EQ(lookup::FindButtonDescription(lookup::Subject::LapJointFlange)
                  .rfind("查找对焊环松套法兰 Find the lap-joint flange of the standard, rating, size and facing", 0),
              0u);
}

}  // namespace
