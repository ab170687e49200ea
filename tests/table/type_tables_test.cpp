// The tables of the other flange types: the committed CSVs are tools/type_tables' output, and its weights and
// its refusal of a doubt that reaches no cell.

#include "tools/type_tables/type_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tools/table_check/table_text.h"

namespace {

db::TableText Committed(const std::string& name) {
    const std::string path = std::string(HGFLANGE_ASSETS) + "/" + name + ".csv";
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return db::ReadTableCsv(in);
}

types::TypeSources Sources() {
    return types::ReadTypeSources(std::string(HGFLANGE_ASSETS) + "/HG20615.csv",
                                  std::string(HGFLANGE_ASSETS) + "/reference");
}

const db::TableText& Built(const std::vector<types::NamedTable>& tables, const std::string& name) {
    for (const auto& table : tables) {
        if (table.name == name) {
            return table.table;
        }
    }
    throw std::out_of_range("no table " + name);
}

std::string Cell(const db::TableText& table, const std::string& rating, const std::string& dn,
                 const std::string& column) {
    for (const auto& row : table.rows) {
        if (row[table.columnIndex("FLClass")] == rating && row[table.columnIndex("FLDN")] == dn) {
            return row[table.columnIndex(column)];
        }
    }
    ADD_FAILURE() << "no row for Class " << rating << " DN " << dn;
    return {};
}

TEST(TypeTables, CommittedTablesAreTheToolsOutput) {
    const auto built = types::BuildTypeTables(Sources());
    ASSERT_EQ(built.size(), 5u);
    for (const char* name : {"HG20615SO", "HG20615SW", "HG20615TH", "HG20615LJ", "HG20615Marks"}) {
        const db::TableText committed = Committed(name);
        const db::TableText& table = Built(built, name);
        EXPECT_EQ(table.columns, committed.columns) << name;
        EXPECT_EQ(table.rows, committed.rows) << name;
    }
}

// Each weight worked by hand from the dimensions of its row, steel at 7.85e-6 kg/mm³: ring pi/4 D² C, raised face
// pi/4 fd² f1, holes n pi/4 L² C, hub pi/4 N² (Y - C), less the bore over Y + f1.
TEST(TypeTables, WeightsFollowEachTypesBody) {
    struct Case {
        const char* table;
        const char* rating;
        const char* dn;
        const char* weight;
        const char* why;
    };
    const Case cases[] = {
        {"HG20615SO", "150", "15", "0.411", "bored 22.2 through 16 mm: 52300.7 mm³"},
        {"HG20615SW", "300", "50", "3.008", "socket 61.9 over 17 mm, then 52.48 (60.3 less two STD walls of 3.91)"},
        {"HG20615TH", "600", "100", "14.97", "bored at HG20615's pipe, 114.3, through 61 mm"},
        {"HG20615LJ", "300", "600", "237.012", "its own thickness 69.9, no raised face, bored 616 through 152 mm"},
    };
    const auto built = types::BuildTypeTables(Sources());
    for (const Case& c : cases) {
        EXPECT_EQ(Cell(Built(built, c.table), c.rating, c.dn, "FlangeWT"), c.weight) << c.table << ": " << c.why;
    }
}

TEST(TypeTables, RefusesADoubtThatMarksNoCell) {
    auto sources = Sources();
    sources.doubts.rows.push_back({"300", "600", "tf_LJ_typo", "unresolved", "a misspelt column"});
    try {
        types::BuildTypeTables(sources);
        FAIL() << "a doubt naming no cell was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("tf_LJ_typo marks no cell"), std::string::npos) << error.what();
    }
}

}  // namespace
