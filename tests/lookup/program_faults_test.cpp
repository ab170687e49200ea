#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "data/connection.h"
#include "data/hg20615_queries.h"
#include "data/program_database.h"
#include "data/program_error.h"
#include "data/recordset.h"
#include "data/wqcon_ado.h"
#include "lookup/event_handler.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"
#include "tests/lookup/window_fixture.h"
#include "tests/support/fake_controls.h"
#include "tests/support/fixture_database.h"

namespace {

using testing_support::ScratchFolder;

// The fixture rows, with a column beyond those the program reads.
const std::string kDatabaseScript = std::string("CREATE TABLE HG20615 (") + testing_support::kFixtureColumns +
                                    "); INSERT INTO HG20615 VALUES " + testing_support::kFixtureRows +
                                    "; ALTER TABLE HG20615 ADD COLUMN FLEXTRA;";

// The program's database with one of its queries replaced by another text.
db::DatabaseDescription WithQuery(const db::Query& replaced, std::string sql) {
    db::DatabaseDescription database = db::ProgramDatabase();
    for (db::Query& query : database.queries) {
        if (query.sql == replaced.sql) {
            query.sql = std::move(sql);
        }
    }
    return database;
}

TEST(ProgramQueries, AQueryThatDoesNotFitItsTableStopsTheProgramAtStartNamingTheFault) {
    const db::hg20615::Queries& queries = db::hg20615::TheQueries();
    struct Case {
        const char* name;
        db::DatabaseDescription database;
        bool databaseFile;
        const char* named;
    };
    const Case cases[] = {
        {"misspelt_column", WithQuery(queries.distinctClass, "SELECT distinct FLCLAS FROM HG20615"), true, "FLCLAS"},
        {"misspelt_quoted_column", WithQuery(queries.distinctNps, R"(SELECT distinct "FLNPZ" FROM "HG20615")"), true,
         "FLNPZ"},
        // The file has the column, the table's description does not.
        {"undescribed_column", WithQuery(queries.distinctPn, "SELECT distinct FLEXTRA FROM HG20615"), true, "FLEXTRA"},
        {"misspelt_table", WithQuery(queries.rowCount, "SELECT COUNT(*) AS n FROM HG20651"), true, "HG20651"},
        {"no_database_file", WithQuery(queries.distinctClass, "SELECT distinct FLCLAS FROM HG20615"), false, "FLCLAS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        if (c.databaseFile) {
            testing_support::WriteDatabase(folder.path() / "wqmat.mdb", kDatabaseScript);
        }
        testing_support::FakeControls controls;
        db::WqconAdo ado(folder.path(), c.database);
        lookup::WindowBehaviour window(controls.bind(), ado);

        EXPECT_FALSE(lookup::RunEventHandler(controls.messages, [&] { window.UserForm_Initialize(); }));
        ASSERT_EQ(controls.messages.shown.size(), 1u);
        const std::string& text = controls.messages.shown[0].text;
        EXPECT_EQ(controls.messages.shown[0].icon, lookup::MessageIcon::Critical);
        EXPECT_NE(text.find("internal error"), std::string::npos) << text;
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
    }
}

TEST(ProgramQueries, TheProgramsOwnQueriesAllFitAndStartQuietly) {
    ScratchFolder folder;
    testing_support::WriteDatabase(folder.path() / "wqmat.mdb", kDatabaseScript);
    testing_support::FakeControls controls;
    db::WqconAdo ado(folder.path());
    lookup::WindowBehaviour window(controls.bind(), ado);
    EXPECT_TRUE(lookup::RunEventHandler(controls.messages, [&] { window.UserForm_Initialize(); }));
    EXPECT_TRUE(controls.messages.shown.empty());
}

// Misuse of a cursor or a statement is the program's fault: no step skips it.
TEST(ProgramQueries, MisuseIsNotSkipped) {
    ScratchFolder folder;
    testing_support::WriteDatabase(folder.path() / "wqmat.mdb", kDatabaseScript);
    db::Connection connection;
    connection.open(folder.path() / "wqmat.mdb", db::ProgramDatabase());
    const db::hg20615::Queries& queries = db::hg20615::TheQueries();
    const std::array<std::string, 1> oneParameter = {"2.0"};

    struct Case {
        const char* name;
        std::function<void()> misuse;
    };
    const Case cases[] = {
        {"reused_cursor",
         [&] {
             db::Recordset cursor;
             cursor.open(queries.distinctPn, connection);
             cursor.open(queries.distinctDn, connection);
         }},
        {"two_statements", [&] { db::Recordset().open("SELECT 1; SELECT 2", connection); }},
        {"parameter_the_query_lacks", [&] { db::Recordset().open(queries.distinctPn, connection, oneParameter); }},
        {"query_not_prepared_at_open",
         [&] {
             db::Recordset().open(db::Query{"HG20615", "SELECT FLD FROM HG20615"}, connection);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool nextStepRan = false;
        EXPECT_THROW(
            {
                lookup::RunStep(c.misuse);
                nextStepRan = true;
            },
            db::ProgramError);
        EXPECT_FALSE(nextStepRan);
    }
    // The prepared query still serves a fresh cursor after the misuse.
    db::Recordset cursor;
    cursor.open(queries.distinctPn, connection);
    EXPECT_FALSE(cursor.isEof());
}

}  // namespace
