#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "data/connection.h"
#include "data/joint_tables.h"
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
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    return {WEXITSTATUS(status), output};
}

ToolRun MakeDatabase(const fs::path& source, const fs::path& target, const std::vector<fs::path>& tables = {}) {
    std::string command = std::string("'") + MAKE_DATABASE + "' '" + source.string() + "' '" + target.string() + "'";
    for (const fs::path& table : tables) {
        command += " '" + table.string() + "'";
    }
    return RunTool(command);
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> JointSources() {
    std::vector<fs::path> sources;
    for (const db::TableDescription& table : db::joint::kTables) {
        sources.push_back(fs::path(JOINT_SOURCES) / (std::string(table.name) + ".csv"));
    }
    return sources;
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

// Each of the joint's tables is built from its source and reads back, through the dump tool, as that very source.
TEST(MakeDatabase, BuildsTheJointsTablesThatDumpAsTheirSources) {
    testing_support::ScratchFolder folder;
    const fs::path target = folder.path() / "wqmat.mdb";
    const ToolRun run = MakeDatabase(TABLE_SOURCE, target, JointSources());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const fs::path& source : JointSources()) {
        SCOPED_TRACE(source.string());
        const ToolRun dump = RunTool(std::string("'") + DUMP_TABLE + "' --table " + source.stem().string() + " '" +
                                     target.string() + "'");
        EXPECT_EQ(dump.exitCode, 0) << dump.output;
        EXPECT_EQ(dump.output, FileText(source));
    }
}

TEST(MakeDatabase, RefusesAJointSourceItCannotBuildAndWritesNothing) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Gaskets.csv", "FLClass,FLNPS,FLDN\n", "the program describes no optional table \"Gaskets\""},
        {"RJRing.csv", "RingNo,P,A,B,H,C,R1,Marks\nR11,34.14,6.35,1l.2,9.7,4.32,1.5,\n",
         "row 1 (line 2), column B: \"1l.2\" is not a number"},
        {"StudLength.csv", "FLClass,FLNPS,FLDN,RF,RJ,Length,Marks\n", "unknown column \"Length\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::ScratchFolder folder;
        const fs::path source = folder.path() / c.file;
        std::ofstream(source) << c.text;
        const fs::path target = folder.path() / "wqmat.mdb";
        const ToolRun run = MakeDatabase(TABLE_SOURCE, target, {source});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find(source.string() + ": "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(target));
        EXPECT_FALSE(fs::exists(target.string() + ".part"));
    }
}

// The other flange types' sources and their marks, in the order the build passes them after the target.
const char* const kTypeSources[] = {"HG20615SO", "HG20615SW", "HG20615TH", "HG20615LJ", "HG20615Marks"};

// The tool failed naming the fault and left neither the target nor its temporary file.
void ExpectRefusedWritingNothing(const ToolRun& run, const fs::path& target, const std::string& message) {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

// The other types' sources with one line of one of them changed.
struct MalformedType {
    const char* name;
    const char* table;
    const char* from;
    const char* to;
    const char* message;
    friend std::ostream& operator<<(std::ostream& out, const MalformedType& m) { return out << m.name; }
};

class MakeDatabaseOfTypeTables : public ::testing::TestWithParam<MalformedType> {};

TEST_P(MakeDatabaseOfTypeTables, RefusesASourceThatFailsItsTablesCheckAndWritesNothing) {
    testing_support::ScratchFolder folder;
    std::vector<fs::path> sources;
    for (const char* table : kTypeSources) {
        const fs::path committed = fs::path(ASSETS_FOLDER) / (std::string(table) + ".csv");
        std::string text = FileText(committed);
        if (table == std::string(GetParam().table)) {
            const auto at = text.find(GetParam().from);
            EXPECT_NE(at, std::string::npos) << GetParam().from;
            text.replace(at, std::string(GetParam().from).size(), GetParam().to);
        }
        sources.push_back(folder.path() / committed.filename());
        std::ofstream(sources.back()) << text;
    }
    const fs::path target = folder.path() / "wqmat.mdb";
    ExpectRefusedWritingNothing(MakeDatabase(TABLE_SOURCE, target, sources), target, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, MakeDatabaseOfTypeTables,
    ::testing::Values(
        MalformedType{"bore_wider_than_the_hub", "HG20615SO", ",30,14,22.2,", ",30,14,32.2,",
                      "HG20615SO.csv: row 1, column Bore: Bore 32.2 is not less than HubN 30"},
        MalformedType{"socket_deeper_than_the_hub", "HG20615SW", ",30,14,22.2,10,", ",30,14,22.2,15,",
                      "HG20615SW.csv: row 1, column SocketDepth"},
        MalformedType{"unknown_column", "HG20615TH", ",ThreadLength,", ",ThreadLen,", "unknown column \"ThreadLen\""},
        MalformedType{"repeated_size", "HG20615LJ", "2.0,150,20,3/4,", "2.0,150,15,3/4,",
                      "HG20615LJ.csv: row 2, column FLDN"},
        MalformedType{"mark_of_no_cell", "HG20615Marks", "HG20615SO,150,20,Bore,", "HG20615SO,150,20,Boer,",
                      "HG20615Marks.csv: row 1, column MarkColumn: HG20615SO Class 150 DN 20 Boer is no cell"},
        MalformedType{"unknown_cell_that_holds_a_value", "HG20615Marks", "HG20615SO,150,20,Bore,",
                      "HG20615SO,150,15,Bore,", "HG20615SO Class 150 DN 15 Bore is marked unknown but holds 22.2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeDatabase, RefusesTwoSourcesOfOneTable) {
    testing_support::ScratchFolder folder;
    const fs::path source = fs::path(ASSETS_FOLDER) / "HG20615SO.csv";
    const fs::path target = folder.path() / "wqmat.mdb";
    ExpectRefusedWritingNothing(MakeDatabase(TABLE_SOURCE, target, {source, source}), target,
                                source.string() + ": a second source of the table HG20615SO");
}

// The dump tool reads each of the other types' tables of the shipped database back as its committed source, and
// each passes its check.
TEST(DumpTable, EveryTypeTableDumpsAsItsSourceAndPassesItsCheck) {
    for (const char* table : kTypeSources) {
        const std::string dump = std::string("'") + DUMP_TABLE + "' --table " + table;
        const ToolRun dumped = RunTool(dump + " '" + SHIPPED_DATABASE + "'");
        EXPECT_EQ(dumped.exitCode, 0) << table;
        EXPECT_EQ(dumped.output, FileText(fs::path(ASSETS_FOLDER) / (std::string(table) + ".csv"))) << table;
        const ToolRun checked =
            RunTool(std::string("'") + DUMP_TABLE + "' --check --table " + table + " '" + SHIPPED_DATABASE + "'");
        EXPECT_EQ(checked.exitCode, 0) << table << ": " << checked.output;
        EXPECT_NE(checked.output.find(" 0 failures"), std::string::npos) << table << ": " << checked.output;
    }
}

}  // namespace
