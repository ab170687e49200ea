#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "tests/support/fixture_database.h"
#include "tests/ui/window_probe.h"
#include "ui/picture_view.h"

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

using Boxes = std::map<std::string, QString>;

constexpr const char* kFlangeBoxes[] = {"FLD",         "FLK",         "FLn",      "FLL",      "FLC",
                                        "Flfd",        "FLf1",        "FlangeWT", "Flangeth", "FlangeLZR",
                                        "FlangeLZRWT", "FlangeNUTWT", "PIPEdo",   "FLWNN",    "FLWNH"};
constexpr const char* kBlindBoxes[] = {"BlindD",  "BLinDK",  "BLinDn",  "BLinDL",   "BLinDC",     "BLinDfd",
                                       "BLinDf1", "BLinDWT", "BLinDth", "blindLZR", "blindLZRWT", "blindNUTWT"};

Boxes BoxTexts(wqmain2& window) {
    Boxes texts;
    for (const char* name : kFlangeBoxes) {
        texts[name] = Named<QLineEdit>(window, name).text();
    }
    for (const char* name : kBlindBoxes) {
        texts[name] = Named<QLineEdit>(window, name).text();
    }
    texts["FLWNBS"] = Named<QLineEdit>(window, "FLWNBS").text();
    return texts;
}

