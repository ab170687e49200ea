// The committed sources of the joint's tables, assets/joint/*.csv, against each other and against HG20615.csv.

#include "data/joint_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <span>
#include <string>

#include "data/number_text.h"
#include "lookup/trust_marks.h"
#include "tools/table_check/table_text.h"

namespace {

db::TableText Committed(const std::string& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    return db::ReadTableCsv(in);
}

db::TableText JointTable(std::string_view name) {
    return Committed(std::string(HGFLANGE_JOINT_CSV_FOLDER) + "/" + std::string(name) + ".csv");
}

const std::string& Cell(const db::TableText& table, const std::vector<std::string>& row, std::string_view column) {
    const std::size_t index = table.columnIndex(std::string(column));
    EXPECT_LT(index, table.columns.size()) << column;
    return row.at(index);
}

using SizeKey = std::pair<std::string, std::string>;

// Class and NPS of every row of HG20615, with its DN and stud length.
std::map<SizeKey, std::pair<std::string, std::string>> FlangeSizes() {
    const db::TableText table = Committed(HGFLANGE_TABLE_CSV);
    std::map<SizeKey, std::pair<std::string, std::string>> sizes;
    for (const auto& row : table.rows)
        sizes[{Cell(table, row, "FLClass"), Cell(table, row, "FLNPS")}] = {Cell(table, row, "FLDN"),
                                                                           Cell(table, row, "LZR")};
    return sizes;
}

TEST(JointTables, AreKeyedBySizesOfHG20615AndHoldNumbersAndReadableMarks) {
    struct Table {
        std::string_view name;
        std::span<const std::string_view> values;
    };
    using namespace db::joint;
    const Table tables[] = {{kRJGroove, kRJGrooveValues},
                            {kFlatGasket, kFlatGasketValues},
                            {kSpiralWound, kSpiralWoundValues},
                            {kStudLength, kStudLengthValues},
                            {kRJRing, kRJRingValues}};
    const auto sizes = FlangeSizes();
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        const db::TableText table = JointTable(t.name);
        const bool byRing = t.name == kRJRing;
        std::set<std::string> keys;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r + 1));
            const auto& row = table.rows[r];
            const std::string key =
                byRing ? Cell(table, row, kRingNo) : Cell(table, row, kFLClass) + " " + Cell(table, row, kFLNPS);
            EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
            if (!byRing) {
                const auto size = sizes.find({Cell(table, row, kFLClass), Cell(table, row, kFLNPS)});
                ASSERT_NE(size, sizes.end()) << "no such flange: " << key;
                EXPECT_EQ(Cell(table, row, kFLDN), size->second.first);
            }
            for (const std::string_view column : t.values) {
                const std::string& cell = Cell(table, row, column);
                if (column != kRingNo && !cell.empty()) {
                    EXPECT_GT(db::ParseNumber(cell).value_or(0), 0) << column;
                }
                if (const auto mark = lookup::MarkOf(Cell(table, row, kMarks), column)) {
                    EXPECT_EQ(mark->note.find("not understood"), std::string::npos) << mark->note;
                }
            }
        }
    }
}

// The raised-face stud length is HG20615's LZR for every size; every groove's ring is a ring of the ring table and
// has a ring-joint stud length.
TEST(JointTables, AgreeWithTheFlangeTableAndEachOther) {
    const auto sizes = FlangeSizes();
    const db::TableText studs = JointTable(db::joint::kStudLength);
    EXPECT_EQ(studs.rows.size(), sizes.size());
    std::map<SizeKey, std::string> ringJointLengths;
    for (const auto& row : studs.rows) {
        const SizeKey key{Cell(studs, row, "FLClass"), Cell(studs, row, "FLNPS")};
        ASSERT_TRUE(sizes.contains(key)) << key.first << " " << key.second;
        EXPECT_EQ(Cell(studs, row, "RF"), sizes.at(key).second) << key.first << " " << key.second;
        ringJointLengths[key] = Cell(studs, row, "RJ");
    }
    std::set<std::string> rings;
    const db::TableText ringTable = JointTable(db::joint::kRJRing);
    for (const auto& row : ringTable.rows) rings.insert(Cell(ringTable, row, "RingNo"));
    const db::TableText grooves = JointTable(db::joint::kRJGroove);
    for (const auto& row : grooves.rows) {
        const SizeKey key{Cell(grooves, row, "FLClass"), Cell(grooves, row, "FLNPS")};
        EXPECT_TRUE(rings.contains(Cell(grooves, row, "RingNo"))) << Cell(grooves, row, "RingNo");
        EXPECT_FALSE(ringJointLengths[key].empty()) << key.first << " " << key.second;
    }
}

}  // namespace
