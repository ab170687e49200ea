// An optional table is read when it is first asked for, not when the database opens: it then gives what a read at
// open gives, and when its file has changed since the open, that table fails and no other.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/connection.h"
#include "data/database_handle.h"
#include "data/db_error.h"
#include "data/hg20615_table.h"
#include "data/platform/platform.h"
#include "data/recordset.h"
#include "data/table_digest.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;
using testing_support::WriteDatabase;

constexpr std::array<std::string_view, 1> kBoltKeys = {"Thread"};
constexpr std::array<db::ColumnSpec, 2> kBoltColumns = {
    {{"Thread", db::ColumnType::Text}, {"Pitch", db::ColumnType::Real}}};
constexpr std::array<std::string_view, 1> kNutKeys = {"Size"};
constexpr std::array<db::ColumnSpec, 2> kNutColumns = {
    {{"Size", db::ColumnType::Text}, {"Height", db::ColumnType::Real}}};

constexpr db::TableDescription Bolts(bool optional) { return {"BOLTS", kBoltKeys, kBoltColumns, optional}; }
constexpr db::TableDescription kNuts{"NUTS", kNutKeys, kNutColumns, true};

// Each query gives one column, named as its SQL begins.
const db::Query kFldQuery{db::hg20615::kName, "SELECT FLD FROM HG20615 WHERE FLDN = ?1"};
const db::Query kPitchQuery{"BOLTS", "SELECT Pitch FROM BOLTS WHERE Thread = ?1"};
const db::Query kHeightQuery{"NUTS", "SELECT Height FROM NUTS WHERE Size = ?1"};

db::DatabaseDescription Described(bool boltsOptional) {
    return {{db::hg20615::kTable, Bolts(boltsOptional), kNuts}, {kFldQuery, kPitchQuery, kHeightQuery}};
}

// Keys with spaces around them and in another letter case, which the copy trims and compares without case.
constexpr const char* kTables =
    "CREATE TABLE HG20615 (FLPN, FLClass, FLDN, FLNPS, FLFACING, FLD);"
    "INSERT INTO HG20615 VALUES ('2.0', '150', '15', '1/2', 'RF', 90);"
    "CREATE TABLE bolts (thread, pitch); INSERT INTO bolts VALUES (' M16 ', 2), ('m20', 2.5);"
    "CREATE TABLE NUTS (Size, Height); INSERT INTO NUTS VALUES ('M16', 16);";

// The first value of a query's one column as text, or the failure that running it gave.
struct Answer {
    std::string value;
    int error = 0;
    std::string message;
};

Answer FirstValue(const db::Connection& connection, const db::Query& query, const std::string& key) {
    try {
        db::Recordset cursor;
        const std::array<std::string, 1> parameters = {key};
        cursor.open(query, connection, parameters);
        const std::string column = query.sql.substr(7, query.sql.find(' ', 7) - 7);
        return {cursor.value(column).toText(), 0, ""};
    } catch (const db::Error& error) {
        return {"", error.number(), error.description()};
    }
}

