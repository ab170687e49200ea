#include "lookup/column_names.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/ascii_case.h"
#include "data/hg20615_table.h"

namespace {

TEST(ColumnNames, NameEveryColumnOfTheTableInItsOrder) {
    ASSERT_EQ(lookup::ColumnNames().size(), db::hg20615::kColumns.size());
    for (std::size_t i = 0; i < db::hg20615::kColumns.size(); ++i) {
        EXPECT_EQ(lookup::ColumnNames()[i].column, db::hg20615::kColumns[i].name);
        EXPECT_FALSE(lookup::ColumnNames()[i].names.chinese.empty());
        EXPECT_FALSE(lookup::ColumnNames()[i].names.english.empty());
    }
}

TEST(ColumnNames, NameEveryWeightAWeightInEnglish) {
    for (const lookup::ColumnName& name : lookup::ColumnNames()) {
        if (name.names.unit == "kg") {
            EXPECT_NE(name.names.english.find("weight"), std::string_view::npos) << name.column;
        }
    }
}

TEST(ColumnNames, DescribeWithSymbolNamesAndUnit) {
    EXPECT_EQ(lookup::DescribeColumn(lookup::NameOfColumn("FLD")), "D — 法兰外径 — outside diameter (mm)");
    EXPECT_EQ(lookup::DescribeColumn(lookup::NameOfColumn("flwnh")), "H — 法兰高度 — length through hub (mm)");
    EXPECT_EQ(lookup::DescribeColumn(lookup::NameOfColumn("LZRWT")), "螺柱重量 — weight of one stud bolt (kg)");
    EXPECT_EQ(lookup::DescribeColumn(lookup::NameOfColumn("FLth")), "螺纹 — stud bolt thread (in)");
    EXPECT_EQ(lookup::DescribeColumn(lookup::NameOfColumn("FLn")), "n — 螺栓孔数量 — number of bolt holes");
    EXPECT_EQ(lookup::ShortName(lookup::NameOfColumn("FLf1")), "f1");
    EXPECT_EQ(lookup::ShortName(lookup::NameOfColumn("NUTWT")), "螺母重量");
    EXPECT_THROW(lookup::NameOfColumn("FLWNBS"), std::out_of_range);
}

TEST(ColumnNames, DescribeBothDesignationsOfAKey) {
    EXPECT_EQ(lookup::DescribeDesignations(lookup::NameOfColumn("FLPN"), lookup::NameOfColumn("FLClass")),
              "PN (MPa) / Class — 公称压力 / 压力等级 — nominal pressure / pressure class");
    EXPECT_EQ(lookup::DescribeDesignations(lookup::NameOfColumn("FLDN"), lookup::NameOfColumn("FLNPS")),
              "DN / NPS (in) — 公称尺寸 / 公称管径 — nominal size / nominal pipe size");
}

}  // namespace