QImage Shown(wqmain2& window, const char* picture) {
    return Named<ui::PictureView>(window, picture).picture().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage DesignDrawing(const char* resource) {
    return QImage(QString::fromUtf8(resource)).convertToFormat(QImage::Format_RGB32);
}

TEST(MainWindow, OpensOnTheBlindPageWithFilledListsEmptyBoxesAndTheDesignDrawings) {
    OpenWindow open;
    wqmain2& window = open.window();
    EXPECT_TRUE(open.messages().empty());
    EXPECT_TRUE(Named<QWidget>(window, "blind").isVisible());
    EXPECT_FALSE(Named<QWidget>(window, "Flange").isVisible());
    EXPECT_EQ(Named<QWidget>(window, "wqmain2page").findChild<QTabBar*>()->currentIndex(), 1);

    for (const char* page : {"Flange", "BLinD"}) {
        SCOPED_TRACE(page);
        const std::string prefix(page);
        EXPECT_EQ(Items(Named<QComboBox>(window, (prefix + "PN").c_str())), QStringList({u"2.0"_s, u"5.0"_s, u"11.0"_s}));
        EXPECT_EQ(Items(Named<QComboBox>(window, (prefix + "DN").c_str())), QStringList({u"15"_s, u"20"_s}));
        EXPECT_EQ(Items(Named<QComboBox>(window, (prefix + "FACING").c_str())), QStringList({u"RF"_s}));
        for (const char* list : {"PN", "DN", "FACING"}) {
            EXPECT_EQ(Named<QComboBox>(window, (prefix + list).c_str()).currentText(), QString());
        }
    }
    for (const char* standard : {"Flangestandard", "Blindstandard"}) {
        EXPECT_EQ(Named<QComboBox>(window, standard).currentText(), u"HG20615"_s);
        EXPECT_EQ(Named<QComboBox>(window, standard).count(), 0);
    }
    for (const auto& [name, text] : BoxTexts(window)) {
        EXPECT_EQ(text, QString()) << name;
    }
    for (const char* option : {"FLUnit_mm", "FLUnit_in", "BLUnit_mm", "BLUnit_in"}) {
        EXPECT_FALSE(Named<QRadioButton>(window, option).isChecked()) << option;
    }
    EXPECT_EQ(Shown(window, "FlangePic").size(), QSize(383, 288));
    EXPECT_EQ(Shown(window, "BlindPic").size(), QSize(313, 174));
    EXPECT_EQ(Shown(window, "FlangePic"), DesignDrawing(":/drawings/FlangeDesign.bmp"));
    EXPECT_EQ(Shown(window, "BlindPic"), DesignDrawing(":/drawings/BlindDesign.bmp"));
}

struct LookupCase {
    const char* name;
    const char* page;                  // "Flange" or "BLinD": the prefix of the page's list names
    const char* inchOption = nullptr;  // clicked first when set
    const char* standard = nullptr;    // typed over "HG20615" when set
    const char* rating = nullptr;      // the rating, size and facing chosen when set
    const char* size = nullptr;
    const char* facing = nullptr;
    const char* message = nullptr;  // the message box shown, if any
    Boxes filled = {};              // the boxes the lookup writes; every other box keeps what the user typed
};

const QString kTyped = u"typed"_s;

const Boxes kFlangeRow = {{"FLD", u"90"_s},       {"FLK", u"60.3"_s},          {"FLn", u"4"_s},
                          {"FLL", u"15.9"_s},     {"FLC", u"9.6"_s},           {"Flfd", u"35.1"_s},
                          {"FLf1", u"2"_s},       {"FlangeWT", u"12.34567"_s}, {"Flangeth", u"M14"_s},
                          {"FlangeLZR", u"55"_s}, {"FlangeLZRWT", u"0.123"_s}, {"FlangeNUTWT", u"0.046"_s},
                          {"PIPEdo", u"21.3"_s},  {"FLWNN", u"30"_s},          {"FLWNH", u"46"_s}};
const Boxes kBlindRow = {{"BlindD", u"90"_s},   {"BLinDK", u"60.3"_s},      {"BLinDn", u"4"_s},
                         {"BLinDL", u"15.9"_s}, {"BLinDC", u"9.6"_s},       {"BLinDfd", u"35.1"_s},
                         {"BLinDf1", u"2"_s},   {"BLinDWT", u"0.9"_s},      {"BLinDth", u"M14"_s},
                         {"blindLZR", u"55"_s}, {"blindLZRWT", u"0.123"_s}, {"blindNUTWT", u"0.046"_s}};

void PrintTo(const LookupCase& lookup, std::ostream* out) { *out << lookup.name; }

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, FillsItsPageOrAnswersWithAMessage) {
    const LookupCase& lookup = GetParam();
    OpenWindow open;
    wqmain2& window = open.window();
    for (auto& [name, text] : BoxTexts(window)) {
        Named<QLineEdit>(window, name.c_str()).setText(kTyped);
    }
    const std::string prefix = lookup.page;
    const bool flange = prefix == "Flange";
    open.showPage(flange ? "Flange" : "blind");
    if (lookup.inchOption) {
        open.click(lookup.inchOption);
    }
    if (lookup.standard) {
        open.type(flange ? "Flangestandard" : "Blindstandard", QString::fromUtf8(lookup.standard));
    }
    if (lookup.rating) {
        open.choose((prefix + "PN").c_str(), QString::fromUtf8(lookup.rating));
        open.choose((prefix + "DN").c_str(), QString::fromUtf8(lookup.size));
        open.choose((prefix + "FACING").c_str(), QString::fromUtf8(lookup.facing));
    }
    open.click(flange ? "Flangefind" : "Blindfind");

    if (lookup.message) {
        ASSERT_EQ(open.messages().size(), 1u);
        const SeenMessage& seen = open.messages().front();
        EXPECT_EQ(seen.text, QString::fromUtf8(lookup.message));
        EXPECT_EQ(seen.title, u"hgflange"_s);
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok);
        EXPECT_TRUE(seen.modal);
    } else {
        EXPECT_TRUE(open.messages().empty());
    }
    for (const auto& [name, text] : BoxTexts(window)) {
        const auto filled = lookup.filled.find(name);
        EXPECT_EQ(text, filled == lookup.filled.end() ? kTyped : filled->second) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothPages, Lookup,
    ::testing::Values(LookupCase{.name = "FlangeFound",
                                 .page = "Flange",
                                 .rating = "2.0",
                                 .size = "15",
                                 .facing = "RF",
                                 .filled = kFlangeRow},
                      LookupCase{.name = "BlindFoundInInches",
                                 .page = "BLinD",
                                 .inchOption = "BLUnit_in",
                                 .rating = "150",
                                 .size = "1/2",
                                 .facing = "RF",
                                 .filled = kBlindRow},
                      LookupCase{.name = "FlangeWithNothingChosen", .page = "Flange", .message = "NO find"},
                      LookupCase{.name = "BlindWithoutMatchingRow",
                                 .page = "BLinD",
                                 .rating = "11.0",
                                 .size = "20",
                                 .facing = "RF",
                                 .message = "NO find"},
                      LookupCase{.name = "FlangeOtherStandard",
                                 .page = "Flange",
                                 .standard = "HG20592",
                                 .rating = "2.0",
                                 .size = "15",
                                 .facing = "RF",
                                 .message = "HOLD"},
                      LookupCase{.name = "BlindOtherStandard",
                                 .page = "BLinD",
                                 .standard = "HG20592",
                                 .rating = "2.0",
                                 .size = "15",
                                 .facing = "RF",
                                 .message = "HOLD"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(UnitOptions, ReloadTheirPageListsAndLeaveTheOtherPageAlone) {
    OpenWindow open;
    wqmain2& window = open.window();
    const QStringList metricRatings{u"2.0"_s, u"5.0"_s, u"11.0"_s};
    const QStringList metricSizes{u"15"_s, u"20"_s};
    const QStringList classes{u"150"_s, u"300"_s, u"600"_s};
    const QStringList pipeSizes{u"1/2"_s, u"3/4"_s};
    const auto expectLists = [&window](const char* prefix, const QStringList& ratings, const QStringList& sizes) {
        SCOPED_TRACE(prefix);
        EXPECT_EQ(Items(Named<QComboBox>(window, (std::string(prefix) + "PN").c_str())), ratings);
        EXPECT_EQ(Items(Named<QComboBox>(window, (std::string(prefix) + "DN").c_str())), sizes);
        EXPECT_EQ(Items(Named<QComboBox>(window, (std::string(prefix) + "FACING").c_str())), QStringList{u"RF"_s});
    };

    open.showPage("Flange");
    open.click("FLUnit_in");
    expectLists("Flange", classes, pipeSizes);
    expectLists("BLinD", metricRatings, metricSizes);
    EXPECT_FALSE(Named<QRadioButton>(window, "BLUnit_mm").isChecked());
    EXPECT_FALSE(Named<QRadioButton>(window, "BLUnit_in").isChecked());

    // Selected by keyboard: the space bar on the focused option.
    open.showPage("blind");
    Named<QRadioButton>(window, "BLUnit_in").setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Named<QRadioButton>(window, "BLUnit_in"), Qt::Key_Space);
    expectLists("BLinD", classes, pipeSizes);
    EXPECT_TRUE(Named<QRadioButton>(window, "FLUnit_in").isChecked());

    open.showPage("Flange");
    open.click("FLUnit_mm");
    expectLists("Flange", metricRatings, metricSizes);
    EXPECT_FALSE(Named<QRadioButton>(window, "FLUnit_in").isChecked());
    EXPECT_TRUE(Named<QRadioButton>(window, "BLUnit_in").isChecked());
    EXPECT_TRUE(open.messages().empty());
}

// Runs the window in a scratch working directory that holds the named drawing files, each of its own size.
class FacingDrawings : public ::testing::Test {
protected:
    void writeDrawings(std::initializer_list<const char*> files) { drawings.write(files); }
    static QSize sizeOf(const std::string& file) { return DrawingFolder::sizeOf(file); }

    DrawingFolder drawings;
};

TEST_F(FacingDrawings, FollowTheRatingTypedOrChosen) {
    writeDrawings({"FlangeRF1.jpg", "FlangeRF2.jpg", "BlindRF1.jpg", "BlindRF2.jpg"});
    struct Change {
        const char* unitOption;
        const char* ratingList;
        const char* typed;
        const char* completed;
        const char* picture;
        const char* drawing;
    };
    const Change changes[] = {
        {"FLUnit_mm", "FlangePN", "5", "5.0", "FlangePic", "FlangeRF1.jpg"},
        {"FLUnit_mm", "FlangePN", "11", "11.0", "FlangePic", "FlangeRF2.jpg"},
        {"BLUnit_in", "BLinDPN", "3", "300", "BlindPic", "BlindRF1.jpg"},
        {"BLUnit_in", "BLinDPN", "6", "600", "BlindPic", "BlindRF2.jpg"},
        {"BLUnit_in", "BLinDPN", "Class", "Class", "BlindPic", "BlindRF1.jpg"},
    };
    OpenWindow open;
    for (const Change& change : changes) {
        SCOPED_TRACE(std::string(change.ratingList) + " " + change.typed);
        open.showPage(std::string(change.picture) == "FlangePic" ? "Flange" : "blind");
        open.click(change.unitOption);
        open.type(change.ratingList, QString::fromUtf8(change.typed));
        EXPECT_EQ(Named<QComboBox>(open.window(), change.ratingList).currentText(),
                  QString::fromUtf8(change.completed));
        EXPECT_EQ(Shown(open.window(), change.picture).size(), sizeOf(change.drawing));
    }
    EXPECT_TRUE(open.messages().empty());
}

TEST_F(FacingDrawings, AMissingFileKeepsThePictureShown) {
    writeDrawings({"FlangeRF1.jpg"});
    OpenWindow open;
    wqmain2& window = open.window();
    open.showPage("Flange");
    open.click("FLUnit_mm");
    open.choose("FlangePN", u"2.0"_s);
    ASSERT_EQ(Shown(window, "FlangePic").size(), sizeOf("FlangeRF1.jpg"));
    open.choose("FlangePN", u"11.0"_s);
    EXPECT_EQ(Shown(window, "FlangePic").size(), sizeOf("FlangeRF1.jpg"));

    open.showPage("blind");
    open.choose("BLinDPN", u"2.0"_s);
    EXPECT_EQ(Shown(window, "BlindPic"), DesignDrawing(":/drawings/BlindDesign.bmp"));
    EXPECT_TRUE(open.messages().empty());
}

// Every control's state as text: shown text, list items, selection, picture.
std::map<QString, QString> Snapshot(wqmain2& window) {
    std::map<QString, QString> state;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            state[name] = list->currentText() + u" | "_s + Items(*list).join(u","_s);
        } else if (auto* box = qobject_cast<QLineEdit*>(control); box && !name.isEmpty()) {
            state[name] = box->text();
        } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
            state[name] = option->isChecked() ? u"selected"_s : u""_s;
        } else if (auto* picture = qobject_cast<ui::PictureView*>(control)) {
            state[name] = QString::number(picture->picture().cacheKey());
        }
    }
    return state;
}

