#include <gtest/gtest.h>

#include "lookup/result_text.h"
#include "tests/lookup/window_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using lookup::Page;

class FoundRowTest : public testing_support::WindowFixture {
protected:
    void SetUp() override { startWithFixtureRows(); }

    const lookup::FoundRow& found(Page page) {
        const lookup::FoundRow* row = window.lastFoundRow(page);
        if (row == nullptr) {
            throw std::runtime_error("no found row");
        }
        return *row;
    }
};

TEST_F(FoundRowTest, EachPageKeepsItsLastFoundRowWhateverIsTypedOrNotFoundSince) {
    EXPECT_EQ(window.lastFoundRow(Page::Flange), nullptr);
    EXPECT_EQ(window.lastFoundRow(Page::Blind), nullptr);

    controls.option("FLUnit_in").selected = true;
    choose("Flange", "150", "1/2", "RF");
    window.Flangefind_Click();
    ASSERT_NE(window.lastFoundRow(Page::Flange), nullptr);
    EXPECT_EQ(window.lastFoundRow(Page::Blind), nullptr);

    // Typed boxes, a "NO find", a "HOLD" and a standard that does nothing all leave the row as found.
    controls.box("FLD").text = "typed";
    choose("Flange", "600", "3/4", "RF");
    window.Flangefind_Click();
    controls.list("Flangestandard").shown = "HG20592";
    window.Flangefind_Click();
    controls.list("Flangestandard").shown = "other";
    window.Flangefind_Click();

    const lookup::FoundRow& row = found(Page::Flange);
    EXPECT_EQ(row.part, db::Subject::WeldNeckFlange);
    EXPECT_EQ(row.standard, "HG20615");
    EXPECT_EQ((Lines{row.pn, row.flangeClass, row.dn, row.nps, row.facing}), (Lines{"2.0", "150", "15", "1/2", "RF"}));
    EXPECT_EQ(row.drawing, "FlangeRF1.jpg");
    ASSERT_EQ(row.values.size(), 15u);
    EXPECT_EQ(row.values[0].box, "FLD");
    EXPECT_EQ(row.values[0].shown, "90");
    EXPECT_EQ(row.values[10].column, "LZRWT");
    EXPECT_EQ(row.values[10].shown, "0.123");
}

// A value the row lacks is no value of the row, though its box keeps the previous row's.
TEST_F(FoundRowTest, AValueTheRowLacksIsNoneThoughItsBoxKeepsTheOldOne) {
    choose("blind", "2.0", "15", "RF");
    window.blindfind_Click();
    choose("blind", "5.0", "15", "RF");
    window.blindfind_Click();
    EXPECT_EQ(controls.box("blindNUTWT").text, "0.046");
    const lookup::FoundRow& row = found(Page::Blind);
    EXPECT_EQ(row.pn, "5.0");
    EXPECT_EQ(row.values[11].box, "blindNUTWT");
    EXPECT_EQ(row.values[11].shown, std::nullopt);
    ASSERT_TRUE(lookup::BoltingSetOf(row));
    EXPECT_EQ(lookup::BoltingSetOf(row)->weight, std::nullopt);
}

TEST_F(FoundRowTest, CopiedTableHasACellForEveryFieldWithItsTextEscaped) {
    start(
        "CREATE TABLE HG20615 (FLPN TEXT, FLClass TEXT, FLDN TEXT, FLNPS TEXT, FLFACING TEXT, FLD REAL, FLK REAL, "
        "FLn INTEGER, FLL REAL, FLC REAL, FLfd REAL, FLf1 REAL, FLth TEXT, LZR REAL, LZRWT REAL, NUTWT REAL, "
        "BLWT REAL);"
        "INSERT INTO HG20615 VALUES ('2.0','150','15','1/2','RF',90,60.3,4,15.9,9.6,35.1,2,'<M14 & \"x\">',55,0.1,"
        "0.05,0.9);");
    choose("blind", "2.0", "15", "RF");
    window.blindfind_Click();
    const std::string html = lookup::ResultHtml(found(Page::Blind));
    EXPECT_EQ(html.rfind("<table>\n<tr><td>标准 standard</td><td>HG20615</td></tr>\n", 0), 0u) << html;
    EXPECT_NE(
        html.find("<tr><td>螺纹</td><td>螺纹</td><td>stud bolt thread</td><td>&lt;M14 &amp; &quot;x&quot;&gt;</td>"
                  "<td>in</td></tr>\n"),
        std::string::npos)
        << html;
    EXPECT_NE(html.find("<td>4 stud bolts + 8 nuts</td><td>0.8</td>"), std::string::npos) << html;
    EXPECT_EQ(html.substr(html.size() - 9), "</table>\n");
}

