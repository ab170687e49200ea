#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/connection.h"
#include "data/db_error.h"
#include "data/hg20615_table.h"
#include "data/recordset.h"
#include "tests/support/fixture_database.h"

namespace {

using testing_support::ScratchFolder;
using testing_support::WriteDatabase;

// A second table beside HG20615, which a database may lack.
constexpr std::array<std::string_view, 1> kBoltKeys = {"Thread"};
constexpr std::array<db::ColumnSpec, 2> kBoltColumns = {
    {{"Thread", db::ColumnType::Text}, {"Pitch", db::ColumnType::Real}}};
constexpr db::TableDescription kBolts{"BOLTS", kBoltKeys, kBoltColumns, true};

const db::Query kPnQuery{db::hg20615::kName, "SELECT FLPN FROM HG20615"};
const db::Query kPitchQuery{kBolts.name, "SELECT Pitch FROM BOLTS WHERE Thread = ?1"};

constexpr const char* kFlangeTable =
    "CREATE TABLE HG20615 (FLPN, FLClass, FLDN, FLNPS, FLFACING);"
    "INSERT INTO HG20615 VALUES ('2.0', '150', '15', '1/2', 'RF');";
constexpr const char* kBoltTable = "CREATE TABLE bolts (thread, pitch); INSERT INTO bolts VALUES (' M16 ', 2);";

// The first value of a query's column, or the error number that running it gave.
struct Answer {
    std::optional<std::string> value;
    int error = 0;
    std::string message;
};

Answer FirstValue(const db::Connection& connection, const db::Query& query, std::string_view column,
                  std::span<const std::string> parameters = {}) {
    try {
        db::Recordset cursor;
        cursor.open(query, connection, parameters);
        return {cursor.value(column).toText(), 0, ""};
    } catch (const db::Error& error) {
        return {std::nullopt, error.number(), error.description()};
    }
}

TEST(DescribedTables, ADatabaseHoldsEachDescribedTableAndMayLackAnOptionalOne) {
    struct Case {
        const char* name;
        std::string script;
        // 0 when the database opens, else the number of its failure.
        int openFailure;
        bool hasBolts;
    };
    const Case cases[] = {
        {"both_tables", std::string(kFlangeTable) + kBoltTable, 0, true},
        {"optional_table_missing", kFlangeTable, 0, false},
        {"required_table_missing", kBoltTable, db::kErrTableMissing, false},
    };
    const db::DatabaseDescription database{{db::hg20615::kTable, kBolts}, {kPnQuery, kPitchQuery}};
    const std::array<std::string, 1> thread = {"M16"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const auto file = folder.path() / "wqmat.mdb";
        WriteDatabase(file, c.script);
        db::Connection connection;
        if (c.openFailure != 0) {
            try {
                connection.open(file, database);
                ADD_FAILURE() << "the database opened";
            } catch (const db::Error& error) {
                EXPECT_EQ(error.number(), c.openFailure);
                EXPECT_NE(error.description().find("has no table HG20615"), std::string::npos) << error.description();
            }
            EXPECT_FALSE(connection.isOpen());
            continue;
        }
        connection.open(file, database);
        EXPECT_EQ(FirstValue(connection, kPnQuery, "FLPN").value, "2.0");
        EXPECT_EQ(connection.hasTable(kBolts.name), c.hasBolts);
        const Answer pitch = FirstValue(connection, kPitchQuery, "Pitch", thread);
        if (c.hasBolts) {
            // Found by its key without the spaces around it, the column names matched without regard to case.
            EXPECT_EQ(pitch.value, "2");
            EXPECT_NE(connection.tableDigest(kBolts.name), connection.tableDigest(db::hg20615::kName));
        } else {
            EXPECT_EQ(pitch.error, db::kErrTableMissing);
            EXPECT_EQ(pitch.message, "The database \"" + file.string() + "\" has no table BOLTS.");
            EXPECT_THROW(connection.tableDigest(kBolts.name), db::Error);
        }
    }
}

}  // namespace
