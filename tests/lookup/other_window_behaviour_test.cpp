// The behaviour of the window of the other flange types against fake controls, over rows of the shipped database.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/wqcon_ado.h"
#include "lookup/other_pages.h"
#include "lookup/window_behaviour.h"
#include "tests/lookup/window_fixture.h"
#include "tests/support/fake_controls.h"
#include "tests/support/fixture_database.h"

namespace {

using testing_support::FakeControls;

constexpr std::size_t kSlipOn = 0;
constexpr std::size_t kThreaded = 2;
constexpr std::size_t kLapJoint = 3;

// The other window's behaviour, its database opened by the main window beforehand.
class OtherWindowBehaviour : public ::testing::Test {
protected:
    // The shipped database, or one the script makes.
    void open(const std::string& script = {}) {
        if (script.empty()) {
            std::filesystem::copy_file(SHIPPED_DATABASE, folder.path() / "wqmat.mdb");
        } else {
            testing_support::WriteDatabase(folder.path() / "wqmat.mdb", script);
        }
        ASSERT_FALSE(ado.ConnectToDatabase());
        window.initialiseFromOpenDatabase();
    }
    // Looks up a row of the page by its class and NPS.
    void find(std::size_t page, const char* flangeClass, const char* nps) {
        const lookup::PageControlNames& names = lookup::kOtherPages[page].controls;
        controls.option(names.inchOption).selected = true;
        controls.list(names.rating).shown = flangeClass;
        controls.list(names.size).shown = nps;
        controls.list(names.facing).shown = "RF";
        window.lookUp(page);
    }

