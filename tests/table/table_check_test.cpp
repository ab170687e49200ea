#include "tools/table_check/table_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "data/ascii_case.h"
#include "data/hg20615_table.h"

namespace {

// Five real rows: Class 150 DN 15 to 25, and DN 15 of Class 300 and 600.
db::TableText ValidTable() {
    std::string csv;
    for (const auto& column : db::hg20615::kColumns) {
        csv += (csv.empty() ? "" : ",") + std::string(column.name);
    }
    csv +=
        "\n"
        "2.0,150,15,1/2,RF,90,60.3,4,15.9,9.6,35.1,2,1/2,55,0.04,0.029,0.51,21.3,30,46,0.435\n"
        "2.0,150,20,3/4,RF,100,69.9,4,15.9,11.2,42.9,2,1/2,65,0.047,0.029,0.758,26.9,38,51,0.643\n"
        "2.0,150,25,1,RF,110,79.4,4,15.9,12.7,50.8,2,1/2,65,0.047,0.029,1.09,33.7,49,54,0.9\n"
        "5.0,300,15,1/2,RF,95,66.7,4,15.9,12.7,35.1,2,1/2,65,0.047,0.029,0.775,21.3,38,51,0.643\n"
        "11.0,600,15,1/2,RF,95,66.7,4,15.9,14.3,35.1,7,1/2,75,0.054,0.029,0.879,21.3,38,52,0.76\n";
    std::istringstream in(csv);
    return db::ReadTableCsv(in);
}

std::string Describe(const std::vector<db::CheckFailure>& failures) {
    std::string text;
    for (const auto& failure : failures) {
        text += "\n  row " + std::to_string(failure.row) + ", " + failure.column + ": " + failure.message;
    }
    return text.empty() ? " none" : text;
}

bool Names(const std::vector<db::CheckFailure>& failures, std::size_t row, const std::string& column) {
    return std::ranges::any_of(failures, [&](const db::CheckFailure& failure) {
        return failure.row == row && failure.column == column && !failure.message.empty();
    });
}

void Set(db::TableText& table, std::size_t row, const std::string& column, const std::string& value) {
    table.rows[row - 1][table.columnIndex(column)] = value;
}

TEST(TableCheck, ValidTablePasses) {
    const auto failures = db::CheckTable(ValidTable());
    EXPECT_TRUE(failures.empty()) << Describe(failures);
}

TEST(TableCheck, RowOrderDoesNotMatter) {
    auto table = ValidTable();
    std::ranges::reverse(table.rows);
    const auto failures = db::CheckTable(table);
    EXPECT_TRUE(failures.empty()) << Describe(failures);
}

// One broken cell, and the row and column the check must name for it. Rows: 1 to 3 are Class 150 DN 15, 20, 25;
// 4 is Class 300 DN 15; 5 is Class 600 DN 15.
struct BrokenCell {
    const char* fault;
    std::size_t row;
    const char* column;
    const char* value;
    std::size_t namedRow;
    const char* namedColumn;
};

class BrokenTable : public testing::TestWithParam<BrokenCell> {};

TEST_P(BrokenTable, FailureNamesRowAndColumn) {
    const auto& broken = GetParam();
    auto table = ValidTable();
    Set(table, broken.row, broken.column, broken.value);
    const auto failures = db::CheckTable(table);
    EXPECT_TRUE(Names(failures, broken.namedRow, broken.namedColumn))
        << broken.fault << ": expected row " << broken.namedRow << ", " << broken.namedColumn << "; got"
        << Describe(failures);
}

INSTANTIATE_TEST_SUITE_P(EveryRuleKind, BrokenTable,
                         testing::Values(BrokenCell{"EmptyKey", 1, "FLFACING", "", 1, "FLFACING"},
                                         BrokenCell{"RepeatedMetricKey", 2, "FLDN", "15", 2, "FLDN"},
                                         BrokenCell{"RepeatedImperialKey", 2, "FLNPS", "1/2", 2, "FLNPS"},
                                         BrokenCell{"PnWithTwoClasses", 4, "FLPN", "2.0", 4, "FLClass"},
                                         BrokenCell{"ClassWithTwoPns", 3, "FLPN", "5.0", 3, "FLPN"},
                                         BrokenCell{"FirstRowBreaksPairing", 1, "FLClass", "300", 1, "FLClass"},
                                         BrokenCell{"DnWithTwoNps", 4, "FLNPS", "3/4", 4, "FLNPS"},
                                         BrokenCell{"NpsWithTwoDns", 4, "FLDN", "20", 4, "FLDN"},
                                         BrokenCell{"NotANumber", 2, "FLD", "1OO", 2, "FLD"},
                                         BrokenCell{"NumericKeyNotANumber", 5, "FLPN", "PN110", 5, "FLPN"},
                                         BrokenCell{"NotPositive", 1, "LZRWT", "-0.04", 1, "LZRWT"},
                                         BrokenCell{"NotWhole", 1, "FLn", "4.5", 1, "FLn"},
                                         BrokenCell{"NpsWrittenWithSpace", 3, "FLNPS", "1 1/4", 3, "FLNPS"},
                                         BrokenCell{"ThreadNotInch", 1, "FLth", "M14", 1, "FLth"},
                                         BrokenCell{"HolesNotInFours", 1, "FLn", "6", 1, "FLn"},
                                         BrokenCell{"BoltCircleOutsideFlange", 1, "FLK", "90", 1, "FLK"},
                                         BrokenCell{"HolesCutRaisedFace", 1, "FLfd", "45", 1, "FLfd"},
                                         BrokenCell{"PipeAsWideAsHub", 1, "Pipedo", "30", 1, "Pipedo"},
                                         BrokenCell{"HubOutsideBoltCircle", 1, "FLWNN", "60.3", 1, "FLWNN"},
                                         BrokenCell{"RingAsLongAsHub", 1, "FLC", "46", 1, "FLC"},
                                         BrokenCell{"HighFaceOnClass300", 4, "FLf1", "7", 4, "FLf1"},
                                         BrokenCell{"LowFaceOnClass600", 5, "FLf1", "2", 5, "FLf1"},
                                         BrokenCell{"DiameterShrinks", 2, "FLD", "90", 2, "FLD"},
                                         BrokenCell{"BoltCircleShrinks", 3, "FLK", "69.9", 3, "FLK"},
                                         BrokenCell{"WeldNeckWeightShrinks", 3, "FLWNWT", "0.7", 3, "FLWNWT"},
                                         BrokenCell{"BlindWeightShrinks", 2, "BLWT", "0.435", 2, "BLWT"},
                                         // Two flanges and two nuts take 2 x (9.6 + 2) + 2 x 12.7 = 48.6 mm.
                                         BrokenCell{"StudTooShort", 1, "LZR", "48", 1, "LZR"}),
                         [](const testing::TestParamInfo<BrokenCell>& info) { return std::string(info.param.fault); });

TEST(TableCheck, EveryMissingColumnIsNamed) {
    for (const auto& spec : db::hg20615::kColumns) {
        auto table = ValidTable();
        const auto index = table.columnIndex(std::string(spec.name));
        table.columns.erase(table.columns.begin() + static_cast<std::ptrdiff_t>(index));
        for (auto& row : table.rows) {
            row.erase(row.begin() + static_cast<std::ptrdiff_t>(index));
        }
        const auto failures = db::CheckTable(table);
        EXPECT_TRUE(Names(failures, 0, std::string(spec.name))) << spec.name << Describe(failures);
    }
}

TEST(TableCheck, RowOfTheWrongWidthIsReportedNotRead) {
    auto table = ValidTable();
    table.rows[2].pop_back();
    const auto failures = db::CheckTable(table);
    ASSERT_EQ(failures.size(), 1u) << Describe(failures);
    EXPECT_EQ(failures[0].row, 3u);
}

TEST(TableCheck, KeysRepeatIgnoringCase) {
    auto table = ValidTable();
    Set(table, 4, "FLFACING", "rf");
    Set(table, 5, "FLPN", "5.0");
    Set(table, 5, "FLClass", "300");
    const auto failures = db::CheckTable(table);
    EXPECT_TRUE(Names(failures, 5, "FLDN")) << Describe(failures);
    EXPECT_TRUE(Names(failures, 5, "FLNPS")) << Describe(failures);
}

// Class 900 NPS 1/2 to 2-1/2 carry the Class 1500 dimensions, so Class 900 NPS 3 is smaller than NPS 2-1/2;
// the same step down in any other class is a fault.
TEST(TableCheck, Class900GrowsAgainFromDn80) {
    std::istringstream in(
        "FLPN,FLClass,FLDN,FLNPS,FLFACING,FLD,FLK,FLn,FLL,FLC,FLfd,FLf1,FLth,LZR,LZRWT,NUTWT,FLWNWT,Pipedo,FLWNN,"
        "FLWNH,BLWT\n"
        "15.0,900,65,2-1/2,RF,245,190.5,8,28.6,41.3,104.6,7,1,160,0.491,0.19,15.109,76.1,124,105,14.09\n"
        "15.0,900,80,3,RF,240,190.5,8,25.4,38.1,127,7,7/8,145,0.339,0.131,13.572,88.9,127,102,13.014\n"
        "26.0,1500,65,2-1/2,RF,245,190.5,8,28.6,41.3,104.6,7,1,160,0.491,0.19,15.109,76.1,124,105,14.09\n"
        "26.0,1500,80,3,RF,265,203.2,8,31.8,47.7,127,7,1-1/8,180,0.721,0.264,19.656,88.9,133,117,18.969\n");
    auto table = db::ReadTableCsv(in);
    const auto passing = db::CheckTable(table);
    EXPECT_TRUE(passing.empty()) << Describe(passing);

    Set(table, 4, "FLD", "240");
    const auto failures = db::CheckTable(table);
    EXPECT_TRUE(Names(failures, 4, "FLD")) << Describe(failures);
}

}  // namespace
