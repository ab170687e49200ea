// The database's open path under the faults of the real world: another program writing the file, a WAL, a
// program killed midway, files that are not files, long paths, endless views, broken tables. Each case that
// reads a real file checks that the file's folder is exactly as it was.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <ostream>

#include "data/connection.h"
#include "data/db_error.h"
#include "data/program_database.h"
#include "data/sql_identifier.h"
#include "tests/data/child_process.h"
#include "tests/data/folder_snapshot.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildWriter;
using testing_support::ColumnTexts;
using testing_support::FolderSnapshot;
using testing_support::kNobody;
using testing_support::RunInChild;
using testing_support::ScratchFolder;
using testing_support::WriteDatabase;
using namespace std::chrono_literals;

constexpr const char* kTable =
    "CREATE TABLE HG20615 (FLPN TEXT, FLClass TEXT, FLDN TEXT, FLNPS TEXT, FLFACING TEXT, FLD REAL);"
    "INSERT INTO HG20615 VALUES ('2.0', '150', '15', '1/2', 'RF', 90);";

constexpr uid_t kTestUser = static_cast<uid_t>(-1);

db::OpenLimits QuickLimits() { return {100ms, 1000ms, 32u * 1024 * 1024}; }

// The one FLD value the program reads from the file ("FLD 90"), or its connection failure.
std::string ReadFld(const fs::path& file, db::OpenLimits limits = QuickLimits()) {
    try {
        db::Connection connection({}, limits);
        connection.open(file, db::ProgramDatabase());
        return "FLD " + ColumnTexts(connection, "SELECT FLD FROM HG20615", "FLD").at(0);
    } catch (const db::Error& error) {
        return "Error " + std::to_string(error.number()) + ": " + error.description();
    }
}

// A folder inside `root` whose path is `length` bytes long with the file name `name` at its end.
fs::path FolderForPathOfLength(const fs::path& root, std::size_t length, const std::string& name) {
    fs::path folder = root;
    while (folder.string().size() + 1 + name.size() < length) {
        const std::size_t left = length - folder.string().size() - 1 - name.size() - 1;
        folder /= std::string(std::min<std::size_t>(left, 200), 'd');
    }
    fs::create_directories(folder);
    EXPECT_EQ((folder / name).string().size(), length);
    return folder;
}

// The database written where SQLite itself could not create it, at the end of a long path.
fs::path PlaceDatabase(const fs::path& root, const fs::path& folder, const std::string& script) {
    const fs::path made = root / "made.mdb";
    WriteDatabase(made, script);
    fs::rename(made, folder / "wqmat.mdb");
    return folder / "wqmat.mdb";
}

// A state another program leaves the file in, made by that program itself: SQLite in a child process.
struct WriterState {
    const char* name;
    std::vector<std::string> statements;
    enum class End { Running, Killed, KilledAndSharedMemoryGone, Closed } end;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& out, const WriterState& s) { return out << s.name; }
};

// A write large enough that its changed pages are already in the file before it commits.
const std::vector<std::string> kSpilledWrite = {
    "PRAGMA cache_size = 1", "BEGIN", "UPDATE HG20615 SET FLD = 555", "CREATE TABLE filler (x)",
    "INSERT INTO filler SELECT randomblob(1000) FROM "
    "(WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 300) SELECT i FROM r)"};
const std::vector<std::string> kWalWrite = {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
                                            "UPDATE HG20615 SET FLD = 777"};

class WriterStateTest : public ::testing::TestWithParam<WriterState> {};

