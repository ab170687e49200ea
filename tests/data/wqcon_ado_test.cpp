#include "data/wqcon_ado.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
