#include "data/connection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/db_error.h"
#include "data/program_database.h"
#include "data/recordset.h"
#include "tests/data/folder_snapshot.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ColumnTexts;
using testing_support::FolderSnapshot;
using testing_support::ScratchFolder;
using testing_support::WriteDatabase;

// Keys declared as numbers and stored in mixed case: the connection must still compare them as text,
// ignoring letter case.
constexpr const char* kMixedTable =
    "CREATE TABLE hg20615 (flpn TEXT, FLDN INTEGER, FLFACING TEXT, FLD REAL, FLClass TEXT, FLNPS TEXT);"
    "INSERT INTO hg20615 (flpn, FLDN, FLFACING, FLD) VALUES ('2.0', 100, 'RF', 1), ('2.0', 15, 'rf', 2), "
    "('5.0', 125, 'Rf', 3), ('5.0', 20, 'RF', 4);";

TEST(Connection, TextKeysCompareAndMergeIgnoringCase) {
    ScratchFolder folder;
    WriteDatabase(folder.path() / "t.mdb", kMixedTable);
    db::Connection connection;
    connection.open(folder.path() / "t.mdb", db::ProgramDatabase());
    EXPECT_TRUE(connection.isOpen());

    EXPECT_EQ(ColumnTexts(connection, "SELECT distinct FLFACING FROM HG20615", "FLFACING").size(), 1u);
    EXPECT_EQ(ColumnTexts(connection, "SELECT FLD FROM HG20615 WHERE FLFACING = ?1", "FLD", {"rF"}).size(), 4u);
    EXPECT_EQ(ColumnTexts(connection, "SELECT FLD FROM HG20615 WHERE FLDN = ?1", "FLD", {"15"}),
              std::vector<std::string>{"2"});
    EXPECT_EQ(ColumnTexts(connection, "SELECT distinct HG20615.FLDN FROM HG20615 order By HG20615.FLDN", "FLDN"),
              (std::vector<std::string>{"100", "125", "15", "20"}));
    EXPECT_EQ(ColumnTexts(connection, "SELECT distinct FLPN FROM HG20615", "flpn"),
              (std::vector<std::string>{"2.0", "5.0"}));
}

TEST(Connection, LeavesTheFileAndItsFolderUntouched) {
    ScratchFolder folder;
    const fs::path file = folder.path() / "wqmat.mdb";
    WriteDatabase(file, kMixedTable);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    const auto before = FolderSnapshot(folder.path());
    {
        db::Connection connection;
        connection.open(file, db::ProgramDatabase());
        ColumnTexts(connection, "SELECT * FROM HG20615", "FLD");
    }
    EXPECT_EQ(FolderSnapshot(folder.path()), before);
    ::chmod(folder.path().c_str(), 0755);
}

TEST(Connection, PathWithUriCharactersOpens) {
    ScratchFolder folder;
    const fs::path odd = folder.path() / "a?b#c%20 d'";
    fs::create_directory(odd);
    WriteDatabase(odd / "wqmat.mdb", kMixedTable);
    db::Connection connection;
    connection.open(odd / "wqmat.mdb", db::ProgramDatabase());
    EXPECT_EQ(ColumnTexts(connection, "SELECT FLD FROM HG20615", "FLD").size(), 4u);
}

}  // namespace
