#include "data/wqcon_ado.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "data/db_error.h"
#include "tests/support/fake_controls.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeMessageBox;
using testing_support::ScratchFolder;
using testing_support::WriteDatabase;

TEST(ConnectToDatabase, FailureShowsOneCriticalMessageWithNumberAndDescription) {
    ScratchFolder folder;
    db::WqconAdo ado(folder.path());
    FakeMessageBox messages;
    ado.ConnectToDatabase(messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& message = messages.shown.front();
    EXPECT_EQ(message.icon, db::MessageIcon::Critical);
    EXPECT_EQ(message.title, "ADOCode.ConnectToDatabase");
    EXPECT_EQ(message.text.rfind("Error 14: ", 0), 0u) << message.text;
    EXPECT_NE(message.text.find((folder.path() / "wqmat.mdb").string()), std::string::npos) << message.text;
    ASSERT_NE(ado.DbConnection, nullptr);
    EXPECT_FALSE(ado.DbConnection->isOpen());
}

TEST(ConnectToDatabase, FindsTheDatabaseBesideTheProgramFromAnotherWorkingDirectory) {
    const fs::path besideProgram = db::ProgramFolder() / "wqmat.mdb";
    WriteDatabase(besideProgram,
                  "CREATE TABLE HG20615 (FLPN, FLClass, FLDN, FLNPS, FLFACING);"
                  "INSERT INTO HG20615 VALUES ('2.0', '150', '15', '1/2', 'RF');");
    ScratchFolder elsewhere;
    const fs::path previous = fs::current_path();
    fs::current_path(elsewhere.path());

    db::WqconAdo ado;
    FakeMessageBox messages;
    ado.ConnectToDatabase(messages);

    fs::current_path(previous);
    fs::remove(besideProgram);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_NE(ado.DbConnection, nullptr);
    EXPECT_TRUE(ado.DbConnection->isOpen());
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
    FakeMessageBox messages;
    ado.ConnectToDatabase(messages);

    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& message = messages.shown.front();
    EXPECT_EQ(message.text.rfind("Error 11: The database \"" + file.string() + "\" is damaged: ", 0), 0u)
        << message.text;
    EXPECT_LE(std::count(message.text.begin(), message.text.end(), '\n'), 6) << message.text;
    EXPECT_NE(message.text.find("more lines in the details"), std::string::npos) << message.text;
    EXPECT_EQ(message.details.rfind("Error 11: ", 0), 0u);
    // SQLite's check stops at a hundred findings, one a line: all of them are in the details.
    EXPECT_EQ(std::count(message.details.begin(), message.details.end(), '\n'), 99) << message.details;
}

TEST(ConnectToDatabase, AnUnbrokenRunTooLongForTheBoxIsShortenedInItsMiddle) {
    ScratchFolder folder;
    const fs::path deep = folder.path() / std::string(200, 'a') / std::string(200, 'b');
    fs::create_directories(deep);
    db::WqconAdo ado(deep);
    FakeMessageBox messages;
    ado.ConnectToDatabase(messages);

    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& message = messages.shown.front();
    EXPECT_EQ(message.text.find(std::string(200, 'a')), std::string::npos) << message.text;
    EXPECT_NE(message.text.find("…"), std::string::npos) << message.text;
    EXPECT_NE(message.text.find("wqmat.mdb\": the file does not exist."), std::string::npos) << message.text;
    EXPECT_NE(message.details.find((deep / "wqmat.mdb").string()), std::string::npos) << message.details;
}

TEST(WqconAdo, ReplacingACursorGivesAFreshUnopenedOne) {
    db::WqconAdo ado(fs::path("/nonexistent"));
    db::Recordset& first = ado.ReplaceLookupRecordset();
    db::Recordset& second = ado.ReplaceLookupRecordset();
    EXPECT_NE(&first, &second);
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(ado.LookupRecordset.get(), &second);
    EXPECT_THROW(ado.connection(), db::Error);
}

}  // namespace
