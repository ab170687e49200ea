// The table browser's rows without a window: reading the table, sorting its cells, filtering by designation and
// identifying a flange from its measurements.

#include "lookup/table_browsing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/connection.h"
#include "data/db_error.h"
#include "data/program_database.h"
#include "lookup/flange_table.h"
#include "lookup/fraction_number.h"
#include "lookup/identification.h"
#include "lookup/row_keys.h"
#include "lookup/table_csv.h"
#include "tests/support/fixture_database.h"

namespace {

using lookup::FlangeTable;
using testing_support::ScratchFolder;

// Six rows: the first four as in the shipped table; DN 500 is NPS 20, the same text as DN 20; the last has a
// lower-case facing, a metric thread and no thickness. The table has no BLWT and a column of its own.
constexpr const char* kScript =
    "CREATE TABLE HG20615 (FLPN TEXT, FLClass TEXT, FLDN TEXT, FLNPS TEXT, FLFACING TEXT, FLD REAL, FLK REAL, "
    "FLn INTEGER, FLL REAL, FLC REAL, FLth TEXT, LZRWT REAL, NUTWT REAL, FLWNWT REAL, Remark TEXT);"
    "INSERT INTO HG20615 VALUES "
    "('2.0','150','15','1/2','RF',90,60.3,4,15.9,9.6,'1/2',0.12345,0.029,0.51,'a'),"
    "('2.0','150','20','3/4','RF',100,69.9,4,15.9,11.2,'1/2',0.047,0.029,0.758,'b'),"
    "('5.0','300','15','1/2','RF',95,66.7,4,15.9,12.7,'1/2',0.06,0.029,0.78,'c'),"
    "('11.0','600','15','1/2','RF',95,66.7,4,15.9,14.3,'1/2',0.07,0.029,0.8,'d'),"
    "('5.0','300','500','20','RF',775,685.8,24,34.9,50.8,'1-1/4',1.9,0.45,98,'e'),"
    "('5.0','300','32','1-1/4','rf',135,98.4,4,19.1,NULL,'M16',0.12,0.05,2.06,'f');";

class TableBrowsing : public ::testing::Test {
protected:
    void SetUp() override {
        const auto file = folder.path() / "wqmat.mdb";
        testing_support::WriteDatabase(file, kScript);
        connection.open(file, db::ProgramDatabase());
    }
    FlangeTable table() const { return FlangeTable::Read(connection); }

    ScratchFolder folder;
    db::Connection connection;
};

std::vector<std::string> Column(const FlangeTable& table, const char* column) {
    std::vector<std::string> texts;
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        texts.push_back(table.cell(row, column).text);
    }
    return texts;
}

TEST(FractionNumber, ReadsDecimalsAndInchFractions) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"24", 24},
        {"5.0", 5},
        {" 1/2 ", 0.5},
        {"3/4", 0.75},
        {"1-1/4", 1.25},
        {"1 1/4", 1.25},
        {"2-1/2", 2.5},
        {"", std::nullopt},
        {"1/0", std::nullopt},
        {"-1/2", std::nullopt},
        {"1/2/3", std::nullopt},
        {"1-/4", std::nullopt},
        {"1/2x", std::nullopt},
        {"M16", std::nullopt},
        {"1--1/2", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(lookup::ParseFractionNumber(text), number) << '"' << text << '"';
    }
}

TEST_F(TableBrowsing, ReadsEveryRowWithEveryColumnAsThePagesShowIt) {
    const FlangeTable rows = table();
    ASSERT_EQ(rows.rowCount(), 6u);
    EXPECT_EQ(Column(rows, "FLNPS"), (std::vector<std::string>{"1/2", "3/4", "1/2", "1/2", "20", "1-1/4"}));
    EXPECT_EQ(Column(rows, "FLFACING").back(), "rf");
    EXPECT_EQ(Column(rows, "FLn").front(), "4");
    EXPECT_EQ(Column(rows, "FLK").front(), "60.3");
    // The stud-bolt and nut weights through FormatWeight, the flange weight as stored.
    EXPECT_EQ(rows.cell(0, "LZRWT").text, "0.123");
    EXPECT_EQ(rows.cell(0, "FLWNWT").text, "0.51");
    // A null, and a column the table lacks, are empty.
    EXPECT_EQ(rows.cell(5, "FLC").kind, lookup::TableCell::Kind::Empty);
    EXPECT_EQ(Column(rows, "BLWT"), std::vector<std::string>(6));
    EXPECT_THROW(FlangeTable::columnIndex("Remark"), std::out_of_range);
}