TEST(MainWindow, SwitchingPagesChangesNothing) {
    OpenWindow open;
    wqmain2& window = open.window();
    open.click("BLUnit_mm");
    open.choose("BLinDPN", u"2.0"_s);
    open.choose("BLinDDN", u"15"_s);
    open.choose("BLinDFACING", u"RF"_s);
    open.click("Blindfind");
    open.showPage("Flange");
    EXPECT_TRUE(Named<QWidget>(window, "Flange").isVisible());
    EXPECT_FALSE(Named<QWidget>(window, "blind").isVisible());
    open.click("FLUnit_in");
    open.type("FlangeDN", u"3/"_s);
    Named<QLineEdit>(window, "FLD").setText(u"typed by the user"_s);

    const auto before = Snapshot(window);
    open.showPage("blind");
    open.showPage("Flange");
    open.showPage("blind");
    EXPECT_EQ(Snapshot(window), before);
    EXPECT_TRUE(open.messages().empty());
}

TEST(MainWindow, WithoutADatabaseReportsOnceAndOpensWithOnlyTheFacingLists) {
    OpenWindow open(OpenWindow::Database::Missing);
    wqmain2& window = open.window();
    ASSERT_EQ(open.messages().size(), 1u);
    const SeenMessage& seen = open.messages().front();
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.title, u"ADOCode.ConnectToDatabase"_s);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.text.isEmpty());

    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(Named<QWidget>(window, "blind").isVisible());
    for (const char* list : {"FlangePN", "FlangeDN", "BLinDPN", "BLinDDN"}) {
        EXPECT_EQ(Named<QComboBox>(window, list).count(), 0) << list;
    }
    for (const char* list : {"FlangeFACING", "BLinDFACING"}) {
        EXPECT_EQ(Items(Named<QComboBox>(window, list)), QStringList{u"RF"_s}) << list;
    }
}

}  // namespace
}  // namespace ui_testing
