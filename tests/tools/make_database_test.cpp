#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

#include "data/connection.h"
#include "data/program_database.h"
#include "data/recordset.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode;
    std::string output;
};

ToolRun MakeDatabase(const fs::path& source, const fs::path& target) {
    const std::string command =
        std::string("'") + MAKE_DATABASE + "' '" + source.string() + "' '" + target.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    return {WEXITSTATUS(status), output};
}

// The shipped source with one line changed.
std::string ShippedSourceWith(const std::string& from, const std::string& to) {
    std::ifstream in(TABLE_SOURCE);
    std::stringstream text;
    text << in.rdbuf();
    std::string source = text.str();
    const auto at = source.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return source.replace(at, from.size(), to);
}

struct Malformed {
    const char* name;
    const char* from;
    const char* to;
    const char* message;
    friend std::ostream& operator<<(std::ostream& out, const Malformed& m) { return out << m.name; }
};

class MakeDatabaseTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MakeDatabaseTest, RefusesAMalformedSourceNamingTheRowAndWritesNothing) {
    testing_support::ScratchFolder folder;
    const fs::path source = folder.path() / "HG20615.csv";
    std::ofstream(source) << ShippedSourceWith(GetParam().from, GetParam().to);
    const fs::path target = folder.path() / "wqmat.mdb";
    const ToolRun run = MakeDatabase(source, target);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, MakeDatabaseTest,
    ::testing::Values(Malformed{"bad_number", "2.0,150,15,1/2,RF,90,", "2.0,150,15,1/2,RF,9O,",
                                "row 1 (line 2), column FLD"},
                      Malformed{"fraction_in_a_count", "RF,90,60.3,4,", "RF,90,60.3,4.5,", "column FLn"},
                      Malformed{"duplicate_key", "2.0,150,20,3/4,", "2.0,150,15,3/4,", "row 2, column FLDN"},
                      Malformed{"unknown_column", "FLWNH,BLWT", "FLWNH,BLWEIGHT", "unknown column \"BLWEIGHT\""},
                      Malformed{"short_row", "2.0,150,15,1/2,RF,90,", "2.0,150,15,1/2,RF,", "line 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeDatabase, BuildsTextKeysAndNumericValues) {
    testing_support::ScratchFolder folder;
    const fs::path target = folder.path() / "wqmat.mdb";
    const ToolRun run = MakeDatabase(TABLE_SOURCE, target);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    db::Connection connection;
    connection.open(target, db::ProgramDatabase());
    db::Recordset cursor;
    cursor.open(
        "SELECT count(*) AS rows, typeof(FLPN) AS key, typeof(FLD) AS value, typeof(FLth) AS thread "
        "FROM HG20615",
        connection);
    EXPECT_EQ(cursor.value("rows").toText(), "109");
    EXPECT_EQ(cursor.value("key").toText(), "text");
    EXPECT_EQ(cursor.value("value").toText(), "real");
    EXPECT_EQ(cursor.value("thread").toText(), "text");
}

}  // namespace
