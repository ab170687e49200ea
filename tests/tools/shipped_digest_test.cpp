// The digest make_database writes beside the shipped table: the program warns once when the table no longer
// matches it and goes on with the data, and a sweep of single-byte damage leaves no change unnoticed.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "data/connection.h"
#include "data/db_error.h"
#include "data/hg20615_table.h"
#include "data/joint_tables.h"
#include "data/program_database.h"
#include "data/recordset.h"
#include "data/wqcon_ado.h"
#include "lookup/window_behaviour.h"
#include "tests/support/fake_controls.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The whole table as the program reads it: every value with its kind, row by row.
std::string TableAsRead(const db::Connection& connection) {
    db::Recordset cursor;
    cursor.open("SELECT * FROM HG20615 ORDER BY rowid", connection);
    std::string text;
    for (; !cursor.isEof(); cursor.moveNext()) {
        for (const char* column :
             {"FLPN", "FLClass", "FLDN", "FLNPS", "FLFACING", "FLD",    "FLK",    "FLn",   "FLL",   "FLC", "FLfd",
              "FLf1", "FLth",    "LZR",  "LZRWT", "NUTWT",    "FLWNWT", "Pipedo", "FLWNN", "FLWNH", "BLWT"}) {
            const db::Value& value = cursor.value(column);
            text += std::to_string(static_cast<int>(value.kind())) + (value.isNull() ? "" : value.toText()) + "|";
        }
        text += "\n";
    }
    return text;
}

TEST(ShippedDigest, TheShippedTableMatchesItsDigest) {
    db::Connection connection;
    connection.open(SHIPPED_DATABASE, db::ProgramDatabase());
    EXPECT_FALSE(connection.changedSinceBuilt());
    EXPECT_EQ(connection.tableDigest(db::hg20615::kName).rfind("blake2b-256:", 0), 0u)
        << connection.tableDigest(db::hg20615::kName);
}

TEST(ShippedDigest, AChangedTableGetsOneWarningAndTheProgramGoesOnWithIt) {
    ScratchFolder folder;
    const fs::path copy = folder.path() / "wqmat.mdb";
    fs::copy_file(SHIPPED_DATABASE, copy);
    {
        // A value changed by another program, through SQLite, so that the file itself stays sound.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE HG20615 SET FLD = FLD + 1 WHERE rowid = 1", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    db::WqconAdo ado(folder.path());
    testing_support::FakeControls controls;
    lookup::WindowBehaviour window(controls.bind(), ado);
    window.UserForm_Initialize();

    ASSERT_EQ(controls.messages.shown.size(), 1u);
    const testing_support::ShownMessage& message = controls.messages.shown[0];
    EXPECT_EQ(message.icon, lookup::MessageIcon::Warning);
    EXPECT_EQ(message.title, "ADOCode.ConnectToDatabase");
    EXPECT_EQ(message.text.rfind("wqmat.mdb has been changed or damaged since it was built", 0), 0u) << message.text;
    ASSERT_TRUE(ado.connection().isOpen());
    EXPECT_EQ(testing_support::ColumnTexts(ado.connection(), "SELECT FLD FROM HG20615 WHERE rowid = 1", "FLD"),
              std::vector<std::string>{"91"});
}

// The joint's tables are covered by their own digests: a change to any of them is told, naming that table.
TEST(ShippedDigest, EachTableOfTheJointHasItsDigest) {
    for (const db::TableDescription& table : db::joint::kTables) {
        SCOPED_TRACE(table.name);
        ScratchFolder folder;
        const fs::path copy = folder.path() / "wqmat.mdb";
        fs::copy_file(SHIPPED_DATABASE, copy);
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
            const std::string update = "UPDATE " + std::string(table.name) + " SET Marks = 'x' WHERE rowid = 1";
            ASSERT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        db::Connection connection;
        connection.open(copy, db::ProgramDatabase());
        EXPECT_TRUE(connection.hasTable(table.name));
        EXPECT_EQ(connection.changedTable(), table.name);
    }
}

// Single-byte damage anywhere after the first page (the header and the list of tables): each open ends in a
// connection failure, the warning, or the very table that was shipped.
TEST(ShippedDigest, NoSingleByteDamageChangesTheTableSilently) {
    const std::string shipped = Bytes(SHIPPED_DATABASE);
    const std::size_t pageSize = 4096;
    ASSERT_GT(shipped.size(), 2 * pageSize);
    std::string original;
    {
        db::Connection connection;
        connection.open(SHIPPED_DATABASE, db::ProgramDatabase());
        original = TableAsRead(connection);
    }
    ScratchFolder folder;
    const fs::path file = folder.path() / "wqmat.mdb";
    std::mt19937 random(20615);
    std::uniform_int_distribution<std::size_t> offset(pageSize, shipped.size() - 1);
    int failures = 0;
    int warnings = 0;
    int unchanged = 0;
    int silent = 0;
    for (int mutation = 0; mutation < 300; ++mutation) {
        std::string damaged = shipped;
        const std::size_t at = offset(random);
        damaged[at] = static_cast<char>(damaged[at] ^ static_cast<char>(1 + random() % 255));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        db::Connection connection;
        try {
            connection.open(file, db::ProgramDatabase());
        } catch (const db::Error&) {
            ++failures;
            continue;
        }
        if (connection.changedSinceBuilt()) {
            ++warnings;
        } else if (TableAsRead(connection) == original) {
            ++unchanged;
        } else {
            ++silent;
            ADD_FAILURE() << "byte " << at << " changed the table without a word";
        }
    }
    EXPECT_EQ(silent, 0);
    std::cout << failures << " connection failures, " << warnings << " warnings, " << unchanged << " unchanged tables, "
              << silent << " silent changes\n";
}

}  // namespace
