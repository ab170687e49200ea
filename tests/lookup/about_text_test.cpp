#include "lookup/about_text.h"

#include <gtest/gtest.h>

#include "lookup/result_text.h"
#include "tests/lookup/window_fixture.h"

namespace {

class AboutTextTest : public testing_support::WindowFixture {};

TEST_F(AboutTextTest, NamesTheDatabaseItsFormatAndRowsAndLeavesTheSharedCursorsAlone) {
    startWithFixtureRows();
    const db::Recordset* lookupBefore = ado.LookupRecordset();
    const db::Recordset* listBefore = ado.ListRecordset();
    const lookup::DatabaseFacts facts = lookup::ReadDatabaseFacts(ado, folder.path() / "wqmat.mdb");
    EXPECT_EQ(ado.LookupRecordset(), lookupBefore);
    EXPECT_EQ(ado.ListRecordset(), listBefore);
    EXPECT_TRUE(facts.open);
    EXPECT_EQ(facts.format, "SQLite");
    EXPECT_EQ(facts.rows, 5);

    const std::string text = lookup::AboutText("hgflange 9.9.9", facts, "the licence");
    for (const std::string& part :
         {std::string("hgflange 9.9.9\n"), "数据库 Database: " + (folder.path() / "wqmat.mdb").string() + " (SQLite)\n",
          std::string("HG20615: 5 行 rows\n"), std::string(lookup::kSourceLine),
          std::string("许可 Licence: the licence")}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
}

TEST_F(AboutTextTest, SaysWhenNoDatabaseWasOpened) {
    window.UserForm_Initialize();
    const lookup::DatabaseFacts facts = lookup::ReadDatabaseFacts(ado, folder.path() / "wqmat.mdb");
    EXPECT_FALSE(facts.open);
    EXPECT_EQ(facts.rows, std::nullopt);
    const std::string text = lookup::AboutText("hgflange", facts, "");
    EXPECT_NE(text.find("wqmat.mdb\n未能打开 not opened"), std::string::npos) << text;
    EXPECT_EQ(text.find("rows"), std::string::npos) << text;
}

}  // namespace