TEST(FlangeTableRead, FailsWithoutAnOpenConnection) {
    db::Connection closed;
    EXPECT_THROW(FlangeTable::Read(closed), db::Error);
}

TEST(TableCells, SortNumbersByValueFractionsAndThreadsIncludedThenTextThenEmpty) {
    struct SortCase {
        const char* column;
        std::vector<db::Value> shuffled;
        std::vector<std::string> ascending;
    };
    using V = db::Value;
    const SortCase cases[] = {
        {"FLDN", {V("600"), V("15"), V("100"), V("25"), V("20")}, {"15", "20", "25", "100", "600"}},
        {"FLNPS",
         {V("24"), V("1-1/4"), V("3/4"), V("1"), V("1/2"), V("2-1/2"), V("2")},
         {"1/2", "3/4", "1", "1-1/4", "2", "2-1/2", "24"}},
        {"FLPN", {V("11.0"), V("2.0"), V("42.0"), V("5.0")}, {"2.0", "5.0", "11.0", "42.0"}},
        // 1/2 in is 12.7 mm, M14 14 mm, 5/8 in 15.9 mm.
        {"FLth",
         {V("5/8"), V("M14"), V(), V("see note"), V("1/2"), V("1-1/4")},
         {"1/2", "M14", "5/8", "1-1/4", "see note", ""}},
        {"FLD", {V(std::int64_t{100}), V(95.5), V("B"), V("a"), V(90.0)}, {"90", "95.5", "100", "a", "B"}},
    };
    for (const SortCase& sort : cases) {
        SCOPED_TRACE(sort.column);
        std::vector<std::vector<db::Value>> rows;
        const std::size_t column = FlangeTable::columnIndex(sort.column);
        for (const db::Value& value : sort.shuffled) {
            rows.emplace_back(column + 1);
            rows.back()[column] = value;
        }
        const FlangeTable table(rows);
        std::vector<std::size_t> order(table.rowCount());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
            return lookup::SortsBefore(table.cell(a, column), table.cell(b, column));
        });
        std::vector<std::string> sorted;
        for (std::size_t row : order) {
            sorted.push_back(table.cell(row, column).text);
        }
        EXPECT_EQ(sorted, sort.ascending);
    }
}

struct IdentifyCase {
    const char* name;
    std::vector<lookup::Measurement> measured;
    double tolerance;
    std::vector<std::pair<std::size_t, std::string>> rowsAndDeviations;
};

TEST_F(TableBrowsing, IdentifiesRowsWithinTheToleranceClosestFirst) {
    const IdentifyCase cases[] = {
        {"exact D K n: two classes share them, in table order",
         {{"FLD", 95}, {"FLK", 66.7}, {"FLn", 4}},
         2,
         {{2, "0"}, {3, "0"}}},
        {"the thickness tells them apart", {{"FLD", 95}, {"FLK", 66.7}, {"FLC", 12.9}}, 1, {{2, "0.2"}}},
        {"closest first, ahead of earlier rows", {{"FLD", 99}}, 5, {{1, "1"}, {2, "4"}, {3, "4"}}},
        {"the largest deviation counts", {{"FLD", 96}, {"FLK", 68.2}}, 2, {{2, "1.5"}, {3, "1.5"}}},
        {"on the tolerance", {{"FLD", 95}, {"FLK", 68.7}}, 2, {{2, "2"}, {3, "2"}}},
        {"just beyond it", {{"FLD", 95}, {"FLK", 68.8}}, 2, {}},
        {"a count is exact", {{"FLn", 24}}, 100, {{4, "0"}}},
        {"a count that is off by one", {{"FLD", 775}, {"FLn", 23}}, 100, {}},
        {"a row without the measured value never fits",
         {{"FLC", 12}},
         100,
         {{2, "0.7"}, {1, "0.8"}, {3, "2.3"}, {0, "2.4"}, {4, "38.8"}}},
        {"nothing measured", {}, 2, {}},
    };
    const FlangeTable rows = table();
    for (const IdentifyCase& identify : cases) {
        SCOPED_TRACE(identify.name);
        std::vector<std::pair<std::size_t, std::string>> found;
        for (const lookup::Match& match : lookup::Identify(rows, {identify.measured, identify.tolerance})) {
            found.emplace_back(match.row, lookup::DeviationText(match.deviation));
        }
        EXPECT_EQ(found, identify.rowsAndDeviations);
    }
}

