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
    EXPECT_EQ(row.part, lookup::Subject::WeldNeckFlange);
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
    EXPECT_EQ(html.rfind("<table>\n<tr><td>标准 standard</td><td>HG/T 20615-2009</td></tr>\n", 0), 0u) << html;
    EXPECT_NE(html.find("<tr><td></td><td>螺纹</td><td>stud bolt thread</td><td>&lt;M14 &amp; &quot;x&quot;&gt;</td>"
                        "<td>in</td></tr>\n"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td>bolting set (4 stud bolts + 8 nuts)</td><td>0.800</td>"), std::string::npos) << html;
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

// Every field of the copied text in its own cell: a tab or line break inside a key or a value becomes a space in
// the text and a character reference in the table; the unit of a stud thread follows its form.
TEST(CopiedResult, KeepsEveryFieldInItsCellAndGivesAThreadItsOwnUnit) {
    struct Case {
        const char* thread;
        const char* unit;
    };
    const Case cases[] = {{"M16", "mm"},   {"m20", "mm"}, {"M 24", "mm"}, {"5/8", "in"},
                          {"1-1/4", "in"}, {"M", "in"},   {"MX", "in"},   {"", "in"}};
    for (const Case& c : cases) {
        const lookup::FoundRow row{.part = lookup::Subject::BlindFlange,
                                   .standard = "HG20615",
                                   .pn = "5.0\t1",
                                   .flangeClass = "300",
                                   .dn = "50",
                                   .nps = "2\n",
                                   .facing = "R\tF\r\n",
                                   .values = {{"BLinDth", "FLth", c.thread}, {"BlindD", "FLD", "165\t9"}}};
        const std::string text = lookup::ResultText(row);
        std::vector<std::vector<std::string>> cells;
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            std::vector<std::string>& line = cells.emplace_back();
            const std::string_view whole(text.data() + start, end - start);
            for (std::size_t from = 0;;) {
                const std::size_t tab = whole.find('\t', from);
                line.emplace_back(whole.substr(from, tab - from));
                if (tab == std::string_view::npos) {
                    break;
                }
                from = tab + 1;
            }
            start = end + 1;
        }
        const std::vector<std::vector<std::string>> fields = lookup::ResultFields(row);
        ASSERT_EQ(cells.size(), fields.size()) << text;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(cells[i].size(), fields[i].size()) << i << " in " << text;
        }
        EXPECT_EQ(cells[2], (Lines{"压力等级 pressure rating", "PN 5.0 1 / Class 300"}));
        EXPECT_EQ(cells[3], (Lines{"公称尺寸 nominal size", "DN 50 / NPS 2 "}));
        EXPECT_EQ(cells[4], (Lines{"密封面型式 facing", "R F  "}));
        EXPECT_EQ(cells[5], (Lines{"", "螺纹", "stud bolt thread", c.thread, c.unit})) << c.thread;
        EXPECT_EQ(cells[6], (Lines{"D", "法兰外径", "outside diameter", "165 9", "mm"}));

        const std::string html = lookup::ResultHtml(row);
        EXPECT_NE(html.find("<td>R&#9;F&#13;&#10;</td>"), std::string::npos) << html;
        EXPECT_NE(html.find("<td>" + std::string(c.thread) + "</td><td>" + c.unit + "</td>"), std::string::npos)
            << html;
    }
}

TEST(CopiedResult, GivesEveryWeightThreeDecimalsAndOtherValuesAsShown) {
    struct Case {
        const char* column;
        const char* shown;
        const char* copied;
    };
    const Case cases[] = {
        {"FLWNWT", "12.34567", "12.346"},
        {"FLWNWT", "3", "3.000"},
        {"BLWT", "259.02", "259.020"},
        {"LZRWT", "0.04", "0.040"},
        {"NUTWT", "0", "0.000"},
        {"BLWT", "1e+308", "1e+308"},
        {"BLWT", "n/a", "n/a"},
        {"FLWNWT", "-0.0001", "0.000"},
        {"FLD", "0.30000000000000004", "0.30000000000000004"},
        {"FLn", "9007199254740993", "9007199254740993"},
    };
    for (const Case& c : cases) {
        const lookup::FoundValue value{"box", c.column, c.shown};
        EXPECT_EQ(lookup::ValueLine(value).value, c.copied) << c.column << " " << c.shown;
    }
    const lookup::FoundRow row{
        .part = lookup::Subject::BlindFlange, .boltHoles = 8, .studWeight = 0.04, .nutWeight = 0.046};
    EXPECT_EQ(lookup::BoltingSetOf(row)->weight, "1.056");
    EXPECT_EQ(lookup::BoltingSetLine(*lookup::BoltingSetOf(row)).english, "bolting set (8 stud bolts + 16 nuts)");
}

TEST(BoltingSet, NeedsAWholePositiveNumberOfBoltHoles) {
    for (const double holes : {0.0, -4.0, 4.5, 1e9}) {
        lookup::FoundRow row{.part = lookup::Subject::BlindFlange, .boltHoles = holes};
        EXPECT_EQ(lookup::BoltingSetOf(row), std::nullopt) << holes;
    }
    EXPECT_EQ(lookup::BoltingSetOf({.part = lookup::Subject::BlindFlange}), std::nullopt);
}

TEST(SheetFileName, NamesStandardTypeClassSizeAndFacingAndNoFolder) {
    struct Case {
        lookup::Subject part;
        const char* pn;
        const char* flangeClass;
        const char* dn;
        const char* nps;
        const char* name;
    };
    const Case cases[] = {
        {lookup::Subject::WeldNeckFlange, "5.0", "300", "50", "2", "HG20615-WN-Class300-NPS2-RF.pdf"},
        {lookup::Subject::BlindFlange, "5.0", "300", "50", "2", "HG20615-BL-Class300-NPS2-RF.pdf"},
        {lookup::Subject::BlindFlange, "2.0", "150", "32", "1-1/4", "HG20615-BL-Class150-NPS1-1_4-RF.pdf"},
        {lookup::Subject::WeldNeckFlange, "2.0", "", "32", "", "HG20615-WN-PN2.0-DN32-RF.pdf"},
        {lookup::Subject::WeldNeckFlange, "2.0", "../..", "32", "/etc", "HG20615-WN-Class.._..-NPS_etc-RF.pdf"},
        {lookup::Subject::SlipOnFlange, "5.0", "300", "50", "2", "HG20615-SO-Class300-NPS2-RF.pdf"},
        {lookup::Subject::SocketWeldFlange, "5.0", "300", "50", "2", "HG20615-SW-Class300-NPS2-RF.pdf"},
        {lookup::Subject::ThreadedFlange, "2.0", "150", "15", "1/2", "HG20615-Th-Class150-NPS1_2-RF.pdf"},
        {lookup::Subject::LapJointFlange, "5.0", "", "50", "", "HG20615-LJ-PN5.0-DN50-RF.pdf"},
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