// The drawing a found row names is its page's, of its facing, for the row's own rating, whatever the unit text.
TEST_F(FoundRowTest, NamesItsPagesDrawingForItsFacingAndOwnRating) {
    struct Case {
        const char* page;
        const char* inchOption;
        const char* rating;
        const char* size;
        const char* facing;
        const char* drawing;
    };
    const Case cases[] = {
        {"Flange", nullptr, "2.0", "15", "RF", "FlangeRF1.jpg"},
        {"Flange", nullptr, "11.0", "15", "RF", "FlangeRF2.jpg"},
        {"blind", "BLUnit_in", "600", "1/2", "RF", "BlindRF2.jpg"},
        {"blind", "BLUnit_in", "300", "1/2", "RF", "BlindRF1.jpg"},
        // The facing as the row stores it, in lower case.
        {"blind", nullptr, "2.0", "20", "rf", "BlindRF1.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawing);
        controls.option("BLUnit_in").selected = c.inchOption != nullptr;
        choose(c.page, c.rating, c.size, c.facing);
        const bool blind = std::string(c.page) == "blind";
        blind ? window.blindfind_Click() : window.Flangefind_Click();
        EXPECT_EQ(found(blind ? Page::Blind : Page::Flange).drawing, c.drawing);
    }
}

TEST(BoltingSet, NeedsAWholePositiveNumberOfBoltHoles) {
    for (const double holes : {0.0, -4.0, 4.5, 1e9}) {
        lookup::FoundRow row{.part = db::Subject::BlindFlange, .boltHoles = holes};
        EXPECT_EQ(lookup::BoltingSetOf(row), std::nullopt) << holes;
    }
    EXPECT_EQ(lookup::BoltingSetOf({.part = db::Subject::BlindFlange}), std::nullopt);
}

TEST(SheetFileName, NamesStandardTypeClassSizeAndFacingAndNoFolder) {
    struct Case {
        db::Subject part;
        const char* pn;
        const char* flangeClass;
        const char* dn;
        const char* nps;
        const char* name;
    };
    const Case cases[] = {
        {db::Subject::WeldNeckFlange, "5.0", "300", "50", "2", "HG20615-WN-Class300-NPS2-RF.pdf"},
        {db::Subject::BlindFlange, "5.0", "300", "50", "2", "HG20615-BL-Class300-NPS2-RF.pdf"},
        {db::Subject::BlindFlange, "2.0", "150", "32", "1-1/4", "HG20615-BL-Class150-NPS1-1_4-RF.pdf"},
        {db::Subject::WeldNeckFlange, "2.0", "", "32", "", "HG20615-WN-PN2.0-DN32-RF.pdf"},
        {db::Subject::WeldNeckFlange, "2.0", "../..", "32", "/etc", "HG20615-WN-Class.._..-NPS_etc-RF.pdf"},
    };
    for (const Case& c : cases) {
        const lookup::FoundRow row{.part = c.part,
                                   .standard = "HG20615",
                                   .pn = c.pn,
                                   .flangeClass = c.flangeClass,
                                   .dn = c.dn,
                                   .nps = c.nps,
                                   .facing = "RF"};
        EXPECT_EQ(lookup::SheetFileName(row), c.name);
    }
}

}  // namespace
