#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "data/number_text.h"
#include "tests/access/access_test_support.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

std::string Dump(const std::string& options, const fs::path& file) {
    return CommandOutput(ShellQuoted(HGFLANGE_DUMP_TABLE) + options + " " + ShellQuoted(file.string()));
}

class DumpTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSqliteForm(sqliteFile, shipped);
        WriteFile(accessFile, jet4::FileWith({AccessForm(shipped)}));
    }

    db::TableText shipped = ShippedTable();
    ScratchFolder folder;
    fs::path sqliteFile = folder.path() / "sqlite.mdb";
    fs::path accessFile = folder.path() / "access.mdb";
};

TEST_F(DumpTableTest, BothFormsDumpAsTheSource) {
    const std::string dumped = Dump("", accessFile);
    EXPECT_EQ(dumped, Dump("", sqliteFile));

    std::istringstream in(dumped);
    const db::TableText table = db::ReadTableCsv(in);
    EXPECT_EQ(table.columns, shipped.columns);
    ASSERT_EQ(table.rows.size(), shipped.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const auto& cell = table.rows[r][c];
            const auto& source = shipped.rows[r][c];
            const bool keyOrText = c < 5 || table.columns[c] == "FLth";
            if (keyOrText || source.empty()) {
                EXPECT_EQ(cell, source) << "row " << r + 1 << " " << table.columns[c];
            } else {
                EXPECT_EQ(db::ParseNumber(cell), db::ParseNumber(source)) << "row " << r + 1 << " " << table.columns[c];
            }
        }
    }
}

TEST_F(DumpTableTest, CheckPassesOnTheShippedRows) {
    EXPECT_EQ(Dump(" --check", accessFile), accessFile.string() + ": " + std::to_string(shipped.rows.size()) +
                                                " rows, 0 failures of the whole-table check\n");
}

// The tool finds the Access reader beside its real file, whatever folder the path it is started by lies in.
TEST_F(DumpTableTest, StartedThroughALinkElsewhereItStillReadsAccessFiles) {
    const fs::path link = folder.path() / "dump";
    fs::create_symlink(HGFLANGE_DUMP_TABLE, link);
    EXPECT_EQ(CommandOutput(ShellQuoted(link.string()) + " " + ShellQuoted(accessFile.string()) + " 2>&1"),
              Dump("", sqliteFile));
}

// An Access file with HG20615 alone, as the genuine ones are: each other type's table is missing, said by name.
TEST_F(DumpTableTest, AnAccessFileWithoutTheOtherTypesTablesNamesTheMissingOne) {
    for (const char* table : {"HG20615SO", "HG20615SW", "HG20615TH", "HG20615LJ", "HG20615Marks"}) {
        for (const char* check : {"", " --check"}) {
            const std::string command = ShellQuoted(HGFLANGE_DUMP_TABLE) + check + " --table " + table + " " +
                                        ShellQuoted(accessFile.string()) + " 2>&1";
            const std::string output = CommandOutput(command + " || true");
            EXPECT_NE(output.find("has no table " + std::string(table) + "."), std::string::npos) << output;
            EXPECT_EQ(std::system((command + " >/dev/null").c_str()), 2 << 8) << table << check;
        }
    }
}

TEST_F(DumpTableTest, UnreadableFileFailsWithTheConnectionError) {
    WriteFile(accessFile, jet4::FileWith({AccessForm(shipped)}).substr(0, 3 * 4096));
    const std::string command = ShellQuoted(HGFLANGE_DUMP_TABLE) + " " + ShellQuoted(accessFile.string()) + " 2>&1";
    const std::string output = CommandOutput(command + " || true");
    EXPECT_EQ(output.rfind(accessFile.string() + ": error 3049: ", 0), 0u) << output;
    EXPECT_EQ(std::system((command + " >/dev/null").c_str()), 2 << 8);
}

}  // namespace
