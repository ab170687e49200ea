#include <gtest/gtest.h>

#include <array>

#include "data/db_error.h"
#include "data/joint_queries.h"
#include "data/joint_tables.h"
#include "data/recordset.h"
#include "tests/lookup/window_fixture.h"

namespace {

using Items = std::vector<std::string>;

class StartupListsTest : public testing_support::WindowFixture {};

TEST_F(StartupListsTest, FillsBothPagesAlikeWithDistinctRatingsAndTextOrderedSizes) {
    start(
        "CREATE TABLE HG20615 (FLPN TEXT, FLDN TEXT, FLFACING TEXT, FLClass TEXT, FLNPS TEXT);"
        "INSERT INTO HG20615 (FLPN, FLDN, FLFACING) VALUES "
        "('2.0','15','RF'),('2.0','100','RF'),('2.0','125','RF'),('2.0','20','RF'),"
        "('2.0','150','RF'),('5.0','15','RF');");
    EXPECT_EQ(list("BLinDPN").items, (Items{"2.0", "5.0"}));
    EXPECT_EQ(list("BLinDDN").items, (Items{"100", "125", "15", "150", "20"}));
    EXPECT_EQ(list("FlangePN").items, list("BLinDPN").items);
    EXPECT_EQ(list("FlangeDN").items, list("BLinDDN").items);
    EXPECT_EQ(list("BLinDFACING").items, Items{"RF"});
    EXPECT_EQ(list("FlangeFACING").items, Items{"RF"});
    EXPECT_TRUE(controls.messages.shown.empty());
    EXPECT_TRUE(window.unitType().empty());
    EXPECT_EQ(controls.picture("BlindPic").shown, "design-time");
    EXPECT_TRUE(ado.LookupRecordset()->isEof());
}

TEST_F(StartupListsTest, NullKeyIsSkippedNotShownAsText) {
    start(
        "CREATE TABLE HG20615 (FLPN TEXT, FLDN TEXT, FLClass, FLNPS, FLFACING);"
        "INSERT INTO HG20615 (FLPN, FLDN) VALUES (NULL,'15'),('2.0','15');");
    EXPECT_EQ(list("BLinDPN").items, Items{"2.0"});
}

// The start reads HG20615 alone: the optional tables are read when first asked for, from the file as it was at
// the start, so that a file replaced since fails them while HG20615 serves the pages as before.
TEST_F(StartupListsTest, ReadsNoOptionalTable) {
    const std::string flanges = std::string("CREATE TABLE HG20615 (") + testing_support::kFixtureColumns +
                                "); INSERT INTO HG20615 VALUES " + testing_support::kFixtureRows + ";";
    const std::string gaskets =
        "CREATE TABLE FlatGasket (FLClass, FLNPS, FLDN, ID, OD); INSERT INTO FlatGasket VALUES ('150','1/2','15',"
        "22, 44);";
    start(flanges + gaskets);
    testing_support::WriteDatabase(folder.path() / "wqmat.mdb", flanges + gaskets);

    db::Recordset gasket;
    const std::array<std::string, 2> size = {"150", "1/2"};
    try {
        gasket.open(db::joint::RowBySize(db::joint::kFlatGasket), ado.connection(), size);
        ADD_FAILURE() << "the gaskets were read at the start";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.number(), db::kErrChangedSinceOpen) << error.description();
    }
    choose("Flange", "2.0", "15", "RF");
    window.Flangefind_Click();
    EXPECT_EQ(controls.box("FLD").text, "90");
}

}  // namespace
