#include "tools/table_check/table_cells.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Three columns, of which a rule declares two.
const db::TableText kTable = {{"FLPN", "FLD", "FLK"}, {{"2.0", "90", "60.3"}, {"5.0", "n/a", ""}}};
constexpr std::string_view kDeclared[] = {"FLPN", "fld"};

TEST(TableCells, ReadsTheDeclaredColumnsByName) {
    const db::TableCells cells(kTable, kDeclared);
    EXPECT_EQ(cells.rows(), 2u);
    EXPECT_EQ(cells.text(2, "FLPN"), "5.0");
    EXPECT_EQ(cells.text(1, "FLD"), "90");
    EXPECT_EQ(cells.number(1, "FLD"), 90.0);
    EXPECT_EQ(cells.number(2, "FLD"), std::nullopt);
}

// A rule that reads a column it did not declare: refused whether the table has the column or not (a column the
// table lacks was once read past the end of the row), as is a row beyond the table.
TEST(TableCells, RefusesWhatTheRuleDidNotDeclare) {
    const db::TableCells cells(kTable, kDeclared);
    EXPECT_THROW(cells.text(1, "FLK"), std::logic_error);
    EXPECT_THROW(cells.number(1, "FLWNH"), std::logic_error);
    EXPECT_THROW(cells.text(3, "FLPN"), std::out_of_range);
    constexpr std::string_view missing[] = {"FLPN", "FLWNH"};
    EXPECT_THROW(db::TableCells(kTable, missing), std::logic_error);
}

}  // namespace