struct BrowseCase {
    const char* name;
    lookup::BrowseChoice choice;
    std::vector<std::size_t> shownInOrder;
};

TEST_F(TableBrowsing, ShowsTheRowsOfTheFiltersInTableOrderOrInTheIdentificationsOrder) {
    const std::vector<std::string_view> ratings(lookup::kRatingColumns.begin(), lookup::kRatingColumns.end());
    const std::vector<std::string_view> sizes(lookup::kSizeColumns.begin(), lookup::kSizeColumns.end());
    const BrowseCase cases[] = {
        {"no filter", {}, {0, 1, 2, 3, 4, 5}},
        {"a size in either designation: DN 20 and NPS 20", {.size = {"20", sizes}}, {1, 4}},
        {"a size in one designation", {.size = {"20", {"FLNPS"}}}, {4}},
        {"a class, spaces ignored", {.rating = {" 300 ", ratings}}, {2, 4, 5}},
        {"a PN and an NPS", {.rating = {"5.0", ratings}, .size = {"1/2", sizes}}, {2}},
        {"a text no row has", {.rating = {"3", ratings}}, {}},
        {"a filter with identification", {.rating = {"300", ratings}, .measurements = {{{"FLD", 99}}, 50}}, {2, 5}},
    };
    const FlangeTable rows = table();
    for (const BrowseCase& browse : cases) {
        SCOPED_TRACE(browse.name);
        const lookup::BrowsedRows browsed = lookup::Browse(rows, browse.choice);
        EXPECT_EQ(browsed.identifying, !browse.choice.measurements.measured.empty());
        EXPECT_EQ(browsed.shownCount, browse.shownInOrder.size());
        std::vector<std::size_t> shown(browsed.shownCount);
        for (std::size_t row = 0; row < browsed.rows.size(); ++row) {
            if (browsed.rows[row]) {
                ASSERT_LT(browsed.rows[row]->place, shown.size());
                shown[browsed.rows[row]->place] = row;
            }
        }
        EXPECT_EQ(shown, browse.shownInOrder);
    }
}

TEST_F(TableBrowsing, OffersEachDesignationOnceInSortOrder) {
    const FlangeTable rows = table();
    EXPECT_EQ(lookup::DistinctTexts(rows, "FLNPS"), (std::vector<std::string>{"1/2", "3/4", "1-1/4", "20"}));
    EXPECT_EQ(lookup::DistinctTexts(rows, "FLDN"), (std::vector<std::string>{"15", "20", "32", "500"}));
    EXPECT_EQ(lookup::DistinctTexts(rows, "FLPN"), (std::vector<std::string>{"2.0", "5.0", "11.0"}));
    EXPECT_EQ(lookup::DistinctTexts(rows, "flfacing"), std::vector<std::string>{"RF"});
}

}  // namespace

namespace {

// Rows of a user's table, keys only: Class 150 NPS 3 twice, a row keyed Class "150X" / NPS "3X" that shares their
// metric keys, and PN 15.0 (PN 150) beside Class 150.
FlangeTable KeyedRows() {
    using V = db::Value;
    const std::vector<std::vector<std::string>> keys = {
        {"2.0", "150", "80", "3", "RF"},   {"2.0", "150", "80", "3", "RF"}, {"2.0", "150X", "80", "3X", "RF"},
        {"15.0", "900", "50", "2", "RF"},  {"2.0", "150", "50", "2", "RF"}, {"5.0", "300", "20", "3/4", "RF"},
        {"5.0", "300", "500", "20", "RF"},
    };
    std::vector<std::vector<V>> rows;
    for (const auto& row : keys) {
        std::vector<V> values;
        for (const std::string& key : row) {
            values.emplace_back(key);
        }
        rows.push_back(std::move(values));
    }
    return FlangeTable(rows);
}

struct ReadingCase {
    const char* text;
    bool rating;
    std::vector<std::size_t> rows;
    bool namesNothing;
    std::vector<std::string> readings;
};

}  // namespace

