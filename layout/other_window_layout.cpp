/*
 * Constant tables that describe the window for the other flange types: an array of controls for
 * each page and each unit frame, and the window record that ties them together. Names are the
 * links. A page's controls carry a two-letter prefix, and the drawings find their blanks by page
 * name, picture name and prefix plus value, such as SOPic and SOK, so a control renamed here needs
 * the same change in its drawing. Names that differ only in case are distinct: SOn is the bolt
 * hole count and SON the hub's diameter.
 */
#include "layout/window_layout.h"

namespace layout {
namespace {

using Kind = ControlKind;
using Align = TextAlign;

// The pages of the other flange types, each on the pattern of the flange page: the inputs, the weight and the
// bolting on the left; on the right the type's sectional drawing with its read-out boxes over it.
constexpr ControlLayout kSlipOnPage[] = {
    {"SOPNLabel", Kind::Label, "PN", {18, 60, 24, 18}, 0, Align::Left},
    {"SODNLabel", Kind::Label, "DN", {18, 72, 18, 18}, 1, Align::Left},
    {"SOfind", Kind::CommandButton, "SOfind", {60, 108, 60, 18}, 2, Align::Centred},
    {"SOPN", Kind::ComboBox, "", {60, 54, 54, 15}, 3, Align::Left},
    {"SODN", Kind::ComboBox, "", {60, 72, 54, 15}, 4, Align::Left},
    {"SOFACING", Kind::ComboBox, "", {60, 90, 54, 15}, 5, Align::Left},
    {"SOFACINGLabel", Kind::Label, "RF", {18, 90, 18, 12}, 6, Align::Left},
    {"SOWT", Kind::TextBox, "", {60, 126, 48, 15}, 7, Align::Left},
    {"SOWTLabel", Kind::Label, "WT", {18, 132, 18, 12}, 8, Align::Left},
    {"SOth", Kind::TextBox, "", {48, 144, 36, 14}, 9, Align::Centred},
    {"SOLZR", Kind::TextBox, "", {90, 144, 36, 14}, 10, Align::Centred},
    {"SOXLabel", Kind::Label, "X", {84, 144, 6, 12}, 11, Align::Left},
    {"SOBOLTLabel", Kind::Label, "BOLT", {18, 144, 24, 12}, 12, Align::Left},
    {"SOLZRWT", Kind::TextBox, "", {66, 162, 48, 14}, 13, Align::Centred},
    {"SOLZRWTLabel", Kind::Label, "BoltWT", {18, 162, 30, 12}, 14, Align::Left},
    {"SONUTWTLabel", Kind::Label, "NUTWT", {18, 180, 30, 12}, 15, Align::Left},
    {"SONUTWT", Kind::TextBox, "", {66, 180, 48, 14}, 16, Align::Centred},
    {"SOstandard", Kind::ComboBox, "HG20615", {60, 6, 60, 15}, 17, Align::Left},
    {"SOstandardLabel", Kind::Label, "Standard", {12, 6, 42, 12}, 18, Align::Left},
    {"SOUnit", Kind::Frame, "Unit", {18, 24, 96, 30}, 19, Align::Left},
    {"SOPic", Kind::PictureBox, ":/drawings/SlipOnDesign.bmp", {126, 6, 288, 228}, 30, Align::Left},
    {"SOL", Kind::TextBox, "", {156, 60, 30, 14}, 20, Align::Centred},
    {"SOn", Kind::TextBox, "", {126, 60, 24, 14}, 21, Align::Left},
    {"SON", Kind::TextBox, "", {225, 12, 42, 14}, 22, Align::Centred},
    {"SOB", Kind::TextBox, "", {228, 156, 36, 15}, 23, Align::Centred},
    {"SOC", Kind::TextBox, "", {354, 105, 30, 15}, 24, Align::Centred},
    {"SOfd", Kind::TextBox, "", {228, 174, 36, 15}, 25, Align::Left},
    {"SOK", Kind::TextBox, "", {228, 192, 36, 15}, 26, Align::Left},
    {"SOD", Kind::TextBox, "", {228, 210, 36, 15}, 27, Align::Left},
    {"SOH", Kind::TextBox, "", {372, 87, 36, 15}, 28, Align::Left},
    {"SOf1", Kind::TextBox, "", {348, 141, 30, 15}, 29, Align::Left},
};

// The places are counted from the frame, not from the page: 0 and 48 across, in a frame that
// itself stands at 18. The second button ends at 48 + 42 = 90, within the frame's width of 96.
constexpr ControlLayout kSlipOnUnitFrame[] = {
    {"SOUnit_mm", Kind::OptionButton, "mm", {0, 6, 36, 18}, 0, Align::Left},
    {"SOUnit_in", Kind::OptionButton, "in", {48, 6, 42, 18}, 1, Align::Left},
};

// Diameters are stacked so that a wider one lies farther from the part, which keeps its extension
// lines outside the narrower dimensions. Below the part fd, K and D have their tops at 174, 192
// and 210 for radii of 71, 98 and 128; above it B at 42 lies nearer than N at 12, for radii of 48
// and 65. A new diameter box has to take its place in that order.
constexpr ControlLayout kSocketWeldPage[] = {
    {"SWPNLabel", Kind::Label, "PN", {18, 60, 24, 18}, 0, Align::Left},
    {"SWDNLabel", Kind::Label, "DN", {18, 72, 18, 18}, 1, Align::Left},
    {"SWfind", Kind::CommandButton, "SWfind", {60, 108, 60, 18}, 2, Align::Centred},
    {"SWPN", Kind::ComboBox, "", {60, 54, 54, 15}, 3, Align::Left},
    {"SWDN", Kind::ComboBox, "", {60, 72, 54, 15}, 4, Align::Left},
    {"SWFACING", Kind::ComboBox, "", {60, 90, 54, 15}, 5, Align::Left},
    {"SWFACINGLabel", Kind::Label, "RF", {18, 90, 18, 12}, 6, Align::Left},
    {"SWWT", Kind::TextBox, "", {60, 126, 48, 15}, 7, Align::Left},
    {"SWWTLabel", Kind::Label, "WT", {18, 132, 18, 12}, 8, Align::Left},
    {"SWth", Kind::TextBox, "", {48, 144, 36, 14}, 9, Align::Centred},
    {"SWLZR", Kind::TextBox, "", {90, 144, 36, 14}, 10, Align::Centred},
    {"SWXLabel", Kind::Label, "X", {84, 144, 6, 12}, 11, Align::Left},
    {"SWBOLTLabel", Kind::Label, "BOLT", {18, 144, 24, 12}, 12, Align::Left},
    {"SWLZRWT", Kind::TextBox, "", {66, 162, 48, 14}, 13, Align::Centred},
    {"SWLZRWTLabel", Kind::Label, "BoltWT", {18, 162, 30, 12}, 14, Align::Left},
    {"SWNUTWTLabel", Kind::Label, "NUTWT", {18, 180, 30, 12}, 15, Align::Left},
    {"SWNUTWT", Kind::TextBox, "", {66, 180, 48, 14}, 16, Align::Centred},
    {"SWstandard", Kind::ComboBox, "HG20615", {60, 6, 60, 15}, 17, Align::Left},
    {"SWstandardLabel", Kind::Label, "Standard", {12, 6, 42, 12}, 18, Align::Left},
    {"SWUnit", Kind::Frame, "Unit", {18, 24, 96, 30}, 19, Align::Left},
    {"SWPic", Kind::PictureBox, ":/drawings/SocketWeldDesign.bmp", {126, 6, 288, 228}, 31, Align::Left},
    {"SWL", Kind::TextBox, "", {156, 60, 30, 14}, 20, Align::Centred},
    {"SWn", Kind::TextBox, "", {126, 60, 24, 14}, 21, Align::Left},
    {"SWN", Kind::TextBox, "", {225, 12, 42, 14}, 22, Align::Centred},
    {"SWB", Kind::TextBox, "", {225, 42, 42, 14}, 23, Align::Centred},
    {"SWDepth", Kind::TextBox, "", {249, 81, 24, 15}, 24, Align::Centred},
    {"SWC", Kind::TextBox, "", {354, 105, 30, 15}, 25, Align::Centred},
    {"SWfd", Kind::TextBox, "", {228, 174, 36, 15}, 26, Align::Left},
    {"SWK", Kind::TextBox, "", {228, 192, 36, 15}, 27, Align::Left},
    {"SWD", Kind::TextBox, "", {228, 210, 36, 15}, 28, Align::Left},
    {"SWH", Kind::TextBox, "", {372, 87, 36, 15}, 29, Align::Left},
    {"SWf1", Kind::TextBox, "", {348, 141, 30, 15}, 30, Align::Left},
};

// Joined to the page through the name SWUnit, which has to be spelled alike in the page's Frame
// entry and in kFrames.
constexpr ControlLayout kSocketWeldUnitFrame[] = {
    {"SWUnit_mm", Kind::OptionButton, "mm", {0, 6, 36, 18}, 0, Align::Left},
    {"SWUnit_in", Kind::OptionButton, "in", {48, 6, 42, 18}, 1, Align::Left},
};

// The box THT has to fit inside the bore, where the thread's length is drawn. It is centred on 249
// + 12 = 261, 15 to the right of the axis at 246, and reaches 27 from the axis. With 383 pixels to
// the picture's width of 288 that is about 36 pixels, within the thread's inner radius of 44. A
// wider box would run into the wall.
constexpr ControlLayout kThreadedPage[] = {
    {"THPNLabel", Kind::Label, "PN", {18, 60, 24, 18}, 0, Align::Left},
    {"THDNLabel", Kind::Label, "DN", {18, 72, 18, 18}, 1, Align::Left},
    {"THfind", Kind::CommandButton, "THfind", {60, 108, 60, 18}, 2, Align::Centred},
    {"THPN", Kind::ComboBox, "", {60, 54, 54, 15}, 3, Align::Left},
    {"THDN", Kind::ComboBox, "", {60, 72, 54, 15}, 4, Align::Left},
    {"THFACING", Kind::ComboBox, "", {60, 90, 54, 15}, 5, Align::Left},
    {"THFACINGLabel", Kind::Label, "RF", {18, 90, 18, 12}, 6, Align::Left},
    {"THWT", Kind::TextBox, "", {60, 126, 48, 15}, 7, Align::Left},
    {"THWTLabel", Kind::Label, "WT", {18, 132, 18, 12}, 8, Align::Left},
    {"THth", Kind::TextBox, "", {48, 144, 36, 14}, 9, Align::Centred},
    {"THLZR", Kind::TextBox, "", {90, 144, 36, 14}, 10, Align::Centred},
    {"THXLabel", Kind::Label, "X", {84, 144, 6, 12}, 11, Align::Left},
    {"THBOLTLabel", Kind::Label, "BOLT", {18, 144, 24, 12}, 12, Align::Left},
    {"THLZRWT", Kind::TextBox, "", {66, 162, 48, 14}, 13, Align::Centred},
    {"THLZRWTLabel", Kind::Label, "BoltWT", {18, 162, 30, 12}, 14, Align::Left},
    {"THNUTWTLabel", Kind::Label, "NUTWT", {18, 180, 30, 12}, 15, Align::Left},
    {"THNUTWT", Kind::TextBox, "", {66, 180, 48, 14}, 16, Align::Centred},
    {"THstandard", Kind::ComboBox, "HG20615", {60, 6, 60, 15}, 17, Align::Left},
    {"THstandardLabel", Kind::Label, "Standard", {12, 6, 42, 12}, 18, Align::Left},
    {"THUnit", Kind::Frame, "Unit", {18, 24, 96, 30}, 19, Align::Left},
    {"THPic", Kind::PictureBox, ":/drawings/ThreadedDesign.bmp", {126, 6, 288, 228}, 31, Align::Left},
    {"THL", Kind::TextBox, "", {156, 60, 30, 14}, 20, Align::Centred},
    {"THn", Kind::TextBox, "", {126, 60, 24, 14}, 21, Align::Left},
    {"THN", Kind::TextBox, "", {225, 12, 42, 14}, 22, Align::Centred},
    {"THT", Kind::TextBox, "", {249, 90, 24, 15}, 23, Align::Centred},
    {"THQ", Kind::TextBox, "", {225, 42, 42, 14}, 24, Align::Centred},
    {"THC", Kind::TextBox, "", {354, 105, 30, 15}, 25, Align::Centred},
    {"THfd", Kind::TextBox, "", {228, 174, 36, 15}, 26, Align::Left},
    {"THK", Kind::TextBox, "", {228, 192, 36, 15}, 27, Align::Left},
    {"THD", Kind::TextBox, "", {228, 210, 36, 15}, 28, Align::Left},
    {"THH", Kind::TextBox, "", {372, 87, 36, 15}, 29, Align::Left},
    {"THf1", Kind::TextBox, "", {348, 141, 30, 15}, 30, Align::Left},
};

// The two buttons differ from the other pages' only in their prefix, so a change to the choice of
// units has to be made in all four frame tables.
constexpr ControlLayout kThreadedUnitFrame[] = {
    {"THUnit_mm", Kind::OptionButton, "mm", {0, 6, 36, 18}, 0, Align::Left},
    {"THUnit_in", Kind::OptionButton, "in", {48, 6, 42, 18}, 1, Align::Left},
};

// There is no fd or f1, because the lap-joint flange is painted without a raised face and its
// drawing does not ask for them; giving it a face would need both boxes first. LJr is the box this
// page adds. It stands left of the axis, centred on 231 against 246, since its leader runs on to
// the rounded corner at the left side of the bore.
constexpr ControlLayout kLapJointPage[] = {
    {"LJPNLabel", Kind::Label, "PN", {18, 60, 24, 18}, 0, Align::Left},
    {"LJDNLabel", Kind::Label, "DN", {18, 72, 18, 18}, 1, Align::Left},
    {"LJfind", Kind::CommandButton, "LJfind", {60, 108, 60, 18}, 2, Align::Centred},
    {"LJPN", Kind::ComboBox, "", {60, 54, 54, 15}, 3, Align::Left},
    {"LJDN", Kind::ComboBox, "", {60, 72, 54, 15}, 4, Align::Left},
    {"LJFACING", Kind::ComboBox, "", {60, 90, 54, 15}, 5, Align::Left},
    {"LJFACINGLabel", Kind::Label, "RF", {18, 90, 18, 12}, 6, Align::Left},
    {"LJWT", Kind::TextBox, "", {60, 126, 48, 15}, 7, Align::Left},
    {"LJWTLabel", Kind::Label, "WT", {18, 132, 18, 12}, 8, Align::Left},
    {"LJth", Kind::TextBox, "", {48, 144, 36, 14}, 9, Align::Centred},
    {"LJLZR", Kind::TextBox, "", {90, 144, 36, 14}, 10, Align::Centred},
    {"LJXLabel", Kind::Label, "X", {84, 144, 6, 12}, 11, Align::Left},
    {"LJBOLTLabel", Kind::Label, "BOLT", {18, 144, 24, 12}, 12, Align::Left},
    {"LJLZRWT", Kind::TextBox, "", {66, 162, 48, 14}, 13, Align::Centred},
    {"LJLZRWTLabel", Kind::Label, "BoltWT", {18, 162, 30, 12}, 14, Align::Left},
    {"LJNUTWTLabel", Kind::Label, "NUTWT", {18, 180, 30, 12}, 15, Align::Left},
    {"LJNUTWT", Kind::TextBox, "", {66, 180, 48, 14}, 16, Align::Centred},
    {"LJstandard", Kind::ComboBox, "HG20615", {60, 6, 60, 15}, 17, Align::Left},
    {"LJstandardLabel", Kind::Label, "Standard", {12, 6, 42, 12}, 18, Align::Left},
    {"LJUnit", Kind::Frame, "Unit", {18, 24, 96, 30}, 19, Align::Left},
    {"LJPic", Kind::PictureBox, ":/drawings/LapJointDesign.bmp", {126, 6, 288, 228}, 29, Align::Left},
    {"LJL", Kind::TextBox, "", {156, 60, 30, 14}, 20, Align::Centred},
    {"LJn", Kind::TextBox, "", {126, 60, 24, 14}, 21, Align::Left},
    {"LJN", Kind::TextBox, "", {225, 12, 42, 14}, 22, Align::Centred},
    {"LJB", Kind::TextBox, "", {225, 42, 42, 14}, 23, Align::Centred},
    {"LJr", Kind::TextBox, "", {219, 102, 24, 15}, 24, Align::Centred},
    {"LJC", Kind::TextBox, "", {354, 105, 30, 15}, 25, Align::Centred},
    {"LJK", Kind::TextBox, "", {228, 192, 36, 15}, 26, Align::Left},
    {"LJD", Kind::TextBox, "", {228, 210, 36, 15}, 27, Align::Left},
    {"LJH", Kind::TextBox, "", {372, 87, 36, 15}, 28, Align::Left},
};

// Being counted from the frame, these places need no change when LJUnit moves on the page.
constexpr ControlLayout kLapJointUnitFrame[] = {
    {"LJUnit_mm", Kind::OptionButton, "mm", {0, 6, 36, 18}, 0, Align::Left},
    {"LJUnit_in", Kind::OptionButton, "in", {48, 6, 42, 18}, 1, Align::Left},
};

// The first string is the key by which a drawing finds its page, so it has to match the one in
// that drawing's Blanks exactly. The order matters as well: the window record starts on page 0,
// which is the slip-on page only while that entry stands first.
constexpr PageLayout kPages[] = {
    {"SlipOn", "带颈平焊法兰", kSlipOnPage},
    {"SocketWeld", "承插焊法兰", kSocketWeldPage},
    {"Threaded", "螺纹法兰", kThreadedPage},
    {"LapJoint", "对焊环松套法兰", kLapJointPage},
};

// Each name repeats that of a Frame control on one of the pages, and the array beside it lists
// what stands inside. A further page with a unit frame needs a table of its own, an entry here and
// one in kPages.
constexpr FrameLayout kFrames[] = {
    {"SOUnit", kSlipOnUnitFrame},
    {"SWUnit", kSocketWeldUnitFrame},
    {"THUnit", kThreadedUnitFrame},
    {"LJUnit", kLapJointUnitFrame},
};

// The main window's size, font and tab control, with four pages.
constexpr WindowLayout kOtherWindow = {
    .caption = "其他法兰",
    .fontFamily = "SimSun",
    .fallbackFontFamily = "AR PL UMing CN",
    .fontPointSize = 9,
    .clientWidth = 444,
    .clientHeight = 273.75,
    .pageSwitcherName = "otherFlangesPages",
    .pageSwitcher = {6, 6, 426, 264},
    .pageArea = {1.5, 15, 423, 247.5},
    .frameClientLeft = 1.5,
    .frameClientTop = 6,
    .pages = kPages,
    .startPage = 0,
    .frames = kFrames,
};

}  // namespace

// Hands out the one constant record, which is fixed at compile time and lives as long as the
// program. The drawings can therefore work out their blanks from it once, on first use, and keep
// them.
const WindowLayout& OtherWindowLayout() { return kOtherWindow; }

}  // namespace layout