// As the test's user and as an unprivileged one, in a folder that user may write and in one it may not, at a
// short path and at one too long for SQLite's own names: the same answer, and the folder untouched.
TEST_P(WriterStateTest, ReadsOnlyCommittedDataOrSaysWhyAndWritesNothing) {
    const bool root = ::geteuid() == 0;
    for (const uid_t user : {kTestUser, kNobody}) {
        if (user == kNobody && !root) {
            continue;
        }
        for (const mode_t mode : {mode_t{0777}, mode_t{0555}}) {
            for (const bool longPath : {false, true}) {
                SCOPED_TRACE(std::string(user == kNobody ? "nobody" : "test user") +
                             (mode == 0777 ? ", writable folder" : ", read-only folder") +
                             (longPath ? ", long path" : ""));
                ScratchFolder scratch;
                const fs::path folder =
                    longPath ? FolderForPathOfLength(scratch.path(), 700, "wqmat.mdb") : scratch.path() / "db";
                fs::create_directories(folder);
                const fs::path file = PlaceDatabase(scratch.path(), folder, kTable);
                ChildWriter writer(file, GetParam().statements);
                if (GetParam().end != WriterState::End::Running) {
                    GetParam().end == WriterState::End::Closed ? writer.finish() : writer.kill();
                }
                if (GetParam().end == WriterState::End::KilledAndSharedMemoryGone) {
                    ASSERT_TRUE(fs::remove(file.string() + "-shm"));
                }
                ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
                // A database whose owner is not the one of its journal or WAL: SQLite run as root would
                // hand them over.
                if (root) {
                    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
                }
                const auto before = FolderSnapshot(folder);

                const std::string read = RunInChild([&] { return ReadFld(file); }, user);

                EXPECT_EQ(FolderSnapshot(folder), before);
                EXPECT_NE(read.find(GetParam().expected), std::string::npos) << read;
                if (read.starts_with("Error")) {
                    EXPECT_NE(read.find(file.string()), std::string::npos) << read;
                }
                ::chmod(folder.c_str(), 0755);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, WriterStateTest,
    ::testing::Values(
        WriterState{"writer_inside_its_transaction", kSpilledWrite, WriterState::End::Running,
                    "is being changed by another program"},
        WriterState{"writer_killed_inside_its_transaction", kSpilledWrite, WriterState::End::Killed,
                    "left half-written by a program that stopped"},
        WriterState{"wal_writer_running", kWalWrite, WriterState::End::Running, "FLD 777"},
        WriterState{"wal_writer_killed", kWalWrite, WriterState::End::Killed, "FLD 777"},
        WriterState{"wal_writer_killed_and_its_shared_memory_removed", kWalWrite,
                    WriterState::End::KilledAndSharedMemoryGone, "left half-written by a program that stopped"},
        WriterState{"wal_writer_closed", kWalWrite, WriterState::End::Closed, "FLD 777"},
        WriterState{
            "writer_committed_and_closed", {"UPDATE HG20615 SET FLD = 555"}, WriterState::End::Closed, "FLD 555"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenPath, RefusesAtOnceWhatIsNotARegularFileNamingTheCause) {
    ScratchFolder scratch;
    const fs::path pipe = scratch.path() / "pipe.mdb";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const fs::path socketFile = scratch.path() / "socket.mdb";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketFile.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_directory(scratch.path() / "folder.mdb");

    struct Case {
        fs::path file;
        const char* cause;
    };
    for (const Case& c : {Case{pipe, "it is a named pipe, not a file"}, Case{socketFile, "it is a socket, not a file"},
                          Case{"/dev/zero", "it is a device, not a file"},
                          Case{scratch.path() / "folder.mdb", "it is a folder, not a file"},
                          Case{scratch.path() / "missing.mdb", "the file does not exist"},
                          Case{scratch.path() / "pipe.mdb" / "x", "a part of its path is not a folder"}}) {
        SCOPED_TRACE(c.file.string());
        EXPECT_EQ(ReadFld(c.file), "Error 14: Cannot open the database \"" + c.file.string() + "\": " + c.cause + ".");
    }
    ::close(listener);
}

TEST(OpenPath, NamesPermissionDeniedForALinkIntoAnotherUsersPrivateFolder) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    ScratchFolder scratch;
    const fs::path secret = scratch.path() / "private";
    fs::create_directory(secret);
    WriteDatabase(secret / "wqmat.mdb", kTable);
    ASSERT_EQ(::chmod(secret.c_str(), 0700), 0);
    fs::create_symlink(secret / "wqmat.mdb", scratch.path() / "link.mdb");
    const std::string read = RunInChild([&] { return ReadFld(scratch.path() / "link.mdb"); }, kNobody);
    EXPECT_NE(read.find(": permission denied."), std::string::npos) << read;
}

TEST(OpenPath, AnyPathTheSystemCanOpenOpens) {
    for (const std::size_t length : {504u, 505u, 512u, 600u, 3000u}) {
        SCOPED_TRACE(length);
        ScratchFolder scratch;
        const fs::path file =
            PlaceDatabase(scratch.path(), FolderForPathOfLength(scratch.path(), length, "wqmat.mdb"), kTable);
        const auto before = FolderSnapshot(file.parent_path());
        EXPECT_EQ(ReadFld(file), "FLD 90");
        EXPECT_EQ(FolderSnapshot(file.parent_path()), before);
    }
}

// A folder named in Chinese and with an accent, at a short path and at one too long for SQLite's own names:
// SQLite is given the names as UTF-8 (the file, and the WAL and shared memory beside it), and so is the message.
TEST(OpenPath, NonAsciiFolderNamesReachSqliteAndTheMessagesAsUtf8) {
    const std::string utf8Name = "\xE6\xB3\x95\xE5\x85\xB0 Ma\xC3\x9F";
    for (const std::size_t length : {0u, 700u}) {
        SCOPED_TRACE(length);
        ScratchFolder scratch;
        const fs::path named = scratch.path() / fs::path(u8"\u6CD5\u5170 Ma\u00DF");
        fs::create_directory(named);
        const fs::path folder = length == 0 ? named : FolderForPathOfLength(named, length, "wqmat.mdb");
        const fs::path file = PlaceDatabase(scratch.path(), folder, kTable);
        {
            ChildWriter writer(file, kWalWrite);
            const auto before = FolderSnapshot(folder);
            EXPECT_EQ(ReadFld(file), "FLD 777");
            EXPECT_EQ(FolderSnapshot(folder), before);
        }
        std::ofstream(folder / "wqmat.mdb", std::ios::trunc) << "not a database";
        const std::string refused = ReadFld(file);
        EXPECT_NE(refused.find("/" + utf8Name + "/"), std::string::npos) << refused;
        EXPECT_NE(refused.find("is not a database"), std::string::npos) << refused;
    }
}

// What a view that never ends does to the open, run in a child whose temporary folder the test watches.
std::string ReadEndlessView(const std::string& rowExpression, db::OpenLimits limits, const fs::path& temporary) {
    return RunInChild([&] {
        ::setenv("SQLITE_TMPDIR", temporary.c_str(), 1);
        ::setenv("TMPDIR", temporary.c_str(), 1);
        ScratchFolder scratch;
        WriteDatabase(scratch.path() / "wqmat.mdb",
                      "CREATE VIEW HG20615 AS WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) "
                      "SELECT '2.0' AS FLPN, '150' AS FLClass, i AS FLDN, '1/2' AS FLNPS, 'RF' AS FLFACING, " +
                          rowExpression + " AS FLD FROM r");
        const auto heapLimit = sqlite3_hard_heap_limit64(-1);
        const std::string read = ReadFld(scratch.path() / "wqmat.mdb", limits);
        return read + (sqlite3_hard_heap_limit64(-1) == heapLimit ? "" : " (memory limit left in force)");
    });
}

TEST(OpenPath, AViewThatNeverEndsIsStoppedByTheLimitsWithoutTemporaryFiles) {
    ScratchFolder temporary;
    const std::string timedOut = ReadEndlessView("i", {100ms, 300ms, 1024u * 1024 * 1024}, temporary.path());
    EXPECT_EQ(timedOut.rfind("Error 9: ", 0), 0u) << timedOut;
    EXPECT_NE(timedOut.find("took longer than 300 ms"), std::string::npos) << timedOut;

    const std::string outOfMemory =
        ReadEndlessView("randomblob(100000)", {100ms, 10s, 16u * 1024 * 1024}, temporary.path());
    EXPECT_EQ(outOfMemory.rfind("Error 7: ", 0), 0u) << outOfMemory;
    EXPECT_NE(outOfMemory.find("needed more than 16 MB of memory"), std::string::npos) << outOfMemory;
    EXPECT_TRUE(fs::is_empty(temporary.path()));
}

struct BrokenTable {
    const char* name;
    const char* script;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& out, const BrokenTable& t) { return out << t.name; }
};

class BrokenTableTest : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(BrokenTableTest, IsAConnectionFailureNamingWhatIsMissing) {
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "wqmat.mdb";
    WriteDatabase(file, GetParam().script);
    const std::string expected =
        std::string(GetParam().expected).replace(std::string(GetParam().expected).find("FILE"), 4, db::Quoted(file));
    EXPECT_EQ(ReadFld(file), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTableTest,
    ::testing::Values(
        BrokenTable{"no_rows", "CREATE TABLE HG20615 (FLPN, FLClass, FLDN, FLNPS, FLFACING);",
                    "Error 3021: The table HG20615 of FILE has no rows."},
        BrokenTable{"no_imperial_rating",
                    "CREATE TABLE HG20615 (FLPN, FLDN, FLNPS, FLFACING); INSERT INTO HG20615 VALUES (1, 2, 3, 4);",
                    "Error 3265: The table HG20615 of FILE has no column FLClass; the program needs its columns "
                    "FLPN, FLDN, FLClass, FLNPS and FLFACING."},
        BrokenTable{"no_metric_keys",
                    "CREATE TABLE HG20615 (FLClass, FLNPS, FLFACING); INSERT INTO HG20615 VALUES (1, 2, 3);",
                    "Error 3265: The table HG20615 of FILE has no column FLPN and FLDN; the program needs its "
                    "columns FLPN, FLDN, FLClass, FLNPS and FLFACING."},
        BrokenTable{"view_of_a_table_gone",
                    "CREATE TABLE gone (FLPN); CREATE VIEW HG20615 AS SELECT * FROM gone; DROP TABLE gone;",
                    "Error 1: Cannot read the columns of the table HG20615 of FILE: no such table: src.gone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenPath, KeysLoseTheirSurroundingSpacesInListsAndSearches) {
    ScratchFolder scratch;
    WriteDatabase(scratch.path() / "wqmat.mdb",
                  "CREATE TABLE HG20615 (FLPN, FLClass, FLDN, FLNPS, FLFACING, FLD);"
                  "INSERT INTO HG20615 VALUES (' 2.0 ', '150 ', '  15', ' 1/2', 'RF  ', 90),"
                  "('\t5.0', '300', '15', '1/2', 'RF', 95);");
    db::Connection connection;
    connection.open(scratch.path() / "wqmat.mdb", db::ProgramDatabase());
    EXPECT_EQ(ColumnTexts(connection, "SELECT distinct FLPN FROM HG20615", "FLPN"),
              (std::vector<std::string>{"2.0", "\t5.0"}));
    EXPECT_EQ(ColumnTexts(connection, "SELECT FLD FROM HG20615 WHERE FLPN = ?1 AND FLDN = ?2 AND FLFACING = ?3", "FLD",
                          {"2.0", "15", "RF"}),
              std::vector<std::string>{"90"});
    EXPECT_EQ(
        ColumnTexts(connection, "SELECT FLD FROM HG20615 WHERE FLClass = ?1 AND FLNPS = ?2", "FLD", {"150", "1/2"}),
        std::vector<std::string>{"90"});
}

}  // namespace
