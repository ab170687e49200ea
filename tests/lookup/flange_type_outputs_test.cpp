// The copy and the About text of the slip-on, socket-welding, threaded and lap-joint flanges, from rows of the
// shipped database.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/connection.h"
#include "data/program_database.h"
#include "data/wqcon_ado.h"
#include "lookup/about_text.h"
#include "lookup/other_pages.h"
#include "lookup/result_text.h"
#include "tests/support/fixture_database.h"
#include "tests/support/found_rows.h"

namespace {

const lookup::PageDescription& SlipOn() { return lookup::kOtherPages[0]; }
const lookup::PageDescription& SocketWeld() { return lookup::kOtherPages[1]; }
const lookup::PageDescription& Threaded() { return lookup::kOtherPages[2]; }
const lookup::PageDescription& LapJoint() { return lookup::kOtherPages[3]; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Each expected line in the copied text, in their order.
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    auto from = lines.begin();
    for (const std::string& line : expected) {
        const auto at = std::find(from, lines.end(), line);
        EXPECT_NE(at, lines.end()) << "no line\n" << line << "\nafter line " << (from - lines.begin());
        from = at == lines.end() ? from : at + 1;
    }
}

class FlangeTypeCopy : public ::testing::Test {
protected:
    void SetUp() override { connection.open(SHIPPED_DATABASE, db::ProgramDatabase()); }
    db::Connection connection;
};

// A value HG20615 does not publish is "—" with its reason, a doubtful one carries "*" and its reason; what the
// type's weight counts stands before the source.
TEST_F(FlangeTypeCopy, MarksUnknownAndDoubtfulValuesWithTheirReasonsAndSaysWhatTheWeightCounts) {
    struct Case {
        const lookup::PageDescription& page;
        const char* flangeClass;
        const char* nps;
        std::vector<std::string> lines;
        const char* htmlCells;
    };
    const std::string source =
        "来源 source\t" + std::string(lookup::kSourceLineChinese) + "\t" + std::string(lookup::kSourceLine);
    const Case cases[] = {
        {SlipOn(),
         "150",
         "3/4",
         {"型式 type\t带颈平焊法兰\tslip-on flange", "D\t法兰外径\toutside diameter\t100\tmm",
          "N\t法兰颈部直径\thub diameter\t38\tmm", "H\t法兰高度\tlength through hub\t14\tmm",
          "B\t法兰内径\tbore\t—\tmm", "\t法兰重量\tflange weight\t—\tkg",
          "\t螺栓组 (4 螺柱 + 8 螺母)\tbolting set (4 stud bolts + 8 nuts)\t0.420\tkg",
          "—\tB 法兰内径 bore\t未知 unknown: HG20615's pipe at DN 20 is 26.9 mm against B16.5's 26.7 mm; the bore for "
          "HG20615's pipe is not published",
          "—\t法兰重量 flange weight\t未知 unknown: the weight needs the bore (not known for HG20615's pipe at this "
          "size)",
          "法兰重量 flange weight\t带颈平焊法兰重量按尺寸计算，钢材密度 7.85 "
          "kg/dm³：钻孔的法兰环连同突面和圆柱形颈部，内孔按 B "
          "贯通；未计颈部锥度与圆角。\tThe slip-on flange weight is computed from its dimensions, steel 7.85 kg/dm³: "
          "the "
          "drilled ring with its raised face and a cylindrical hub, bored through at B; the hub's taper and fillets "
          "are left out.",
          source},
         "<td>bore</td><td>—</td><td>mm</td>"},
        {LapJoint(),
         "300",
         "24",
         {"型式 type\t对焊环松套法兰\tlap-joint flange", "C\t法兰厚度\tflange thickness\t69.9*\tmm",
          "B\t法兰内径\tbore\t616\tmm", "r\t内孔圆角半径\tcorner radius of the bore\t13\tmm",
          "\t法兰重量\tflange weight\t237.012\tkg",
          "*\tC 法兰厚度 flange thickness\t存疑 unresolved: 69.9 mm kept against 68.8 mm in a second reading", source},
         "<td>69.9*</td><td>mm</td>"},
        {Threaded(),
         "900",
         "1/2",
         {"T\t螺纹长度\tthread length\t23\tmm", "Q\t沉孔直径\tcounterbore diameter\t23.6\tmm",
          "\t螺柱长度\tstud bolt length\t110*\tmm",
          "*\t螺柱长度 stud bolt length\t存疑 unresolved: 110 mm kept against 108 mm in another source"},
         "<td>110*</td><td>mm</td>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page.name) + " " + c.flangeClass + " " + c.nps);
        const lookup::FoundRow row = testing_support::FoundRowOf(connection, c.page, c.flangeClass, c.nps);
        const std::string text = lookup::ResultText(row);
        ExpectInOrder(Lines(text), c.lines);
        const std::string html = lookup::ResultHtml(row);
        EXPECT_NE(html.find(c.htmlCells), std::string::npos) << html;
    }
}

TEST_F(FlangeTypeCopy, OfARowWithoutMarksHasNoFootnotes) {
    const lookup::FoundRow row = testing_support::FoundRowOf(connection, SocketWeld(), "300", "2");
    ASSERT_EQ(row.values.size(), SocketWeld().readouts.size());
    for (const std::string& line : Lines(lookup::ResultText(row))) {
        EXPECT_NE(line[0], '*') << line;
        EXPECT_EQ(line.find("—"), std::string::npos) << line;
    }
    ExpectInOrder(Lines(lookup::ResultText(row)),
                  {"\t承插孔深度\tsocket depth\t17\tmm", "\t法兰重量\tflange weight\t3.008\tkg"});
}

// A value is "—" only where the table gives none and marks it unknown; any other marked value keeps its text and
// carries the sign, and its footnote names it and the mark's kind and reason.
TEST(MarkedValue, IsSignedAndFootnotedByItsMark) {
    struct Case {
        std::optional<std::string> shown;
        lookup::CellMark mark;
        const char* value;
        const char* note;
    };
    const Case cases[] = {
        {std::nullopt, {"unknown", "not published"}, "—", "— B 法兰内径 bore — 未知 unknown: not published"},
        {"", {"unknown", "not published"}, "—", "— B 法兰内径 bore — 未知 unknown: not published"},
        {"22.9", {"unknown", "not published"}, "22.9*", "* B 法兰内径 bore — 未知 unknown: not published"},
        {"22.9", {"unresolved", "22.9 against 23"}, "22.9*", "* B 法兰内径 bore — 存疑 unresolved: 22.9 against 23"},
        {std::nullopt, {"unresolved", ""}, "*", "* B 法兰内径 bore — 存疑 unresolved"},
        {"22.9", {"checked by hand", ""}, "22.9*", "* B 法兰内径 bore — checked by hand"},
    };
    for (const Case& c : cases) {
        const lookup::FoundValue value{"LJB", "Bore", c.shown, c.mark};
        EXPECT_EQ(lookup::ValueLine(value).value, c.value) << c.note;
        const std::vector<lookup::MarkNote> notes = lookup::MarkNotesOf(std::span(&value, 1));
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(lookup::MarkNoteText(notes.front()), c.note);
    }
}

// The About text names each type the database holds with its rows and ratings, and each it lacks.
TEST(FlangeTypeAbout, NamesTheTypesTheDatabaseHoldsWithTheirRatingsAndThoseItLacks) {
    testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "wqmat.mdb";
    std::filesystem::copy_file(SHIPPED_DATABASE, file);
    const auto about = [&] {
        db::WqconAdo ado(folder.path());
        ado.ConnectToDatabase();
        return lookup::AboutText("hgflange", lookup::ReadDatabaseFacts(ado, file), "");
    };
    const std::string shipped = about();
    EXPECT_NE(shipped.find("\n其他法兰 Other flange types:\n"
                           "  SO 带颈平焊法兰 slip-on flange: 83 行 rows; Class 150, Class 300, Class 600, Class 900, "
                           "Class 1500\n"
                           "  SW 承插焊法兰 socket-welding flange: 38 行 rows; Class 150, Class 300, Class 600, "
                           "Class 900, Class 1500\n"
                           "  Th 螺纹法兰 threaded flange: 90 行 rows; Class 150, Class 300, Class 600, Class 900, "
                           "Class 1500, Class 2500\n"
                           "  LJ 对焊环松套法兰 lap-joint flange: 109 行 rows; Class 150, Class 300, Class 600, "
                           "Class 900, Class 1500, Class 2500\n"),
              std::string::npos)
        << shipped;

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE HG20615LJ", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string lacking = about();
    EXPECT_NE(
        lacking.find("  LJ 对焊环松套法兰 lap-joint flange: 此数据库无此表 this database has no table HG20615LJ\n"),
        std::string::npos)
        << lacking;
    EXPECT_NE(lacking.find("  Th 螺纹法兰 threaded flange: 90 行 rows"), std::string::npos) << lacking;
}

}  // namespace
