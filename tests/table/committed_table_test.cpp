// The committed source of the database, assets/HG20615.csv, as a whole.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "data/ascii_case.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "tools/flange_weights/bolting.h"
#include "tools/table_check/table_check.h"
#include "tools/table_check/table_text.h"

namespace {

db::TableText CommittedTable() {
    std::ifstream in(HGFLANGE_TABLE_CSV);
    EXPECT_TRUE(in) << HGFLANGE_TABLE_CSV;
    return db::ReadTableCsv(in);
}

const std::string& Cell(const db::TableText& table, const std::vector<std::string>& row, const std::string& column) {
    return row[table.columnIndex(column)];
}

double Number(const db::TableText& table, const std::vector<std::string>& row, const std::string& column) {
    return db::ParseNumber(Cell(table, row, column)).value_or(NAN);
}

TEST(CommittedTable, PassesTheWholeTableCheck) {
    const auto failures = db::CheckTable(CommittedTable());
    for (const auto& failure : failures) {
        ADD_FAILURE() << "row " << failure.row << ", " << failure.column << ": " << failure.message;
    }
}

TEST(CommittedTable, HoldsEveryColumnInOrder) {
    const auto table = CommittedTable();
    ASSERT_EQ(table.columns.size(), db::hg20615::kColumns.size());
    for (std::size_t i = 0; i < db::hg20615::kColumns.size(); ++i) {
        EXPECT_EQ(table.columns[i], db::hg20615::kColumns[i].name);
    }
}

// Classes 150 to 1500 in DN 15 to 600 (19 sizes, without NPS 3-1/2 and 22), Class 2500 in DN 15 to 300 (14 sizes):
// 109 rows, ordered by class, then size.
TEST(CommittedTable, Has109RowsOrderedByClassThenSize) {
    const auto table = CommittedTable();
    EXPECT_EQ(table.rows.size(), 109u);
    const std::map<std::string, std::pair<std::string, std::size_t>> pnAndSizes = {
        {"150", {"2.0", 19}},  {"300", {"5.0", 19}},   {"600", {"11.0", 19}},
        {"900", {"15.0", 19}}, {"1500", {"26.0", 19}}, {"2500", {"42.0", 14}},
    };
    std::map<std::string, std::size_t> sizes;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        const auto& rating = Cell(table, row, "FLClass");
        ASSERT_TRUE(pnAndSizes.contains(rating)) << "row " << r + 1;
        EXPECT_EQ(Cell(table, row, "FLPN"), pnAndSizes.at(rating).first) << "row " << r + 1;
        EXPECT_EQ(Cell(table, row, "FLFACING"), "RF") << "row " << r + 1;
        ++sizes[rating];
        if (r > 0) {
            const auto& before = table.rows[r - 1];
            const bool sameClass = Cell(table, before, "FLClass") == rating;
            EXPECT_TRUE(sameClass ? Number(table, before, "FLDN") < Number(table, row, "FLDN")
                                  : Number(table, before, "FLClass") < Number(table, row, "FLClass"))
                << "row " << r + 1;
        }
    }
    for (const auto& [rating, expected] : pnAndSizes) {
        EXPECT_EQ(sizes[rating], expected.second) << "Class " << rating;
    }
}

// The provenance lists no gaps: every cell holds a value.
TEST(CommittedTable, NoCellIsEmpty) {
    const auto table = CommittedTable();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            EXPECT_FALSE(table.rows[r][c].empty()) << "row " << r + 1 << ", " << table.columns[c];
        }
    }
}

// B16.5 drills every bolt hole 1/8 in larger than its stud; the table gives the hole in millimetres to 0.1, halves
// rounded up (3/4 in = 19.05 mm is 19.1). Worked in quarters of a tenth, (8 d + 1) x 127, to keep the halves exact.
TEST(CommittedTable, BoltHolesAreTheStudPlusOneEighthInch) {
    const auto table = CommittedTable();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        const auto* bolt = weights::FindBoltSize(Cell(table, row, "FLth"));
        ASSERT_NE(bolt, nullptr) << "row " << r + 1;
        const long quarterTenths = std::lround((bolt->diameter * 8 + 1) * 127);
        const double hole = static_cast<double>((quarterTenths + 2) / 4) / 10;
        EXPECT_DOUBLE_EQ(Number(table, row, "FLL"), hole) << "row " << r + 1 << ", stud " << bolt->thread;
    }
}

// B16.5 gives Class 900 NPS 1/2 to 2-1/2 the dimensions of Class 1500, and so do their weights follow.
TEST(CommittedTable, Class900SmallSizesCarryClass1500Values) {
    const auto table = CommittedTable();
    std::map<std::string, const std::vector<std::string>*> class1500;
    for (const auto& row : table.rows) {
        if (Cell(table, row, "FLClass") == "1500") {
            class1500[Cell(table, row, "FLDN")] = &row;
        }
    }
    std::size_t compared = 0;
    for (const auto& row : table.rows) {
        if (Cell(table, row, "FLClass") != "900" || Number(table, row, "FLDN") > 65) {
            continue;
        }
        ++compared;
        const auto& twin = *class1500.at(Cell(table, row, "FLDN"));
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            if (table.columns[c] != "FLPN" && table.columns[c] != "FLClass") {
                EXPECT_EQ(row[c], twin[c]) << "DN " << Cell(table, row, "FLDN") << ", " << table.columns[c];
            }
        }
    }
    EXPECT_EQ(compared, 7u);
}

}  // namespace