void ChangeThroughSqlite(const fs::path& file, const std::string& sql) {
    const db::DatabaseHandle db = db::OpenDatabase(db::Utf8(file), SQLITE_OPEN_READWRITE, "cannot change the file: ");
    ASSERT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// The digest of each table as the program reads it, written into the file as the program's builder writes them.
void AddDigests(const fs::path& file) {
    std::string rows;
    {
        db::Connection reading;
        reading.open(file, Described(false));
        for (const char* table : {"HG20615", "BOLTS", "NUTS"}) {
            rows += std::string(rows.empty() ? "" : ", ") + "('" + table + "', '" + reading.tableDigest(table) + "')";
        }
    }
    ChangeThroughSqlite(file, "CREATE TABLE " + std::string(db::kDigestTableName) +
                                  " (name TEXT PRIMARY KEY, digest TEXT NOT NULL); INSERT INTO " +
                                  std::string(db::kDigestTableName) + " VALUES " + rows + ";");
}

TEST(OptionalTableRead, GivesTheRowsDigestAndStateOfTheTableReadAtOpen) {
    struct Case {
        const char* name;
        bool digest;
        const char* changeAfterwards;
        db::TableState state;
    };
    const Case cases[] = {
        {"as_built", true, "", db::TableState::Verified},
        {"changed_since_built", true, "UPDATE bolts SET pitch = 3 WHERE thread = 'm20';",
         db::TableState::ChangedSinceBuilt},
        {"no_digest", false, "", db::TableState::Unverified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const fs::path file = folder.path() / "wqmat.mdb";
        WriteDatabase(file, kTables);
        if (c.digest) {
            AddDigests(file);
        }
        if (*c.changeAfterwards) {
            ChangeThroughSqlite(file, c.changeAfterwards);
        }

        db::Connection atOpen;
        atOpen.open(file, Described(false));
        db::Connection later;
        later.open(file, Described(true));
        // Not read yet: the open knows nothing of it.
        EXPECT_EQ(later.changedTableRead(), "");

        for (const char* thread : {"M16", "M20"}) {
            const Answer expected = FirstValue(atOpen, kPitchQuery, thread);
            EXPECT_EQ(expected.error, 0) << expected.message;
            EXPECT_EQ(FirstValue(later, kPitchQuery, thread).value, expected.value) << thread;
        }
        EXPECT_EQ(later.tableDigest("BOLTS"), atOpen.tableDigest("BOLTS"));
        EXPECT_EQ(later.tableState("BOLTS"), c.state);
        EXPECT_EQ(atOpen.tableState("BOLTS"), c.state);
        const std::string_view changed = c.state == db::TableState::ChangedSinceBuilt ? "BOLTS" : "";
        EXPECT_EQ(later.changedTableRead(), changed);
        EXPECT_EQ(later.changedTable(), changed);
    }
}

// The file's time of change as if it was written long before the program started, so that a change after the
// open shows in it even where the system keeps that time coarsely.
void WrittenLongAgo(const fs::path& file) {
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
}

TEST(OptionalTableRead, AFileChangedSinceTheOpenFailsOnlyTheTableNotReadYet) {
    struct Case {
        const char* name;
        // In WAL mode, with a connection of another program open on it throughout.
        bool wal;
        // Written long before the open, as a shipped file is; else just before it.
        bool old;
        std::function<void(const fs::path& file, sqlite3* other)> change;
    };
    const Case cases[] = {
        {"replaced_by_another_file", false, true,
         [](const fs::path& file, sqlite3*) {
             const fs::path other = file.parent_path() / "other.mdb";
             WriteDatabase(other, std::string(kTables) + "UPDATE bolts SET pitch = 9;");
             fs::rename(other, file);
         }},
        {"damaged_in_place", false, true,
         [](const fs::path& file, sqlite3*) {
             // Every byte after the first page, the table list, overwritten: the tables' pages are gone.
             const auto size = fs::file_size(file);
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(4096);
             bytes << std::string(size - 4096, '\x55');
         }},
        {"removed", false, true, [](const fs::path& file, sqlite3*) { fs::remove(file); }},
        {"changed_through_sqlite_right_after_the_open", false, false,
         // The same size, and where the system keeps times coarsely, the same times: the header tells it.
         [](const fs::path& file, sqlite3*) { ChangeThroughSqlite(file, "UPDATE bolts SET pitch = 9;"); }},
        {"committed_to_its_wal", true, false,
         [](const fs::path&, sqlite3* other) {
             ASSERT_EQ(sqlite3_exec(other, "UPDATE bolts SET pitch = 9;", nullptr, nullptr, nullptr), SQLITE_OK);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const fs::path file = folder.path() / "wqmat.mdb";
        WriteDatabase(file, std::string(c.wal ? "PRAGMA journal_mode = WAL;" : "") + kTables);
        db::DatabaseHandle other;
        if (c.wal) {
            other = db::OpenDatabase(db::Utf8(file), SQLITE_OPEN_READWRITE, "");
            ASSERT_EQ(sqlite3_exec(other.get(), "SELECT count(*) FROM bolts", nullptr, nullptr, nullptr), SQLITE_OK);
            ASSERT_TRUE(fs::exists(file.string() + "-wal"));
        } else if (c.old) {
            WrittenLongAgo(file);
        }

        db::Connection connection;
        connection.open(file, Described(true));
        EXPECT_EQ(FirstValue(connection, kHeightQuery, "M16").value, "16");
        c.change(file, other.get());

        const Answer pitch = FirstValue(connection, kPitchQuery, "M16");
        EXPECT_EQ(pitch.error, db::kErrChangedSinceOpen) << pitch.value << pitch.message;
        EXPECT_EQ(pitch.message, "Cannot read the table BOLTS of \"" + file.string() +
                                     "\": the file has been changed, replaced or removed since the program opened "
                                     "it, so the table might not fit the tables already read from it. Start the "
                                     "program again to read it.");
        // For good, and told apart from a table the file lacks.
        EXPECT_EQ(FirstValue(connection, kPitchQuery, "M20").error, db::kErrChangedSinceOpen);
        EXPECT_TRUE(connection.hasTable("BOLTS"));
        EXPECT_EQ(connection.tableState("BOLTS"), db::TableState::Unverified);
        EXPECT_THROW(connection.tableDigest("BOLTS"), db::Error);
        // The tables read before the change stay as they were read.
        EXPECT_EQ(FirstValue(connection, kFldQuery, "15").value, "90");
        EXPECT_EQ(FirstValue(connection, kHeightQuery, "M16").value, "16");
    }
}

}  // namespace
