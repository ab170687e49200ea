/*
 * Drives the flange and blind pages of the main window through fake controls and checks what a
 * lookup leaves behind. A test sets rating, size and facing with choose, calls a page's click
 * handler or show method, then reads the text boxes, the messages shown and the window's unit.
 * Both pages search the same fixture rows and share one unit type, which a lookup sets from its
 * own page's inch option. Most tests put known text in a box first, so that a box left alone can
 * be told from one written to.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/lookup/window_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// The order matters, as the expected values are matched to these names by position. The first
// twelve run parallel to the blind list below, and the last three have no counterpart there.
const Texts kFlangeBoxes = {"FLD",         "FLK",         "FLn",      "FLL",      "FLC",
                            "Flfd",        "FLf1",        "FlangeWT", "Flangeth", "FlangeLZR",
                            "FlangeLZRWT", "FlangeNUTWT", "PIPEdo",   "FLWNN",    "FLWNH"};
const Texts kBlindBoxes = {"BlindD",  "BLinDK",  "BLinDn",  "BLinDL",   "BLinDC",     "BLinDfd",
                           "BLinDf1", "BLinDWT", "BLinDth", "blindLZR", "blindLZRWT", "blindNUTWT"};

class LookupTest : public testing_support::WindowFixture {
protected:
    void SetUp() override { startWithFixtureRows(); }

    // Collects the texts and also checks that each message has no icon and no title, so tests
    // using it cover that as well. These are expectations because the fatal assertions of
    // GoogleTest need a function returning void.
    Texts messageTexts() const {
        Texts texts;
        for (const auto& m : controls.messages.shown) {
            EXPECT_EQ(m.icon, lookup::MessageIcon::None);
            EXPECT_EQ(m.title, "");
            texts.push_back(m.text);
        }
        return texts;
    }
    void fill(const Texts& boxes, const std::string& text) {
        for (const auto& name : boxes) {
            controls.box(name).text = text;
        }
    }
};

TEST_F(LookupTest, FlangeLookupFillsFifteenBoxesInTheirFormats) {
    choose("Flange", "2.0", "15", "RF");
    // This box is not in the list above, and a lookup must leave it as it is.
    controls.box("FLWNBS").text = "untouched";
    window.Flangefind_Click();
    // Numbers appear as they are held, without rounding to a fixed number of places: 12.34567
    // keeps all its digits and 4 gets no decimal point. The bolt text 1/2 passes through as text.
    EXPECT_EQ(controls.texts(kFlangeBoxes), (Texts{"90", "60.3", "4", "15.9", "9.6", "35.1", "2", "12.34567", "1/2",
                                                   "55", "0.123", "0.046", "21.3", "30", "46"}));
    EXPECT_EQ(controls.box("FLWNBS").text, "untouched");
    EXPECT_TRUE(controls.messages.shown.empty());
    EXPECT_EQ(window.unitType(), "mm");
}

TEST_F(LookupTest, BlindLookupFillsTwelveBoxesFromTheSameRow) {
    choose("blind", "150", "1/2", "RF");
    // With the inch option selected the row is found by class and NPS, here 150 and 1/2. It is the
    // row that 2.0 and 15 give in millimetres. Of the twelve values only the eighth, the weight,
    // differs from the flange page: 0.9 against 12.34567.
    controls.option("BLUnit_in").selected = true;
    window.blindfind_Click();
    EXPECT_EQ(controls.texts(kBlindBoxes),
              (Texts{"90", "60.3", "4", "15.9", "9.6", "35.1", "2", "0.9", "1/2", "55", "0.123", "0.046"}));
    EXPECT_EQ(window.unitType(), "in");
    for (const auto& name : kFlangeBoxes) {
        EXPECT_EQ(controls.box(name).text, "") << name;
    }
}

TEST_F(LookupTest, Hg20592ShowsHoldAndChangesNothing) {
    fill(kBlindBoxes, "before");
    controls.list("Blindstandard").shown = "HG20592";
    choose("blind", "2.0", "15", "RF");
    // The same recordset pointer before and after shows that the page stopped at the standard,
    // without putting a new query's cursor in place.
    const db::Recordset* cursorBefore = ado.LookupRecordset();
    window.blindfind_Click();
    EXPECT_EQ(messageTexts(), Texts{"HOLD"});
    EXPECT_EQ(controls.texts(kBlindBoxes), Texts(kBlindBoxes.size(), "before"));
    EXPECT_EQ(ado.LookupRecordset(), cursorBefore);
}

TEST_F(LookupTest, OtherStandardTextsDoNothingVisibleButSetTheUnit) {
    // The standard must match exactly: lower case, an inner space or a trailing space is enough to
    // miss. "HG20592 " with its trailing space therefore does not even show HOLD. The unit is
    // still set, so that step does not depend on the standard.
    for (const char* standard : {"hg20615", "HG20615 ", "", "HG 20615", "HG20592 "}) {
        SCOPED_TRACE(standard);
        controls.list("Flangestandard").shown = standard;
        choose("Flange", "2.0", "15", "RF");
        controls.option("FLUnit_in").selected = true;
        window.SHOWFlange();
        EXPECT_TRUE(controls.messages.shown.empty());
        EXPECT_EQ(controls.texts(kFlangeBoxes), Texts(kFlangeBoxes.size(), ""));
        EXPECT_EQ(window.unitType(), "in");
    }
}

TEST_F(LookupTest, NoFindKeepsThePreviousResult) {
    choose("Flange", "2.0", "15", "RF");
    window.Flangefind_Click();
    const Texts shown = controls.texts(kFlangeBoxes);
    // Three ways to miss: a size not in the table, an empty facing, and inch keys while the page
    // is in millimetres. The last would find a row if the inch option were selected.
    for (const Texts& choice : {Texts{"2.0", "999", "RF"}, Texts{"2.0", "15", ""}, Texts{"150", "1/2", "RF"}}) {
        choose("Flange", choice[0], choice[1], choice[2]);
        window.Flangefind_Click();
        EXPECT_EQ(controls.texts(kFlangeBoxes), shown);
    }
    // One message for each failed lookup, and none from the successful one before them.
    EXPECT_EQ(messageTexts(), Texts(3, "NO find"));
}

TEST_F(LookupTest, RightAfterStartWithNoFacingChosenShowsNoFind) {
    choose("blind", "2.0", "15", "");
    window.blindfind_Click();
    EXPECT_EQ(messageTexts(), Texts{"NO find"});
}

// A control of the page whose value cannot be read, and what the lookup then does: an unreadable inch option
// counts as selected, an unreadable standard as an empty one, an unreadable key list as no row found.
struct UnreadableCase {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    const char* page;
    const char* unreadable;
    const char* rating;
    const char* size;
    const char* unit;
    const char* message;          // nullptr when none is shown
    const char* outsideDiameter;  // what the page's FLD box shows afterwards
    // GoogleTest prints the parameter with this operator, so a failure shows the case name and not
    // the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) { return out << c.name; }
};

class UnreadableControlTest : public LookupTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableControlTest, FollowsTheFailureRules) {
    const UnreadableCase& c = GetParam();
    const bool flange = std::string(c.page) == "Flange";
    const std::string outsideDiameterBox = flange ? "FLD" : "BlindD";
    controls.box(outsideDiameterBox).text = "kept";
    choose(c.page, c.rating, c.size, "RF");
    // The name's ending tells which kind of control it is: those ending in Unit_in are options,
    // the others are lists. A new case with another kind of option would need its own branch.
    if (std::string(c.unreadable).ends_with("Unit_in")) {
        controls.option(c.unreadable).unreadable = true;
    } else {
        list(c.unreadable).unreadable = true;
    }
    flange ? window.SHOWFlange() : window.ShowBlind();
    EXPECT_EQ(window.unitType(), c.unit);
    // A null message stands for an empty list. It must not reach the string constructor, for which
    // a null pointer is undefined.
    EXPECT_EQ(messageTexts(), c.message ? Texts{c.message} : Texts{});
    EXPECT_EQ(controls.box(outsideDiameterBox).text, c.outsideDiameter);
}

// The inch cases pass 150 and 1/2 without selecting the option. In millimetres these keys find
// nothing, so the 90 in the box proves that the unreadable option was taken as selected. In the
// standard cases a matching row exists, yet no message appears and the box stays "kept", just as
// with an empty standard.
INSTANTIATE_TEST_SUITE_P(
    Controls, UnreadableControlTest,
    ::testing::Values(UnreadableCase{"flange_inch_option", "Flange", "FLUnit_in", "150", "1/2", "in", nullptr, "90"},
                      UnreadableCase{"flange_size_list", "Flange", "FlangeDN", "2.0", "15", "mm", "NO find", "kept"},
                      UnreadableCase{"flange_standard", "Flange", "Flangestandard", "2.0", "15", "mm", nullptr, "kept"},
                      UnreadableCase{"blind_inch_option", "blind", "BLUnit_in", "150", "1/2", "in", nullptr, "90"},
                      UnreadableCase{"blind_rating_list", "blind", "BLinDPN", "2.0", "15", "mm", "NO find", "kept"},
                      UnreadableCase{"blind_facing_list", "blind", "BLinDFACING", "2.0", "15", "mm", "NO find", "kept"},
                      UnreadableCase{"blind_standard", "blind", "Blindstandard", "2.0", "15", "mm", nullptr, "kept"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookupTest, AnEmptyOrNonNumericWeightKeepsOnlyItsOwnBox) {
    fill(kFlangeBoxes, "old");
    fill(kBlindBoxes, "old");
    choose("Flange", "5.0", "15", "RF");
    window.Flangefind_Click();
    // The nut weight cannot be shown for this row, so its box keeps the old text while its
    // neighbours are filled. No message tells the user that the old weight belongs to an earlier
    // row.
    EXPECT_EQ(controls.box("FlangeNUTWT").text, "old");
    EXPECT_EQ(controls.box("FlangeLZRWT").text, "0.15");
    EXPECT_EQ(controls.box("FLC").text, "12.7");

    choose("blind", "11.0", "15", "RF");
    window.blindfind_Click();
    EXPECT_EQ(controls.box("blindLZRWT").text, "old");
    EXPECT_EQ(controls.box("blindNUTWT").text, "0.05");
    EXPECT_EQ(controls.box("BLinDf1").text, "7");
    EXPECT_TRUE(controls.messages.shown.empty());
}

TEST_F(LookupTest, EachPageQueriesInItsOwnUnitSystem) {
    // Only the click handler runs, and the option's selected flag stays unset. The blind lookup
    // that follows goes by its own page's option and searches in millimetres.
    window.FLUnit_in_Click();
    choose("blind", "2.0", "15", "RF");
    window.blindfind_Click();
    EXPECT_EQ(window.unitType(), "mm");
    EXPECT_EQ(controls.box("BlindD").text, "90");

    window.BLUnit_in_Click();
    choose("Flange", "2.0", "15", "RF");
    // The flange page's inch handler ran earlier too, yet this lookup is in millimetres: the
    // option's state at the time of the lookup decides, not a past click.
    window.Flangefind_Click();
    EXPECT_EQ(window.unitType(), "mm");
    EXPECT_EQ(controls.box("FLD").text, "90");
    EXPECT_TRUE(controls.messages.shown.empty());
}

TEST_F(LookupTest, UserTextInABoxIsOverwrittenByTheNextLookup) {
    controls.box("BLinDK").text = "typed";
    choose("blind", "2.0", "20", "RF");
    window.blindfind_Click();
    EXPECT_EQ(controls.box("BLinDK").text, "69.9");
}

// Without the SetUp of LookupTest, so that each test decides which database the window starts on,
// or starts it on none.
class LookupWithoutColumnTest : public testing_support::WindowFixture {};

TEST_F(LookupWithoutColumnTest, ATableLackingAValueColumnStillFillsEveryOtherBox) {
    // The table has the key columns but only three of the value columns. FLClass and FLNPS stay
    // null, which does not matter to a search in millimetres by FLPN and FLDN.
    start(
        "CREATE TABLE HG20615 (FLPN TEXT, FLDN TEXT, FLFACING TEXT, FLD REAL, FLK REAL, LZRWT REAL, FLClass, FLNPS);"
        "INSERT INTO HG20615 (FLPN, FLDN, FLFACING, FLD, FLK, LZRWT) VALUES ('2.0','15','RF',90,60.3,0.5);");
    controls.box("BLinDC").text = "kept";
    choose("blind", "2.0", "15", "RF");
    window.blindfind_Click();
    EXPECT_EQ(controls.box("BlindD").text, "90");
    EXPECT_EQ(controls.box("BLinDK").text, "60.3");
    EXPECT_EQ(controls.box("blindLZRWT").text, "0.5");
    // A column the table lacks is treated like a value that cannot be shown: its box keeps its
    // text, the others are filled and no message appears.
    EXPECT_EQ(controls.box("BLinDC").text, "kept");
    EXPECT_TRUE(controls.messages.shown.empty());
}

TEST_F(LookupWithoutColumnTest, NoConnectionGivesNoFind) {
    window.UserForm_Initialize();
    // Drops whatever initialising has shown, so that the single message counted below can only
    // come from the lookup.
    controls.messages.shown.clear();
    choose("Flange", "2.0", "15", "RF");
    window.Flangefind_Click();
    // Fatal on a wrong count, because indexing an empty list on the next line would be undefined.
    ASSERT_EQ(controls.messages.shown.size(), 1u);
    EXPECT_EQ(controls.messages.shown[0].text, "NO find");
}

}  // namespace
