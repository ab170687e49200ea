#include "data/column_names.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/ascii_case.h"
#include "data/hg20615_table.h"

namespace {

TEST(ColumnNames, NameEveryColumnOfTheTableInItsOrder) {
    ASSERT_EQ(db::ColumnNames().size(), db::hg20615::kColumns.size());
    for (std::size_t i = 0; i < db::hg20615::kColumns.size(); ++i) {
        EXPECT_EQ(db::ColumnNames()[i].column, db::hg20615::kColumns[i].name);
        EXPECT_FALSE(db::ColumnNames()[i].names.chinese.empty());
        EXPECT_FALSE(db::ColumnNames()[i].names.english.empty());
    }
}

TEST(ColumnNames, NameEveryWeightAWeightInEnglish) {
    for (const db::ColumnName& name : db::ColumnNames()) {
        if (name.names.unit == "kg") {
            EXPECT_NE(name.names.english.find("weight"), std::string_view::npos) << name.column;
        }
    }
}

TEST(ColumnNames, DescribeWithSymbolNamesAndUnit) {
    EXPECT_EQ(db::DescribeColumn(db::NameOfColumn("FLD")), "D — 法兰外径 — outside diameter (mm)");
    EXPECT_EQ(db::DescribeColumn(db::NameOfColumn("flwnh")), "H — 法兰高度 — length through hub (mm)");
    EXPECT_EQ(db::DescribeColumn(db::NameOfColumn("LZRWT")), "螺柱重量 — weight of one stud bolt (kg)");
    EXPECT_EQ(db::DescribeColumn(db::NameOfColumn("FLth")), "螺纹 — stud bolt thread (in)");
    EXPECT_EQ(db::DescribeColumn(db::NameOfColumn("FLn")), "n — 螺栓孔数量 — number of bolt holes");
    EXPECT_EQ(db::ShortName(db::NameOfColumn("FLf1")), "f1");
    EXPECT_EQ(db::ShortName(db::NameOfColumn("NUTWT")), "螺母重量");
    EXPECT_THROW(db::NameOfColumn("FLWNBS"), std::out_of_range);
}

TEST(ColumnNames, DescribeBothDesignationsOfAKey) {
    EXPECT_EQ(db::DescribeDesignations(db::NameOfColumn("FLPN"), db::NameOfColumn("FLClass")),
              "PN (MPa) / Class — 公称压力 / 压力等级 — nominal pressure / pressure class");
    EXPECT_EQ(db::DescribeDesignations(db::NameOfColumn("FLDN"), db::NameOfColumn("FLNPS")),
              "DN / NPS (in) — 公称尺寸 / 公称管径 — nominal size / nominal pipe size");
}

}  // namespace
