// Whether the table matched its file's digest, as About and the copied result name it: a file the program's
// builder wrote, the same file with one value changed since, and one that carries no digest.

#include <gtest/gtest.h>

#include "data/connection.h"
#include "data/hg20615_table.h"
#include "data/program_database.h"
#include "data/table_digest.h"
#include "lookup/about_text.h"
#include "lookup/result_text.h"
#include "tests/lookup/window_fixture.h"

namespace {

struct Case {
    const char* name;
    bool digest;
    const char* changeAfterwards;
    db::TableState state;
    const char* english;
};

const Case kCases[] = {
    {"AsBuilt", true, "", db::TableState::Verified, "verified: the table matches the digest written when it was built"},
    {"OneValueChanged", true, "UPDATE HG20615 SET FLD = 166 WHERE FLDN = '15' AND FLPN = '2.0';",
     db::TableState::ChangedSinceBuilt, "changed since it was built: the table no longer matches its digest"},
    {"DigestDropped", false, "UPDATE HG20615 SET FLD = 166 WHERE FLDN = '15' AND FLPN = '2.0';",
     db::TableState::Unverified, "unverified: the file carries no digest (a table of the user's own)"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class TableStateTest : public testing_support::WindowFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(TableStateTest, IsNamedInAboutAndInTheCopiedResult) {
    const Case& c = GetParam();
    const std::string table = std::string("CREATE TABLE HG20615 (") + testing_support::kFixtureColumns +
                              "); INSERT INTO HG20615 VALUES " + testing_support::kFixtureRows + ";";
    std::string script = table;
    if (c.digest) {
        // The digest of the table as written, beside it, as the program's builder writes it.
        testing_support::WriteDatabase(folder.path() / "wqmat.mdb", table);
        db::Connection built;
        built.open(folder.path() / "wqmat.mdb", db::ProgramDatabase());
        script += "CREATE TABLE " + std::string(db::kDigestTableName) +
                  " (name TEXT PRIMARY KEY, digest TEXT NOT NULL); INSERT INTO " + std::string(db::kDigestTableName) +
                  " VALUES ('HG20615', '" + built.tableDigest(db::hg20615::kName) + "');";
    }
    start(script + c.changeAfterwards);
    ASSERT_NE(ado.openConnection(), nullptr);
    EXPECT_EQ(ado.openConnection()->tableState(db::hg20615::kName), c.state);

    const std::string about = lookup::AboutText("hgflange", lookup::ReadDatabaseFacts(ado, folder.path()), "");
    EXPECT_NE(about.find(std::string("数据校验 Table check: ") +
                         std::string(lookup::NamesOfTableState(c.state).chinese) + "\n" + c.english + "\n"),
              std::string::npos)
        << about;

    choose("Flange", "2.0", "15", "RF");
    window.Flangefind_Click();
    ASSERT_NE(window.lastFoundRow(lookup::Page::Flange), nullptr);
    const std::string copied = lookup::ResultText(*window.lastFoundRow(lookup::Page::Flange));
    EXPECT_NE(copied.find(std::string("\n数据校验 table check\t") +
                          std::string(lookup::NamesOfTableState(c.state).chinese) + "\t" + c.english + "\n"),
              std::string::npos)
        << copied;
    // The source line stands just before it.
    EXPECT_NE(copied.find(std::string(lookup::kSourceLine) + "\n数据校验"), std::string::npos) << copied;
}

INSTANTIATE_TEST_SUITE_P(Digest, TableStateTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
