#include "data/wqcon_ado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "data/db_error.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;
using testing_support::WriteDatabase;

TEST(ConnectToDatabase, AFailureIsToldWithNumberAndDescription) {
    ScratchFolder folder;
    db::WqconAdo ado(folder.path());
    const std::optional<db::ConnectMessage> message = ado.ConnectToDatabase();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->kind, db::ConnectMessage::Kind::Failure);
    EXPECT_EQ(message->text.rfind("Error 14: ", 0), 0u) << message->text;
    EXPECT_NE(message->text.find((folder.path() / "wqmat.mdb").string()), std::string::npos) << message->text;
    ASSERT_NO_THROW(ado.connection());
    EXPECT_FALSE(ado.connection().isOpen());
}

TEST(ConnectToDatabase, OpensTheDatabaseOfTheProgramFolderNotOfTheWorkingDirectory) {
    ScratchFolder program;
    WriteDatabase(program.path() / "wqmat.mdb",
                  "CREATE TABLE HG20615 (FLPN, FLClass, FLDN, FLNPS, FLFACING);"
                  "INSERT INTO HG20615 VALUES ('2.0', '150', '15', '1/2', 'RF');");
    ScratchFolder elsewhere;
    WriteDatabase(elsewhere.path() / "wqmat.mdb",
                  "CREATE TABLE HG20615 (FLPN, FLClass, FLDN, FLNPS, FLFACING);"
                  "INSERT INTO HG20615 VALUES ('9.9', '150', '15', '1/2', 'RF');");
    const fs::path previous = fs::current_path();
    fs::current_path(elsewhere.path());

    db::WqconAdo ado(program.path());
    const std::optional<db::ConnectMessage> message = ado.ConnectToDatabase();

    fs::current_path(previous);
    EXPECT_FALSE(message) << message->text;
    ASSERT_NO_THROW(ado.connection());
    ASSERT_TRUE(ado.connection().isOpen());
    EXPECT_EQ(testing_support::ColumnTexts(ado.connection(), "SELECT FLPN FROM HG20615", "FLPN"),
              std::vector<std::string>{"2.0"});
}

// A program folder without the reader of Access files, as in a build without it: an Access database is a
// connection failure that says so, not a crash.
TEST(ConnectToDatabase, AnAccessFileWithoutItsReaderIsAFailureSayingSo) {
    ScratchFolder folder;
    std::string jetHeader("\0\1\0\0Standard Jet DB\0", 20);
    std::ofstream(folder.path() / "wqmat.mdb", std::ios::binary) << jetHeader << std::string(4076, '\0');
    db::WqconAdo ado(folder.path());
    const std::optional<db::ConnectMessage> message = ado.ConnectToDatabase();
    ASSERT_TRUE(message);
    const std::string& text = message->text;
    EXPECT_EQ(text.rfind("Error " + std::to_string(db::kErrAccessReaderMissing) + ": ", 0), 0u) << text;
    EXPECT_NE(text.find("Access"), std::string::npos) << text;
    EXPECT_NE(text.find((folder.path() / "wqmat.mdb").string()), std::string::npos) << text;
    EXPECT_FALSE(ado.connection().isOpen());
}

// A badly damaged file: SQLite's check names a hundred damaged places, which the box shows only the start of.
TEST(ConnectToDatabase, LongDetailsAreCutToAFewLinesWithTheWholeTextInTheDetails) {
    ScratchFolder folder;
    const fs::path file = folder.path() / "wqmat.mdb";
    std::string rows;
    for (int i = 0; i < 2000; ++i) {
        rows += "('2.0', '150', '" + std::to_string(i) + "', '1/2', 'RF', '" + std::string(200, 'y') + "'),";
    }
    rows.back() = ';';
    WriteDatabase(
        file, "CREATE TABLE HG20615 (FLPN, FLClass, FLDN, FLNPS, FLFACING, FLth); INSERT INTO HG20615 VALUES " + rows);
    {
        // Every page after the first two loses its list of cells.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        for (std::uintmax_t page = 2; page < fs::file_size(file) / 4096; ++page) {
            bytes.seekp(static_cast<std::streamoff>(page * 4096 + 8));
            bytes.write("\x0f\xff\x0f\xff", 4);
        }
    }
    db::WqconAdo ado(folder.path());
    const std::optional<db::ConnectMessage> message = ado.ConnectToDatabase();

    ASSERT_TRUE(message);
    EXPECT_EQ(message->text.rfind("Error 11: The database \"" + file.string() + "\" is damaged: ", 0), 0u)
        << message->text;
    EXPECT_LE(std::count(message->text.begin(), message->text.end(), '\n'), 6) << message->text;
    EXPECT_NE(message->text.find("more lines in the details"), std::string::npos) << message->text;
    EXPECT_EQ(message->details.rfind("Error 11: ", 0), 0u);
    // SQLite's check stops at a hundred findings, one a line: all of them are in the details.
    EXPECT_EQ(std::count(message->details.begin(), message->details.end(), '\n'), 99) << message->details;
}

TEST(ConnectToDatabase, AnUnbrokenRunTooLongForTheBoxIsShortenedInItsMiddle) {
    ScratchFolder folder;
    const fs::path deep = folder.path() / std::string(200, 'a') / std::string(200, 'b');
    fs::create_directories(deep);
    db::WqconAdo ado(deep);
    const std::optional<db::ConnectMessage> message = ado.ConnectToDatabase();

    ASSERT_TRUE(message);
    EXPECT_EQ(message->text.find(std::string(200, 'a')), std::string::npos) << message->text;
    EXPECT_NE(message->text.find("…"), std::string::npos) << message->text;
    EXPECT_NE(message->text.find("wqmat.mdb\": the file does not exist."), std::string::npos) << message->text;
    EXPECT_NE(message->details.find((deep / "wqmat.mdb").string()), std::string::npos) << message->details;
}

// A query takes a fresh cursor: once replaced, the shared cursor holds nothing of the query before, even when
// the new query fails, and replacing one of the two shared cursors leaves the other's rows where they are.
TEST(WqconAdo, AReplacedCursorHoldsNothingOfTheQueryBefore) {
    ScratchFolder folder;
    WriteDatabase(folder.path() / "wqmat.mdb",
                  "CREATE TABLE HG20615 (FLPN, FLClass, FLDN, FLNPS, FLFACING);"
                  "INSERT INTO HG20615 VALUES ('2.0', '150', '15', '1/2', 'RF');");
    db::WqconAdo ado(folder.path());
    EXPECT_THROW(ado.connection(), db::Error);
    ado.ConnectToDatabase();
    ado.ReplaceListRecordset().open("SELECT FLDN FROM HG20615", ado.connection());
    ado.ReplaceLookupRecordset().open("SELECT FLPN FROM HG20615", ado.connection());

    db::Recordset& replaced = ado.ReplaceLookupRecordset();
    EXPECT_EQ(ado.LookupRecordset(), &replaced);
    EXPECT_FALSE(replaced.isOpen());
    EXPECT_THROW(replaced.open("SELECT FLPN FROM HG20615 WHERE NoSuchColumn = 1", ado.connection()), db::Error);
    EXPECT_FALSE(ado.LookupRecordset()->isOpen());
    EXPECT_THROW(ado.LookupRecordset()->value("FLPN"), db::Error);
    EXPECT_EQ(ado.ListRecordset()->value("FLDN").toText(), "15");
}

}  // namespace