TEST(DesignationReading, ReadsMarkedBareAndOddFormsAndTellsWhatTheyName) {
    const std::vector<std::string_view> ratings(lookup::kRatingColumns.begin(), lookup::kRatingColumns.end());
    const std::vector<std::string_view> sizes(lookup::kSizeColumns.begin(), lookup::kSizeColumns.end());
    const ReadingCase cases[] = {
        {"Class 150X", true, {2}, false, {}},
        {"150x", true, {2}, false, {}},
        {"NPS 3X", false, {2}, false, {}},
        {"3x", false, {2}, false, {}},
        {"cl. 300", true, {5, 6}, false, {}},
        {"PN.50", true, {5, 6}, false, {}},
        {"50 bar", true, {5, 6}, false, {}},
        {"150", true, {0, 1, 3, 4}, false, {"PN 150 (15.0 MPa)", "Class 150"}},
        {"20", false, {5, 6}, false, {"DN 20", "NPS 20"}},
        {"PN 50 (5.0 MPa) / Class 300", true, {5, 6}, false, {}},
        // Parts that do not agree, and markers of two keys, name nothing.
        {"PN 50 (2.0 MPa)", true, {}, true, {}},
        {"PN 50 lb", true, {}, true, {}},
        {"Class 3", true, {}, true, {}},
        {"DN 3", false, {}, true, {}},
        {"PN", true, {}, true, {}},
        {"3/4\"", false, {5}, false, {}},
        {"  ", true, {0, 1, 2, 3, 4, 5, 6}, false, {}},
    };
    const FlangeTable table = KeyedRows();
    for (const ReadingCase& reading : cases) {
        SCOPED_TRACE(reading.text);
        lookup::BrowseChoice choice;
        (reading.rating ? choice.rating : choice.size) = {reading.text, reading.rating ? ratings : sizes};
        const lookup::BrowsedRows browsed = lookup::Browse(table, choice);
        std::vector<std::size_t> shown;
        for (std::size_t row = 0; row < browsed.rows.size(); ++row) {
            if (browsed.rows[row]) {
                shown.push_back(row);
            }
        }
        EXPECT_EQ(shown, reading.rows);
        const lookup::FilterOutcome& outcome = reading.rating ? browsed.rating : browsed.size;
        EXPECT_EQ(outcome.namesNothing, reading.namesNothing);
        EXPECT_EQ(outcome.readings, reading.readings);
    }
}

TEST(DuplicateKeysWarning, NamesEveryKeyOfMoreThanOneRowInBothDesignations) {
    const std::string warning = lookup::DuplicateKeysWarning(KeyedRows());
    EXPECT_NE(warning.find("\nPN 20 (2.0 MPa), DN 80, RF: rows 1, 2, 3"), std::string::npos) << warning;
    EXPECT_NE(warning.find("\nClass 150, NPS 3, RF: rows 1, 2"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("DN 50"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("150X"), std::string::npos) << warning;
    EXPECT_EQ(lookup::DuplicateKeysWarning(FlangeTable({})), "");
}

TEST(TableCsv, QuotesTheFieldsThatHoldACommaAQuoteOrALineBreakAndEndsEachLineWithCrLf) {
    using V = db::Value;
    const std::vector<std::vector<V>> rows = {
        {V("2.0"), V("150"), V("50"), V("2"), V("RF\nx"), V(152.5), V(120.7), V(std::int64_t{4}), V(19.1), V(), V(), V(),
         V("5/8\", UNC")},
    };
    const FlangeTable table(rows);
    const std::string csv = lookup::TableCsv(table, lookup::Browse(table, {}), std::vector<std::size_t>{0});
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF" "型式 — type,PN — 公称压力 — nominal pressure (MPa),"));
    const std::size_t firstRow = csv.find("\r\n") + 2;
    EXPECT_EQ(csv.substr(firstRow),
              "WN/BL 带颈对焊法兰/法兰盖,2.0,150,50,2,\"RF\nx\",152.5,120.7,4,19.1,,,,\"5/8\"\", UNC\"" +
                  std::string(17, ',') + "\r\n");
}