    testing_support::ScratchFolder folder;
    FakeControls controls{lookup::kOtherPages};
    db::WqconAdo ado{folder.path()};
    lookup::WindowBehaviour window{controls.bind(), ado, lookup::kOtherWindowRules};
};

TEST_F(OtherWindowBehaviour, AMarkedValueCarriesItsSignAndItsMarkAndAnUnknownOneEmptiesItsBox) {
    open();
    find(kSlipOn, "900", "1/2");
    EXPECT_EQ(controls.box("SOLZR").text, "110*");
    EXPECT_EQ(controls.box("SOLZR").remark, "* unresolved: 110 mm kept against 108 mm in another source");
    EXPECT_EQ(controls.box("SOB").text, "22.2");
    EXPECT_EQ(controls.box("SOB").remark, "");

    find(kSlipOn, "150", "3/4");
    EXPECT_EQ(controls.box("SOB").text, "");
    EXPECT_EQ(controls.box("SOB").remark.rfind("unknown: HG20615's pipe at DN 20 is 26.9 mm", 0), 0u)
        << controls.box("SOB").remark;
    EXPECT_EQ(controls.box("SOWT").text, "");
    EXPECT_EQ(controls.box("SOLZR").text, "65");
    EXPECT_EQ(controls.box("SOLZR").remark, "");
    // The found row keeps the value as the table gives it; its mark says the rest.
    const lookup::FoundRow& row = *window.lastFoundRow(kSlipOn);
    EXPECT_EQ(row.values[9].box, "SOB");
    EXPECT_EQ(row.values[9].shown, "");
    ASSERT_TRUE(row.values[9].mark);
    EXPECT_EQ(row.values[9].mark->kind, "unknown");
    EXPECT_TRUE(controls.messages.shown.empty());
}

TEST_F(OtherWindowBehaviour, AValueTheRowLacksEmptiesItsBox) {
    open();
    find(kThreaded, "300", "1/2");
    ASSERT_EQ(controls.box("THQ").text, "23.6");
    // A threaded flange of Class 150 has no counterbore.
    find(kThreaded, "150", "1/2");
    EXPECT_EQ(controls.box("THQ").text, "");
    EXPECT_EQ(controls.box("THT").text, "16");
}

TEST_F(OtherWindowBehaviour, TheDrawingFollowsTheFoundRowsRaisedFaceNotTheUnitText) {
    open();
    struct Case {
        std::size_t page;
        const char* flangeClass;
        const char* nps;
        const char* drawing;
    };
    // The lap-joint flange has no face of its own: its drawing follows its rating.
    for (const Case& c :
         {Case{kSlipOn, "150", "2", "SlipOnRF1.jpg"}, Case{kSlipOn, "600", "2", "SlipOnRF2.jpg"},
          Case{kThreaded, "1500", "2", "ThreadedRF2.jpg"}, Case{kLapJoint, "300", "2", "LapJointRF1.jpg"},
          Case{kLapJoint, "900", "2", "LapJointRF2.jpg"}}) {
        SCOPED_TRACE(c.drawing);
        find(c.page, c.flangeClass, c.nps);
        const lookup::PageDescription& page = lookup::kOtherPages[c.page];
        EXPECT_EQ(controls.picture(page.controls.picture).shown, c.drawing);
        EXPECT_EQ(window.lastFoundRow(c.page)->drawing, c.drawing);
    }
    // A rating change shows no drawing of its own, whatever the unit text says.
    controls.picture("SOPic").shown = "before";
    window.unitClicked(kSlipOn, "mm");
    controls.list("SOPN").shown = "5.0";
    window.ratingChanged(kSlipOn);
    EXPECT_EQ(controls.picture("SOPic").shown, "before");
}

TEST_F(OtherWindowBehaviour, FillsEachPageFromItsOwnTable) {
    open();
    EXPECT_EQ(controls.list("SWDN").items, (std::vector<std::string>{"15", "20", "25", "32", "40", "50", "65", "80"}));
    EXPECT_EQ(controls.list("SOPN").items.size(), 5u);
    EXPECT_EQ(controls.list("LJPN").items.size(), 6u);
    EXPECT_EQ(controls.list("THFACING").items, (std::vector<std::string>{"RF"}));
    EXPECT_TRUE(controls.messages.shown.empty());
}

TEST_F(OtherWindowBehaviour, SaysOnceWhichPagesTablesTheDatabaseLacks) {
    open(std::string("CREATE TABLE HG20615 (") + testing_support::kFixtureColumns + "); INSERT INTO HG20615 VALUES " +
         testing_support::kFixtureRows + ";");
    ASSERT_EQ(controls.messages.shown.size(), 1u);
    const testing_support::ShownMessage& message = controls.messages.shown.front();
    EXPECT_EQ(message.text,
              "此数据库缺少或读不出这些法兰的表。\nThis database lacks the table of these flanges, or cannot give it:\n"
              "SO 带颈平焊法兰 slip-on flange (HG20615SO)\nSW 承插焊法兰 socket-welding flange (HG20615SW)\n"
              "Th 螺纹法兰 threaded flange (HG20615TH)\nLJ 对焊环松套法兰 lap-joint flange (HG20615LJ)");
    EXPECT_EQ(message.icon, lookup::MessageIcon::Warning);
    EXPECT_TRUE(controls.list("SOPN").items.empty());

    // A lookup on such a page finds nothing, as on a table without the row.
    find(kSlipOn, "150", "1/2");
    ASSERT_EQ(controls.messages.shown.size(), 2u);
    EXPECT_EQ(controls.messages.shown.back().text, "NO find");
}

TEST_F(OtherWindowBehaviour, WithoutAnOpenDatabaseSaysEveryPageHasNoTable) {
    ASSERT_TRUE(ado.ConnectToDatabase());
    window.initialiseFromOpenDatabase();
    ASSERT_EQ(controls.messages.shown.size(), 1u);
    EXPECT_EQ(controls.messages.shown.front().text.rfind("数据库未打开", 0), 0u);
    EXPECT_NE(controls.messages.shown.front().text.find("(HG20615LJ)"), std::string::npos);
}

}  // namespace
