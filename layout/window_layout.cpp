#include "layout/window_layout.h"

namespace layout {
namespace {

using Kind = ControlKind;
using Align = TextAlign;

constexpr ControlLayout kFlangePage[] = {
    {"Label8", Kind::Label, "PN", {18, 60, 24, 18}, 0, Align::Left},
    {"Label9", Kind::Label, "DN", {18, 72, 18, 18}, 1, Align::Left},
    {"Flangefind", Kind::CommandButton, "Flangefind", {60, 108, 60, 18}, 2, Align::Centred},
    {"FlangePN", Kind::ComboBox, "", {60, 54, 54, 15}, 3, Align::Left},
    {"FlangeDN", Kind::ComboBox, "", {60, 72, 54, 15}, 4, Align::Left},
    {"FlangeFACING", Kind::ComboBox, "", {60, 90, 54, 15}, 5, Align::Left},
    {"Label10", Kind::Label, "RF", {18, 90, 18, 12}, 6, Align::Left},
    {"FlangeWT", Kind::TextBox, "", {60, 126, 48, 15}, 7, Align::Left},
    {"Label11", Kind::Label, "WT", {18, 132, 18, 12}, 8, Align::Left},
    {"Flangeth", Kind::TextBox, "", {48, 144, 36, 14}, 9, Align::Centred},
    {"FlangeLZR", Kind::TextBox, "", {90, 144, 36, 14}, 10, Align::Centred},
    {"Label12", Kind::Label, "X", {84, 144, 6, 12}, 11, Align::Left},
    {"Label13", Kind::Label, "BOLT", {18, 144, 24, 12}, 12, Align::Left},
    {"FlangeLZRWT", Kind::TextBox, "", {66, 162, 48, 14}, 13, Align::Centred},
    {"Label14", Kind::Label, "BoltWT", {18, 162, 30, 12}, 14, Align::Left},
    {"Label15", Kind::Label, "NUTWT", {18, 180, 30, 12}, 15, Align::Left},
    {"FlangeNUTWT", Kind::TextBox, "", {66, 180, 48, 14}, 16, Align::Centred},
    {"Flangestandard", Kind::ComboBox, "HG20615", {60, 6, 60, 15}, 17, Align::Left},
    {"Label16", Kind::Label, "Standard", {12, 6, 42, 12}, 18, Align::Left},
    {"Frame1", Kind::Frame, "Unit", {18, 24, 96, 30}, 19, Align::Left},
    {"FlangePic", Kind::PictureBox, ":/drawings/FlangeDesign.bmp", {126, 6, 288, 228}, 31, Align::Left},
    {"FLL", Kind::TextBox, "", {156, 60, 30, 14}, 20, Align::Centred},
    {"FLn", Kind::TextBox, "", {126, 60, 24, 14}, 21, Align::Left},
    {"FLWNN", Kind::TextBox, "", {222, 12, 42, 14}, 22, Align::Centred},
    {"PIPEdo", Kind::TextBox, "", {222, 30, 42, 14}, 23, Align::Centred},
    {"FLC", Kind::TextBox, "", {354, 102, 30, 15}, 24, Align::Centred},
    {"FLWNBS", Kind::TextBox, "", {228, 90, 42, 14}, 25, Align::Centred, false},
    {"Flfd", Kind::TextBox, "", {228, 174, 36, 15}, 26, Align::Left},
    {"FLK", Kind::TextBox, "", {228, 192, 36, 15}, 27, Align::Left},
    {"FLD", Kind::TextBox, "", {228, 210, 36, 15}, 28, Align::Left},
    {"FLWNH", Kind::TextBox, "", {372, 78, 36, 15}, 29, Align::Left},
    {"FLf1", Kind::TextBox, "", {348, 141, 30, 15}, 30, Align::Left},
};

constexpr ControlLayout kFlangeUnitFrame[] = {
    {"FLUnit_mm", Kind::OptionButton, "mm", {0, 6, 36, 18}, 0, Align::Left},
    {"FLUnit_in", Kind::OptionButton, "in", {48, 6, 42, 18}, 1, Align::Left},
};

constexpr ControlLayout kBlindPage[] = {
    {"FLPN", Kind::Label, "PN", {12, 60, 24, 18}, 0, Align::Left},
    {"blideDN", Kind::Label, "DN", {12, 72, 18, 18}, 1, Align::Left},
    {"Blindfind", Kind::CommandButton, "blindfind", {54, 108, 60, 18}, 2, Align::Centred},
    {"BLinDPN", Kind::ComboBox, "", {54, 54, 54, 15}, 3, Align::Left},
    {"BLinDDN", Kind::ComboBox, "", {54, 72, 54, 15}, 4, Align::Left},
    {"BLinDFACING", Kind::ComboBox, "", {54, 90, 54, 15}, 5, Align::Left},
    {"Label1", Kind::Label, "RF", {12, 90, 18, 12}, 6, Align::Left},
    {"BLinDWT", Kind::TextBox, "", {54, 126, 48, 15}, 7, Align::Left},
    {"Label2", Kind::Label, "WT", {12, 132, 18, 12}, 8, Align::Left},
    {"BLinDth", Kind::TextBox, "", {42, 144, 36, 14}, 9, Align::Centred},
    {"blindLZR", Kind::TextBox, "", {84, 144, 36, 14}, 10, Align::Centred},
    {"Label3", Kind::Label, "X", {78, 144, 6, 12}, 11, Align::Left},
    {"Label4", Kind::Label, "BOLT", {12, 144, 24, 12}, 12, Align::Left},
    {"blindLZRWT", Kind::TextBox, "", {60, 162, 48, 14}, 13, Align::Centred},
    {"Label5", Kind::Label, "BoltWT", {12, 162, 30, 12}, 14, Align::Left},
    {"Label6", Kind::Label, "NUTWT", {12, 180, 30, 12}, 15, Align::Left},
    {"blindNUTWT", Kind::TextBox, "", {60, 180, 48, 14}, 16, Align::Centred},
    {"Blindstandard", Kind::ComboBox, "HG20615", {54, 6, 60, 15}, 17, Align::Left},
    {"Label7", Kind::Label, "Standard", {6, 6, 42, 12}, 18, Align::Left},
    {"Unit", Kind::Frame, "Unit", {12, 24, 96, 30}, 19, Align::Left},
    {"BlindPic", Kind::PictureBox, ":/drawings/BlindDesign.bmp", {126, 24, 282, 180}, 27, Align::Left},
    {"BLinDL", Kind::TextBox, "", {348, 72, 30, 14}, 20, Align::Centred},
    {"BLinDn", Kind::TextBox, "", {318, 72, 24, 14}, 21, Align::Left},
    {"BlindD", Kind::TextBox, "", {228, 54, 42, 14}, 22, Align::Centred},
    {"BLinDK", Kind::TextBox, "", {228, 78, 42, 14}, 23, Align::Centred},
    {"BLinDC", Kind::TextBox, "", {348, 110, 30, 15}, 24, Align::Centred},
    {"BLinDfd", Kind::TextBox, "", {228, 138, 42, 14}, 25, Align::Centred},
    {"BLinDf1", Kind::TextBox, "", {330, 138, 28, 15}, 26, Align::Left},
};

constexpr ControlLayout kBlindUnitFrame[] = {
    {"BLUnit_mm", Kind::OptionButton, "mm", {0, 6, 36, 18}, 0, Align::Left},
    {"BLUnit_in", Kind::OptionButton, "in", {48, 6, 42, 18}, 1, Align::Left},
};

constexpr PageLayout kPages[] = {
    {"Flange", "管法兰", kFlangePage},
    {"blind", "法兰盖", kBlindPage},
};

constexpr FrameLayout kFrames[] = {
    {"Frame1", kFlangeUnitFrame},
    {"Unit", kBlindUnitFrame},
};

constexpr WindowLayout kMainWindow = {
    .caption = "标准零件",
    .fontFamily = "SimSun",
    .fallbackFontFamily = "AR PL UMing CN",
    .fontPointSize = 9,
    .clientWidth = 444,
    .clientHeight = 273.75,
    .pageSwitcherName = "wqmain2page",
    .pageSwitcher = {6, 6, 426, 264},
    .pageArea = {1.5, 15, 423, 247.5},
    .frameClientLeft = 1.5,
    .frameClientTop = 6,
    .pages = kPages,
    .startPage = 1,
    .frames = kFrames,
};

}  // namespace

const WindowLayout& MainWindowLayout() { return kMainWindow; }

}  // namespace layout
