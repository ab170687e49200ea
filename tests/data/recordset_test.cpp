#include "data/recordset.h"

#include <gtest/gtest.h>

#include "data/connection.h"
#include "data/db_error.h"
#include "data/program_database.h"
#include "data/program_error.h"
#include "tests/support/fixture_database.h"

namespace {

using testing_support::ScratchFolder;
using testing_support::WriteDatabase;

int ErrorNumberOf(const auto& operation) {
    try {
        operation();
    } catch (const db::Error& error) {
        EXPECT_FALSE(error.description().empty());
        return error.number();
    }
    return 0;
}

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteDatabase(
            folder.path() / "t.mdb",
            "CREATE TABLE HG20615 (FLPN TEXT, FLDN TEXT, FLFACING TEXT, FLD REAL, FLClass, FLNPS);"
            "INSERT INTO HG20615 (FLPN, FLDN, FLFACING, FLD) VALUES ('2.0','15','RF',90), ('2.0','20','RF',100);");
        connection.open(folder.path() / "t.mdb", db::ProgramDatabase());
    }
    ScratchFolder folder;
    db::Connection connection;
};

TEST_F(RecordsetTest, WalksRowsAndSetsFlags) {
    db::Recordset cursor;
    cursor.open("SELECT FLDN, FLD FROM HG20615", connection);
    EXPECT_FALSE(cursor.isBof());
    EXPECT_FALSE(cursor.isEof());
    EXPECT_EQ(cursor.value("fldn").toText(), "15");
    cursor.moveNext();
    EXPECT_EQ(cursor.value("FLD").toText(), "100");
    cursor.moveNext();
    EXPECT_TRUE(cursor.isEof());
    EXPECT_FALSE(cursor.isBof());
    EXPECT_EQ(ErrorNumberOf([&] { cursor.value("FLD"); }), db::kErrNoCurrentRow);
    EXPECT_EQ(ErrorNumberOf([&] { cursor.moveNext(); }), db::kErrNoCurrentRow);
}

TEST_F(RecordsetTest, EmptyResultHasBothFlags) {
    db::Recordset cursor;
    cursor.open("SELECT * FROM HG20615 WHERE FLDN = 'none'", connection);
    EXPECT_TRUE(cursor.isEof());
    EXPECT_TRUE(cursor.isBof());
}

TEST_F(RecordsetTest, BindsTextParametersLiterally) {
    const std::vector<std::string> parameters = {"15' OR '1'='1"};
    db::Recordset cursor;
    cursor.open("SELECT * FROM HG20615 WHERE FLDN = ?1", connection, parameters);
    EXPECT_TRUE(cursor.isEof() && cursor.isBof());
}

TEST_F(RecordsetTest, FailuresCarryTheLayersNumbers) {
    db::Recordset unopened;
    EXPECT_EQ(ErrorNumberOf([&] { (void)unopened.isEof(); }), db::kErrCursorClosed);
    EXPECT_EQ(ErrorNumberOf([&] { (void)unopened.isBof(); }), db::kErrCursorClosed);
    EXPECT_EQ(ErrorNumberOf([&] { unopened.value("FLD"); }), db::kErrCursorClosed);
    EXPECT_EQ(ErrorNumberOf([&] { unopened.moveNext(); }), db::kErrCursorClosed);

    db::Recordset cursor;
    cursor.open("SELECT * FROM HG20615", connection);
    EXPECT_EQ(ErrorNumberOf([&] { cursor.value("FLWNWT"); }), db::kErrColumnNotFound);

    db::Recordset bad;
    EXPECT_NE(ErrorNumberOf([&] { bad.open("SELECT nosuch FROM HG20615", connection); }), 0);
    EXPECT_FALSE(bad.isOpen());
    EXPECT_EQ(ErrorNumberOf([&] { (void)bad.isEof(); }), db::kErrCursorClosed);

    db::Recordset twoStatements;
    EXPECT_THROW(twoStatements.open("SELECT 1; DELETE FROM HG20615", connection), db::ProgramError);

    db::Connection closed;
    db::Recordset noConnection;
    EXPECT_EQ(ErrorNumberOf([&] { noConnection.open("SELECT 1", closed); }), db::kErrConnectionClosed);
}

TEST_F(RecordsetTest, TheDatabaseCannotBeChangedThroughAQuery) {
    db::Recordset cursor;
    EXPECT_NE(ErrorNumberOf([&] { cursor.open("DELETE FROM HG20615", connection); }), 0);
    db::Recordset count;
    count.open("SELECT count(*) AS n FROM HG20615", connection);
    EXPECT_EQ(count.value("n").toText(), "2");
}

}  // namespace
