// The marks of the shipped database as a found row of another flange type carries them.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/connection.h"
#include "data/program_database.h"
#include "lookup/other_pages.h"
#include "tests/support/fixture_database.h"
#include "tests/support/found_rows.h"

namespace {

// The marks of a row of a page's table, found by class, DN and RF, by column.
std::map<std::string, std::string> MarksOfRow(const db::Connection& connection, const lookup::PageDescription& page,
                                              const std::string& flangeClass, const std::string& nps) {
    const lookup::FoundRow row = testing_support::FoundRowOf(connection, page, flangeClass, nps);
    std::map<std::string, std::string> marks;
    for (const lookup::FoundValue& value : row.values) {
        if (value.mark) marks[std::string(value.column)] = value.mark->kind + ": " + value.mark->reason;
    }
    return marks;
}

const lookup::PageDescription& SlipOn() { return lookup::kOtherPages[0]; }
const lookup::PageDescription& LapJoint() { return lookup::kOtherPages[3]; }

TEST(CellMarks, AFoundRowCarriesTheMarksOfItsOwnCellsOnly) {
    db::Connection connection;
    connection.open(SHIPPED_DATABASE, db::ProgramDatabase());
    const auto slipOn = MarksOfRow(connection, SlipOn(), "150", "3/4");
    ASSERT_EQ(slipOn.size(), 2u);
    EXPECT_EQ(slipOn.at("Bore").rfind("unknown: HG20615's pipe at DN 20", 0), 0u) << slipOn.at("Bore");
    EXPECT_EQ(slipOn.at("FlangeWT").rfind("unknown: the weight needs the bore", 0), 0u);
    EXPECT_TRUE(MarksOfRow(connection, SlipOn(), "150", "1/2").empty());

    const auto lapJoint = MarksOfRow(connection, LapJoint(), "300", "24");
    ASSERT_EQ(lapJoint.count("FLC"), 1u);
    EXPECT_EQ(lapJoint.at("FLC").rfind("unresolved: ", 0), 0u);
}

TEST(CellMarks, ADatabaseWithoutMarksLeavesTheRowUnmarked) {
    testing_support::ScratchFolder folder;
    const auto copy = folder.path() / "wqmat.mdb";
    std::filesystem::copy_file(SHIPPED_DATABASE, copy);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE HG20615Marks", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    db::Connection connection;
    connection.open(copy, db::ProgramDatabase());
    EXPECT_TRUE(MarksOfRow(connection, SlipOn(), "150", "3/4").empty());
}

}  // namespace
