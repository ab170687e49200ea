#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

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

ToolRun RunTool(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    return {WEXITSTATUS(status), output};
}

ToolRun MakeDatabase(const std::vector<fs::path>& sources, const fs::path& target) {
    std::string command = std::string("'") + MAKE_DATABASE + "'";
    for (const auto& source : sources) {
        command += " '" + source.string() + "'";
    }
    return RunTool(command + " '" + target.string() + "' 2>&1");
}

ToolRun MakeDatabase(const fs::path& source, const fs::path& target) {
    return MakeDatabase(std::vector<fs::path>{source}, target);
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const char* const kShippedSources[] = {"HG20615", "HG20615SO", "HG20615SW", "HG20615TH", "HG20615LJ", "HG20615Marks"};

// The shipped source with one line changed.
std::string ShippedSourceWith(const std::string& from, const std::string& to, const fs::path& file = TABLE_SOURCE) {
    std::string source = FileText(file);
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

// The tool failed naming the fault and left neither the target nor its temporary file.
void ExpectRefusedWritingNothing(const ToolRun& run, const fs::path& target, const std::string& message) {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

class MakeDatabaseTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MakeDatabaseTest, RefusesAMalformedSourceNamingTheRowAndWritesNothing) {
    testing_support::ScratchFolder folder;
    const fs::path source = folder.path() / "HG20615.csv";
    std::ofstream(source) << ShippedSourceWith(GetParam().from, GetParam().to);
    const fs::path target = folder.path() / "wqmat.mdb";
    ExpectRefusedWritingNothing(MakeDatabase(source, target), target, GetParam().message);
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

// The sources of every shipped table, the other types' and the marks among them, one changed.
struct MalformedType {
    const char* table;
    Malformed change;
    friend std::ostream& operator<<(std::ostream& out, const MalformedType& m) { return out << m.change; }
};

class MakeDatabaseOfEveryTable : public ::testing::TestWithParam<MalformedType> {};

TEST_P(MakeDatabaseOfEveryTable, RefusesASourceThatFailsItsTablesCheckAndWritesNothing) {
    testing_support::ScratchFolder folder;
    std::vector<fs::path> sources;
    for (const char* table : kShippedSources) {
        const fs::path committed = fs::path(ASSETS_FOLDER) / (std::string(table) + ".csv");
        sources.push_back(folder.path() / committed.filename());
        std::ofstream(sources.back()) << (table == std::string(GetParam().table)
                                              ? ShippedSourceWith(GetParam().change.from, GetParam().change.to,
                                                                  committed)
                                              : FileText(committed));
    }
    const fs::path target = folder.path() / "wqmat.mdb";
    ExpectRefusedWritingNothing(MakeDatabase(sources, target), target, GetParam().change.message);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, MakeDatabaseOfEveryTable,
    ::testing::Values(
        MalformedType{"HG20615SO",
                      {"bore_wider_than_the_hub", ",30,14,22.2,", ",30,14,32.2,",
                       "HG20615SO.csv: row 1, column Bore: Bore 32.2 is not less than HubN 30"}},
        MalformedType{"HG20615SW",
                      {"socket_deeper_than_the_hub", ",30,14,22.2,10,", ",30,14,22.2,15,",
                       "HG20615SW.csv: row 1, column SocketDepth"}},
        MalformedType{"HG20615TH", {"unknown_column", ",ThreadLength,", ",ThreadLen,", "unknown column \"ThreadLen\""}},
        MalformedType{"HG20615LJ",
                      {"repeated_size", "2.0,150,20,3/4,", "2.0,150,15,3/4,", "HG20615LJ.csv: row 2, column FLDN"}},
        MalformedType{"HG20615Marks",
                      {"mark_of_no_cell", "HG20615SO,150,20,Bore,", "HG20615SO,150,20,Boer,",
                       "HG20615Marks.csv: row 1, column MarkColumn: HG20615SO Class 150 DN 20 Boer is no cell"}},
        MalformedType{"HG20615Marks",
                      {"unknown_cell_that_holds_a_value", "HG20615SO,150,20,Bore,", "HG20615SO,150,15,Bore,",
                       "HG20615SO Class 150 DN 15 Bore is marked unknown but holds 22.2"}}),
    [](const auto& info) { return std::string(info.param.change.name); });

TEST(MakeDatabase, RefusesASourceNamedAfterNoTable) {
    testing_support::ScratchFolder folder;
    const fs::path source = folder.path() / "HG20615XX.csv";
    std::ofstream(source) << FileText(TABLE_SOURCE);
    const ToolRun run = MakeDatabase(source, folder.path() / "wqmat.mdb");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("no table of the program's database is named \"HG20615XX\""), std::string::npos)
        << run.output;
}

TEST(MakeDatabase, RefusesTwoSourcesOfOneTable) {
    testing_support::ScratchFolder folder;
    fs::create_directory(folder.path() / "other");
    const fs::path second = folder.path() / "other" / "HG20615.csv";
    std::ofstream(second) << FileText(TABLE_SOURCE);
    const fs::path target = folder.path() / "wqmat.mdb";
    ExpectRefusedWritingNothing(MakeDatabase({TABLE_SOURCE, second}, target), target,
                                second.string() + ": a second source of the table HG20615");
}

// The dump tool reads each table of the shipped database back as its committed source, and each passes its check.
TEST(DumpTable, EveryShippedTableDumpsAsItsSourceAndPassesItsCheck) {
    for (const char* table : kShippedSources) {
        const std::string dump = std::string("'") + HGFLANGE_DUMP_TABLE + "' --table " + table;
        const ToolRun dumped = RunTool(dump + " '" + SHIPPED_DATABASE + "' 2>&1");
        EXPECT_EQ(dumped.exitCode, 0) << table;
        EXPECT_EQ(dumped.output, FileText(fs::path(ASSETS_FOLDER) / (std::string(table) + ".csv"))) << table;
        const ToolRun checked = RunTool(dump + " --check '" + SHIPPED_DATABASE + "' 2>&1");
        EXPECT_EQ(checked.exitCode, 0) << table << ": " << checked.output;
        EXPECT_NE(checked.output.find(" 0 failures"), std::string::npos) << table << ": " << checked.output;
    }
}

}  // namespace
